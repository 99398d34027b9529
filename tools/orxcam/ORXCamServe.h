// `orxcam serve`: the playground (ORXCamPlayground.h) behind a local web server, with its page.
#pragma once

#include <iostream>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace orxcam {

struct ServeArgs {
  std::optional<std::string> scene; // none: the embedded default scene
  int port = 0;                     // 0: a free port
  std::string listen = "127.0.0.1";
  std::string module;
  std::string web; // the page's files
};

// Adds the "serve" subcommand to the command line.
CLI::App* ConfigureServe(CLI::App& app, ServeArgs& args);
// Serves until SIGINT or SIGTERM: 0 then; 1 after one line on err when it cannot start.
int Serve(const ServeArgs& args, std::ostream& out = std::cout, std::ostream& err = std::cerr);

} // namespace orxcam
