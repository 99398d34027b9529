// orxcam's command line: parses the arguments and runs.
#include "ORXCamServe.h"
#include "ORXCamTool.h"

#include <CLI/CLI.hpp>

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <csignal>

namespace {
// cairo and fontconfig keep their font caches until the process ends; released at exit, they are
// not reported as leaks by a sanitizer build.
struct FontCaches {
  ~FontCaches() {
    cairo_debug_reset_static_data();
    FcFini();
  }
};
} // namespace

int main(int argc, char** argv) {
  const FontCaches fontCaches;
  // Past a file-size limit a write fails with EFBIG, which orxcam reports, instead of the signal
  // ending the process with a partial file.
  std::signal(SIGXFSZ, SIG_IGN);
  CLI::App app;
  orxcam::Args args;
  orxcam::Configure(app, args);
  orxcam::ServeArgs serveArgs;
  const CLI::App* pServe = orxcam::ConfigureServe(app, serveArgs);
  CLI11_PARSE(app, argc, argv);
  if (pServe->parsed()) return orxcam::Serve(serveArgs);
  return orxcam::Run(args);
}
