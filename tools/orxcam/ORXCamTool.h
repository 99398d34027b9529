// orxcam, the reference application: loads the camera module as a plug-in into the reference
// host, builds a scene (the embedded default or a scene file), shows the cameras container in
// the main viewer as the host's visualization does, and writes what the module produced: a
// picture, the representation tree, a glTF file; then runs the scene's session steps.
#pragma once

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace orxcam {

// The module built beside this tool.
std::string DefaultModulePath();

struct SceneDesc;

// The module registered in the host's dictionary while this lives, and forgotten after it. A
// module that the process already registered is used as it is. Error when it cannot be loaded.
class ModuleLoad {
public:
  explicit ModuleLoad(const std::string& path);
  ~ModuleLoad();
  ModuleLoad(const ModuleLoad&) = delete;
  ModuleLoad& operator=(const ModuleLoad&) = delete;
  const std::string& Message() const { return _message; }

private:
  bool _loaded = false;
  std::string _message;
};

struct Args {
  std::optional<std::string> scene;  // none: the embedded default scene
  std::string output = "orxcam.png"; // the picture; its directory takes the steps' outputs
  std::string dumpReps;              // empty: no dump
  std::string exportGltf;            // empty: no export
  // --import-gltf, repeatable: glTF files whose cameras join the scene.
  std::vector<std::string> importGltf;
  std::string module = DefaultModulePath();
  bool labels = true;
  bool quiet = false; // nothing on the output stream; warnings and errors still go to err
  bool printDefaultScene = false;
};

void Configure(CLI::App& app, Args& args);
// The cameras of the glTF files the scene names (its "importGltf", beside sceneFile: none for the
// default scene) and the command line gives (importGltf), added to the scene; the files join the
// run's inputs. Gives the scene's name as pictures and dumps show it: the title, and the
// files whose cameras it holds too.
std::string ImportCameras(const std::optional<std::string>& sceneFile,
                          const std::vector<std::string>& importGltf, const std::string& title,
                          SceneDesc& desc, std::vector<std::filesystem::path>& inputs,
                          std::ostream& out, std::ostream& err);
// What the module reported to the host during the run, as warnings.
void ReportModuleFaults(std::ostream& err);
// The whole run; 0 when done, 1 after one line on err naming the bad input or what failed.
int Run(const Args& args, std::ostream& out = std::cout, std::ostream& err = std::cerr);

} // namespace orxcam
