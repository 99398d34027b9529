// orxcam's command line: parses the arguments and runs.
#include "ORXCamTool.h"

int main(int argc, char** argv) {
  CLI::App app;
  orxcam::Args args;
  orxcam::Configure(app, args);
  CLI11_PARSE(app, argc, argv);
  return orxcam::Run(args);
}
