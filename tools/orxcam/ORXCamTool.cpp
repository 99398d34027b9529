#include "ORXCamTool.h"
#include "ORXCamGeometry.h"
#include "ORXCamGltf.h"
#include "ORXCamGltfImport.h"
#include "ORXCamPicture.h"
#include "ORXCamProgress.h"
#include "ORXCamRepDump.h"
#include "ORXCamScene.h"
#include "ORXCamSteps.h"

#include "ORXHost/ORXDictionary.h"
#include "ORXHost/ORXHostRecorder.h"

#include <CLI/CLI.hpp>

#include <map>

namespace orxcam {

namespace {

// Names joined by commas, the first kListed of them: a summary line stays short at any size.
class NameList {
public:
  static constexpr std::size_t kListed = 10;
  void Add(const std::string& name) {
    if (++_count <= kListed) _text.append(_text.empty() ? "" : ", ").append(name);
  }
  std::size_t Count() const { return _count; }
  bool Empty() const { return _count == 0; }
  std::string Text() const {
    return _count <= kListed ? _text
                             : std::string(_text).append(" and ").append(
                                   std::to_string(_count - kListed).append(" more"));
  }

private:
  std::size_t _count = 0;
  std::string _text;
};

std::string Describe(const SceneDesc& desc) {
  NameList selected;
  std::string active;
  for (const CameraDesc& c : desc.cameras) {
    if (c.selected) selected.Add(c.name);
    if (c.active) active = c.name;
  }
  std::string text = std::to_string(desc.boxes.size()) + " boxes, " +
                     std::to_string(desc.cameras.size()) +
                     " cameras (selected: " + (selected.Empty() ? "none" : selected.Text()) +
                     "; looked through: " + (active.empty() ? "none" : active) + "), main viewer " +
                     std::to_string(desc.width) + "x" + std::to_string(desc.height);
  if (!desc.viewpoint) text += " framing the whole scene";
  return text;
}

std::string DescribeRep(const ORXRep& rep, ORXHostScene& scene) {
  NameList owners;
  if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(&rep)) {
    const std::vector<const ORXHostCamera*> cameras = SymbolOwners(*pBag, scene);
    for (std::size_t i = 0; i < cameras.size(); ++i)
      if (pBag->GetChildren()[i]) owners.Add(cameras[i] ? cameras[i]->GetObjectName() : "empty");
  }
  std::map<std::string, int> counts;
  CountReps(rep, counts);
  std::string kinds;
  for (const auto& [kind, n] : counts)
    kinds += (kinds.empty() ? "" : ", ") + std::to_string(n) + " " + kind;
  return std::to_string(owners.Count()) + " camera symbols (" + owners.Text() + "); " + kinds;
}

} // namespace

// The cameras of the glTF files the scene names (its "importGltf", beside the scene file) and the
// command line gives, added to the scene; the files join the run's inputs.
void ImportCameras(const Args& args, SceneDesc& desc, std::vector<std::filesystem::path>& inputs,
                   std::ostream& out) {
  std::vector<std::string> files;
  if (!desc.importGltf.empty()) {
    const std::filesystem::path named(desc.importGltf);
    files.push_back(
        named.is_absolute()
            ? desc.importGltf
            : (std::filesystem::path(args.scene.value_or("")).parent_path() / named).string());
  }
  files.insert(files.end(), args.importGltf.begin(), args.importGltf.end());
  for (const std::string& file : files) {
    const std::vector<CameraDesc> cameras = ReadGltfCameras(file, desc);
    NameList names;
    for (const CameraDesc& c : cameras)
      names.Add(c.name + (c.projection == 1 ? " (parallel)" : " (perspective)"));
    out << "orxcam: imported " << cameras.size() << (cameras.size() == 1 ? " camera" : " cameras")
        << " from " << Printable(file) << (names.Empty() ? "" : ": ") << Printable(names.Text())
        << '\n';
    desc.cameras.insert(desc.cameras.end(), cameras.begin(), cameras.end());
    inputs.emplace_back(file);
  }
}

// What the module reported to the host during the run.
void ReportModuleFaults(std::ostream& err) {
  const ORXHostRecorder& recorder = ORXHostRecorder::Get();
  for (const ORXRecordedFatal& f : recorder.fatals)
    err << "orxcam: warning: the module reported a broken host contract: "
        << Printable(f.expression) << " (" << Printable(f.file) << ":" << f.line << ")\n";
  for (const std::string& name : recorder.nullHandles)
    err << "orxcam: warning: the module used a null " << name << " handle\n";
}

ModuleLoad::ModuleLoad(const std::string& path) {
  ORXDictionary& dictionary = ORXDictionary::Get();
  if (!dictionary.GetRows().empty()) {
    _message = "using the module already registered (" + dictionary.GetRows().front().module + ")";
    return;
  }
  const ORXLoadResult result = dictionary.LoadModule(path);
  if (result.status != ORXLoadStatus::Loaded) throw Error(result.message);
  _loaded = true;
  _message = result.message + " from " + path;
}

ModuleLoad::~ModuleLoad() {
  if (_loaded) ORXDictionary::Get().Clear();
}

std::string DefaultModulePath() { return ORXCAM_DEFAULT_MODULE; }

void Configure(CLI::App& app, Args& args) {
  app.description("orxcam: shows what the camera module ORXCamView makes of a scene. It loads the "
                  "module into the reference host, builds the scene, asks the module for the "
                  "cameras' 3D representations as the host's visualization does, and draws the "
                  "main viewer.");
  app.add_option_function<std::string>(
         "--scene", [&args](const std::string& file) { args.scene = file; },
         "Scene file (JSON) to show instead of the embedded default scene; "
         "--print-default-scene prints a complete one")
      ->type_name("FILE");
  app.add_option("-o,--output", args.output,
                 "Picture of the main viewer (PNG); the outputs of session steps go to its "
                 "directory")
      ->type_name("FILE")
      ->capture_default_str();
  app.add_option("--dump-reps", args.dumpReps,
                 "Also write the representation tree the module handed over (JSON): kinds, "
                 "children, points, colours, attributes")
      ->type_name("FILE");
  app.add_option(
         "--export", args.exportGltf,
         "Also write the picture's line geometry and the cameras as a glTF 2.0 file (.gltf)")
      ->type_name("FILE");
  app.add_option("--import-gltf", args.importGltf,
                 "Add the cameras of a glTF 2.0 file (.gltf or .glb) to the scene: one per node "
                 "that holds a camera, named after the node (may be given more than once)")
      ->type_name("FILE");
  app.add_option("--module", args.module, "The camera module plug-in to load")
      ->type_name("PATH")
      ->capture_default_str();
  app.add_flag_callback(
      "--no-labels", [&args] { args.labels = false; },
      "Draw the scene only: no camera names, caption or legend");
  app.add_flag("--print-default-scene", args.printDefaultScene,
               "Print the embedded default scene (a complete scene file, with its session) "
               "and exit");
  std::string steps;
  for (const auto& [name, handler] : Steps())
    steps += (steps.empty() ? "" : ", ") + name;
  app.footer("Session steps (the \"session\" list of a scene file): " + steps +
             ".\nExit status: 0 done; 1 failed run (one line on stderr names the input and the "
             "reason); other codes for command-line errors.");
}

int Run(const Args& args, std::ostream& out, std::ostream& err) {
  const std::string title = args.scene ? *args.scene : "default scene";
  try {
    if (args.printDefaultScene) {
      out << DefaultSceneText();
      return 0;
    }
    if (args.scene && args.scene->empty())
      throw Error("--scene: the file name is empty (without --scene orxcam shows its default "
                  "scene)");
    SceneDesc desc = args.scene ? ReadSceneFile(*args.scene) : ParseSceneText(DefaultSceneText());
    for (const std::string& warning : desc.warnings)
      err << "orxcam: warning: " << Printable(title) << ": " << Printable(warning) << '\n';
    // A misspelt step kind stops the run before anything is loaded or written.
    CheckStepKinds(desc.session);
    std::vector<std::filesystem::path> inputs;
    if (args.scene) inputs.emplace_back(*args.scene);
    ImportCameras(args, desc, inputs, out);
    for (const auto& [option, pPath] : {std::pair{"--output", &args.output},
                                        {"--dump-reps", &args.dumpReps},
                                        {"--export", &args.exportGltf}})
      if (const std::string why = OverwritesInput(*pPath, inputs); !why.empty())
        throw Error(std::string(option).append(": ").append(why));
    ORXHostRecorder::Get().Clear();
    ModuleLoad module(args.module);
    out << "orxcam: " << Printable(module.Message()) << '\n';

    Progress progress(err, Progress::IsTerminal(err), desc.cameras.size());
    ORXHostScene scene;
    progress.Phase("building the scene and the camera symbols");
    BuildScene(scene, desc);
    // Property pages show their preview as the main viewer is drawn.
    const ViewerPainterScope painter(scene);
    out << "orxcam: scene " << Printable(title) << ": " << Printable(Describe(desc)) << '\n';
    ORXRep* pRep = scene.ShowCameras();
    progress.End();
    if (!pRep) throw Error("the module gave no representation for the cameras container");
    out << "orxcam: the module's representation of the cameras container: "
        << DescribeRep(*pRep, scene) << '\n';
    const auto* pSymbols = dynamic_cast<const ORX3DBagRep*>(pRep);
    const std::size_t symbols = pSymbols ? pSymbols->GetChildren().size() : 0;

    for (const auto& [option, pPath] :
         {std::pair{"--output", &args.output}, std::pair{"--dump-reps", &args.dumpReps},
          std::pair{"--export", &args.exportGltf}}) {
      if (pPath->find('\0') != std::string::npos)
        throw Error(std::string(option) + ": the file name holds a NUL character");
      if (!pPath->empty()) MakeParentDirectory(*pPath);
    }
    progress.Phase("drawing the picture");
    WritePicture(scene, args.output, {title, args.labels, std::nullopt});
    progress.End();
    out << "orxcam: wrote the picture of the main viewer to " << Printable(args.output) << '\n';
    if (!args.dumpReps.empty()) {
      progress.Phase("writing the representation tree", symbols, "symbols");
      WriteRepDump(scene, args.dumpReps, title, std::nullopt, &progress);
      progress.End();
      out << "orxcam: wrote the representation tree to " << Printable(args.dumpReps) << '\n';
    }
    if (!args.exportGltf.empty()) {
      progress.Phase("writing glTF", symbols, "symbols");
      WriteGltf(scene, args.exportGltf, title, std::nullopt, &progress);
      progress.End();
      out << "orxcam: wrote the line geometry and the cameras as glTF to "
          << Printable(args.exportGltf) << '\n';
    }

    Session session{scene,       title, std::filesystem::path(args.output).parent_path(),
                    args.labels, out,   {},
                    {},          {},    inputs,
                    {},          {},    {}};
    if (!desc.session.empty()) progress.Phase("running the session");
    RunSession(session, desc.session);
    progress.End();
    ReportModuleFaults(err);
  } catch (const InputError& e) {
    err << "orxcam: " << Printable(title) << ": " << Printable(e.what()) << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "orxcam: " << Printable(e.what()) << '\n';
    return 1;
  }
  return 0;
}

} // namespace orxcam
