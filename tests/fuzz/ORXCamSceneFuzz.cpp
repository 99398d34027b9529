// libFuzzer target: each input is a scene file or a glTF file, run through the whole of orxcam in
// process (orxcam::Run, as the command line does: read, parse, build the scene in the reference
// host with the module loaded, write the picture, the dump and the glTF, run the session), with
// every output in a directory of its own. An input that looks like glTF (a binary glTF's magic, or
// JSON naming an "asset") is imported (--import-gltf) into a small scene of its own; any other is
// the scene file. Besides the sanitizers' findings it stops on a broken promise of orxcam: an exit
// status other than 0 or 1, a failure that does not end with exactly one error line after its
// warnings, an error line in a run that went, a control character echoed, or components or reps
// left alive.
#include "ORXCamTool.h"

#include "ORXHost/ORXDictionary.h"
#include "ORXHost/ORXHostFrame.h"
#include "ORXVisualization/ORXRep.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

[[noreturn]] void Broken(const char* promise, const std::string& out, const std::string& err) {
  std::fprintf(stderr, "orxcam_fuzz: %s\n--- stdout ---\n%s--- stderr ---\n%s", promise,
               out.c_str(), err.c_str());
  std::abort();
}

// Control characters other than the line ends.
bool HasControl(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && u != '\n') || u == 0x7F;
  });
}

// A line of stderr that tells no failure: a warning, or a large run's progress
// ("orxcam: 10000 cameras: drawing the picture").
bool IsNotAnError(const std::string& line) {
  if (line.rfind("orxcam: warning: ", 0) == 0) return true;
  const std::size_t digits = line.find_first_not_of("0123456789", 8);
  return line.rfind("orxcam: ", 0) == 0 && digits > 8 && digits != std::string::npos &&
         line.compare(digits, 10, " cameras: ") == 0;
}

// The lines of stderr that tell a failure.
std::size_t ErrorLines(const std::string& err) {
  std::size_t errors = 0;
  for (std::size_t at = 0; at < err.size();) {
    const std::size_t end = std::min(err.find('\n', at), err.size());
    if (!IsNotAnError(err.substr(at, end - at))) ++errors;
    at = end + 1;
  }
  return errors;
}

// The directory of this process's runs, made once; cairo's and fontconfig's font caches are
// released at exit, so that the leak checker sees only what orxcam leaves behind.
const std::filesystem::path& Directory() {
  static const std::filesystem::path directory = [] {
    char name[] = "/tmp/orxcam-fuzz-XXXXXX";
    if (!::mkdtemp(name)) std::abort();
    std::atexit([] {
      std::filesystem::remove_all(Directory());
      cairo_debug_reset_static_data();
      FcFini();
    });
    return std::filesystem::path(name);
  }();
  return directory;
}

} // namespace

// The module is loaded once and stays: a run uses the module already registered, and libFuzzer's
// coverage counters in the module stay mapped (a module closed after each run would leave them
// pointing at unmapped memory).
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const ORXLoadResult result = ORXDictionary::Get().LoadModule(orxcam::DefaultModulePath());
  if (result.status != ORXLoadStatus::Loaded) {
    std::fprintf(stderr, "orxcam_fuzz: %s\n", result.message.c_str());
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path& directory = Directory();
  const std::filesystem::path outputs = directory / "out";
  std::filesystem::remove_all(outputs);
  std::filesystem::create_directories(outputs);
  const std::string input(reinterpret_cast<const char*>(data), size);
  const bool gltf = input.rfind("glTF", 0) == 0 || (input.find('{') != std::string::npos &&
                                                    input.find("\"asset\"") != std::string::npos);
  const std::string scene = (directory / "scene.json").string();
  const std::string imported = (directory / "import.gltf").string();
  std::ofstream(gltf ? imported : scene, std::ios::binary | std::ios::trunc) << input;
  // An imported file joins a small scene without a session.
  if (gltf)
    std::ofstream(scene, std::ios::binary | std::ios::trunc)
        << R"({"viewer": {"width": 64, "height": 48}})";

  orxcam::Args args;
  args.scene = scene;
  if (gltf) args.importGltf = {imported};
  args.output = (outputs / "picture.png").string();
  args.dumpReps = (outputs / "reps.json").string();
  args.exportGltf = (outputs / "cameras.gltf").string();
  const long components = ORXLiveComponentCount();
  const long reps = ORXRep::LiveCount();
  std::ostringstream outStream, errStream;
  const int status = orxcam::Run(args, outStream, errStream);
  const std::string out = outStream.str(), err = errStream.str();

  if (status != 0 && status != 1) Broken("exit status neither 0 nor 1", out, err);
  // A warning is a line of its own; a failure ends with exactly one error line.
  if (status == 1 && (err.empty() || err.back() != '\n' || ErrorLines(err) != 1 ||
                      IsNotAnError(err.substr(err.rfind('\n', err.size() - 2) + 1))))
    Broken("a failure not told in exactly one error line after its warnings", out, err);
  if (status == 0 && ErrorLines(err) != 0) Broken("an error line in a run that went", out, err);
  if (HasControl(out) || HasControl(err)) Broken("a control character echoed", out, err);
  if (ORXLiveComponentCount() != components || ORXRep::LiveCount() != reps)
    Broken("components or reps left alive", out, err);
  return 0;
}
