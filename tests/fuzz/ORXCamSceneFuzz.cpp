// libFuzzer target: each input is a scene file, run through the whole of orxcam in process
// (orxcam::Run, as the command line does: read, parse, build the scene in the reference host with
// the module loaded, write the picture, the dump and the glTF, run the session), with every output
// in a directory of its own. Besides the sanitizers' findings it stops on a broken promise of
// orxcam: an exit status other than 0 or 1, a failure not told in exactly one line, a control
// character echoed, or components or reps left alive.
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
  const std::string scene = (directory / "scene.json").string();
  std::ofstream(scene, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  orxcam::Args args;
  args.scene = scene;
  args.output = (outputs / "picture.png").string();
  args.dumpReps = (outputs / "reps.json").string();
  args.exportGltf = (outputs / "cameras.gltf").string();
  const long components = ORXLiveComponentCount();
  const long reps = ORXRep::LiveCount();
  std::ostringstream outStream, errStream;
  const int status = orxcam::Run(args, outStream, errStream);
  const std::string out = outStream.str(), err = errStream.str();

  if (status != 0 && status != 1) Broken("exit status neither 0 nor 1", out, err);
  if (status == 1 && (std::count(err.begin(), err.end(), '\n') != 1 || err.back() != '\n'))
    Broken("a failure told in other than one line", out, err);
  if (HasControl(out) || HasControl(err)) Broken("a control character echoed", out, err);
  if (ORXLiveComponentCount() != components || ORXRep::LiveCount() != reps)
    Broken("components or reps left alive", out, err);
  return 0;
}
