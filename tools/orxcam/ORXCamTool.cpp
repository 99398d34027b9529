/*
 * Turns parsed command-line arguments into one complete run of the camera viewer tool. Configure
 * binds the options to an Args; Run reads the scene, lets ImportCameras append glTF cameras to it,
 * checks the output paths, loads the module, builds and shows the scene, writes the requested
 * outputs and then plays the session steps. The list of input files grows while reading and
 * importing and is what the output paths are checked against. A failure anywhere in that sequence
 * is an exception, which Run turns into one line on the error stream and exit status 1.
 */
#include "ORXCamTool.h"
#include "ORXCamFile.h"
#include "ORXCamGeometry.h"
#include "ORXCamGltf.h"
#include "ORXCamGltfImport.h"
#include "ORXCamPicture.h"
#include "ORXCamProgress.h"
#include "ORXCamRepDump.h"
#include "ORXCamScene.h"
#include "ORXCamSteps.h"

#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"

#include <CLI/CLI.hpp>

#include <cmath>
#include <map>
#include <tuple>

namespace orxcam {

namespace {

// Names joined by commas (or the separator given, for entries that hold commas), the first
// kListed of them: a summary line stays short at any size.
class NameList {
public:
  // Only the text is capped; the count goes on. Twelve names give the first ten followed by " and
  // 2 more".
  static constexpr std::size_t kListed = 10;
  explicit NameList(const char* separator = ", ") : _separator(separator) {}
  void Add(const std::string& name) {
    // The count goes up before the test, so the tenth name is still written and the eleventh is
    // only counted.
    if (++_count <= kListed) _text.append(_text.empty() ? "" : _separator).append(name);
  }
  std::size_t Count() const { return _count; }
  bool Empty() const { return _count == 0; }
  std::string Text() const {
    return _count <= kListed ? _text
                             : std::string(_text).append(" and ").append(
                                   std::to_string(_count - kListed).append(" more"));
  }

private:
  // Held as a pointer, not copied, so the separator must outlive the list; the string literals
  // used in this file do.
  const char* _separator;
  std::size_t _count = 0;
  std::string _text;
};

// One line on the scene as described, before anything is built. If several cameras are marked
// active, the last one in the list is named.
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
                     "; active: " + (active.empty() ? "none" : active) + "), main viewer " +
                     std::to_string(desc.width) + "x" + std::to_string(desc.height);
  if (!desc.viewpoint) text += " framing the whole scene";
  return text;
}

// Sums up the representation tree: whose symbols it holds, then how many nodes of each kind. A
// representation that is not a bag has no owners to list and reads "0 camera symbols ()".
std::string DescribeRep(const ORXRep& rep, ORXHostScene& scene) {
  NameList owners;
  if (auto* pBag = dynamic_cast<const ORX3DBagRep*>(&rep)) {
    const std::vector<const ORXHostCamera*> cameras = SymbolOwners(*pBag, scene);
    // SymbolOwners is read in parallel with the bag's children, index by index. A null child is
    // skipped altogether, while a child without an owning camera is listed and counted as "empty".
    for (std::size_t i = 0; i < cameras.size(); ++i)
      if (pBag->GetChildren()[i]) owners.Add(cameras[i] ? cameras[i]->GetObjectName() : "empty");
  }
  // A sorted map, so the kinds come out in the same order on every run and two summaries can be
  // compared as text.
  std::map<std::string, int> counts;
  CountReps(rep, counts);
  std::string kinds;
  for (const auto& [kind, n] : counts)
    kinds += (kinds.empty() ? "" : ", ") + std::to_string(n) + " " + kind;
  return std::to_string(owners.Count()) + " camera symbols (" + owners.Text() + "); " + kinds;
}

// Where each camera's eye and target fall on the main viewer, in the pixels a drag step's path
// takes (x to the right, y down, from the top left corner); the first kListed cameras.
std::string DescribePixels(ORXHostScene& scene) {
  ORXViewer& viewer = scene.Viewer();
  const ORX3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
  float width = 0, height = 0;
  viewer.GetGraphicSize(width, height);
  auto pixel = [&](const ORXMathPoint& p) -> std::string {
    ORXMathPoint2Df at;
    // A point that projects to infinity or NaN is treated like one that cannot be projected, so no
    // meaningless pixel numbers are printed.
    if (!viewpoint.ProjectPoint(ORXMathPointf(p), at, width, height, viewer.GetMMInSupportUnit(),
                                viewer.GetSupport().GetRatioWH()) ||
        !std::isfinite(at.x) || !std::isfinite(at.y))
      return "behind the view";
    const std::string text = "(" + Format(std::round(at.x)) + ", " + Format(std::round(at.y)) + ")";
    // The test uses the unrounded position and counts the border as inside. On a picture 800 wide,
    // x = 800 is inside, while 800.4 prints as 800 and is still marked outside.
    return at.x < 0 || at.y < 0 || at.x > width || at.y > height ? text + " outside the picture"
                                                                 : text;
  };
  NameList cameras("; ");
  for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList())
    cameras.Add(spCamera->GetObjectName() + " eye " + pixel(spCamera->State().origin) + " target " +
                pixel(spCamera->State().target));
  return cameras.Text();
}

} // namespace

// Appends the cameras of each glTF file to desc and the files read to inputs, and returns the
// title extended with the file names. It has to run before the scene is built from desc and before
// the output paths are checked against inputs.
std::string ImportCameras(const std::optional<std::string>& sceneFile,
                          const std::vector<std::string>& importGltf, const std::string& title,
                          SceneDesc& desc, std::vector<std::filesystem::path>& inputs,
                          std::ostream& out, std::ostream& err) {
  std::vector<std::string> files;
  if (!desc.importGltf.empty()) {
    const std::filesystem::path named(desc.importGltf);
    // A relative name inside the scene file is resolved against that file's directory: "cams.glb"
    // named in "scenes/a.json" becomes "scenes/cams.glb". Without a scene file the parent path is
    // empty and the name stays as it is.
    files.push_back(
        named.is_absolute()
            ? desc.importGltf
            : (std::filesystem::path(sceneFile.value_or("")).parent_path() / named).string());
  }
  // The scene's own file comes first, then the command line's in the order given; the cameras are
  // appended in that order too.
  files.insert(files.end(), importGltf.begin(), importGltf.end());
  for (const std::string& file : files) {
    std::vector<std::string> warnings, sideFiles;
    // The reader gets desc as it stands, which already holds the cameras of the files before this
    // one, because they are appended at the end of each pass.
    const std::vector<CameraDesc> cameras =
        ReadGltfCameras(file, desc, &warnings, &sideFiles, &err);
    for (const std::string& warning : warnings)
      Warn(err, warning);
    NameList names;
    for (const CameraDesc& c : cameras)
      names.Add(c.name + (c.projection == 1 ? " (parallel)" : " (perspective)"));
    out << "orxcam: imported " << cameras.size() << (cameras.size() == 1 ? " camera" : " cameras")
        << " from " << Printable(file) << (names.Empty() ? "" : ": ") << Printable(names.Text())
        << '\n';
    desc.cameras.insert(desc.cameras.end(), cameras.begin(), cameras.end());
    inputs.emplace_back(file);
    // Files that the glTF file refers to count as inputs as well, so that an output cannot be
    // aimed at one of them.
    inputs.insert(inputs.end(), sideFiles.begin(), sideFiles.end());
  }
  std::string shown = title;
  // Three files read "<title> with the cameras of a.gltf, b.gltf and c.gltf"; with two, the second
  // follows " and " directly. Without files the title is unchanged.
  for (std::size_t i = 0; i < files.size(); ++i)
    shown.append(i == 0                  ? " with the cameras of "
                 : i + 1 == files.size() ? " and "
                                         : ", ")
        .append(std::filesystem::path(files[i]).filename().string());
  return shown;
}

// What the module reported to the host during the run.
void ReportModuleFaults(std::ostream& err) {
  // The recorder holds what was gathered since Run cleared it just before loading the module, so
  // faults during loading are included.
  const ORXHostRecorder& recorder = ORXHostRecorder::Get();
  for (const ORXRecordedFatal& f : recorder.fatals)
    Warn(err, "the module reported a broken host contract: " + f.expression + " (" + f.file + ":" +
                  std::to_string(f.line) + ")");
  for (const std::string& name : recorder.nullHandles)
    Warn(err, "the module used a null " + name + " handle");
}

// Rows already in the dictionary win: the path is then ignored and nothing is loaded. _loaded is
// set only after a successful load, so the destructor clears only what this object registered.
// When loading fails the constructor throws, and the destructor does not run.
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

// The options write straight into args, so args must outlive the parsing of app. It must also hold
// its defaults already, since capture_default_str copies the current values into the help text.
void Configure(CLI::App& app, Args& args) {
  app.description("orxcam: shows what the camera module ORXCamView makes of a scene. It loads the "
                  "module into the reference host, builds the scene, asks the module for the "
                  "cameras' 3D representations as the host's visualization does, and draws the "
                  "main viewer.");
  // Set through a callback so that args.scene stays unset when the option is absent; Run tells
  // that apart from an empty file name, which it rejects.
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
  app.add_flag("-q,--quiet", args.quiet,
               "Print nothing on stdout (what was built, written and done); warnings and errors "
               "still go to stderr");
  app.add_flag("--print-default-scene", args.printDefaultScene,
               "Print the embedded default scene (a complete scene file, with its session) "
               "and exit");
  std::string steps;
  // Taken from the step table itself, so a newly registered step appears in the help without a
  // change here.
  for (const auto& [name, handler] : Steps())
    steps += (steps.empty() ? "" : ", ") + name;
  app.footer("Session steps (the \"session\" list of a scene file): " + steps +
             ".\nEach step with its fields: docs/scene-format.md, section \"Sessions\"; the "
             "scene file's own fields are in the same file.\nExit status: 0 done; 1 failed run "
             "(one line on stderr names the input and the "
             "reason); other codes for command-line errors.");
}

int Run(const Args& args, std::ostream& stdOut, std::ostream& err) {
  // Quiet: the reports go to a stream without a buffer, which drops them.
  std::ostream dropped(nullptr);
  // Printing the default scene overrides quiet, since that text is the whole result of such a run.
  std::ostream& out = args.quiet && !args.printDefaultScene ? dropped : stdOut;
  const std::string title = args.scene ? *args.scene : "default scene";
  // Nothing is put in place unless the whole run goes.
  OutputBatch outputs;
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
      Warn(err, title + ": " + warning);
    // A misspelt step kind stops the run before anything is loaded or written.
    CheckStepKinds(desc.session);
    std::vector<std::filesystem::path> inputs;
    if (args.scene) inputs.emplace_back(*args.scene);
    const std::string shown =
        ImportCameras(args.scene, args.importGltf, title, desc, inputs, out, err);
    // Checked before the module is loaded, so a bad path fails early, but after the import, which
    // completes the list of inputs. An empty path means the output was not asked for.
    for (const auto& [option, pPath, extension] :
         {std::tuple{"--output", &args.output, ".png"},
          std::tuple{"--dump-reps", &args.dumpReps, ".json"},
          std::tuple{"--export", &args.exportGltf, ".gltf"}}) {
      if (pPath->empty()) continue;
      if (const std::string why = OverwritesInput(*pPath, inputs); !why.empty())
        throw Error(std::string(option).append(": ").append(why));
      if (const std::string why = WrongExtension(*pPath, extension); !why.empty())
        throw Error(std::string(option).append(": ").append(why));
    }
    // Must come before the load; clearing later would drop what the module reports while it is
    // being loaded.
    ORXHostRecorder::Get().Clear();
    // Declared ahead of the scene, the painter and the session: locals are destroyed in reverse
    // order, so the dictionary is cleared only once those are gone.
    ModuleLoad module(args.module);
    out << "orxcam: " << Printable(module.Message()) << '\n';

    Progress progress(err, Progress::IsTerminal(err), desc.cameras.size());
    ORXHostScene scene;
    progress.Phase("building the scene and the camera symbols");
    BuildScene(scene, desc);
    // The scene's cameras are made in the order of its list.
    gltf::KeptByCamera kept;
    // Matching by index works only while both lists agree, hence right after building. Cameras
    // with neither a kept aspect nor extras get no entry.
    for (std::size_t i = 0; i < desc.cameras.size(); ++i)
      if (desc.cameras[i].kept.aspect || !desc.cameras[i].kept.extras.empty())
        kept[scene.CameraList()[i].get()] = desc.cameras[i].kept;
    // Property pages show their preview as the main viewer is drawn.
    const ViewerPainterScope painter(scene);
    out << "orxcam: scene " << Printable(shown) << ": " << Printable(Describe(desc)) << '\n';
    if (!desc.cameras.empty())
      out << "orxcam: the cameras on the main viewer, in pixels (x right, y down): "
          << Printable(DescribePixels(scene)) << '\n';
    ORXRep* pRep = scene.ShowCameras();
    // Ends the progress display before the check, so that neither the error nor the report below
    // is written into it.
    progress.End();
    if (!pRep) throw Error("the module gave no representation for the cameras container");
    // The cameras' names as the scene or a glTF file gave them: escaped like everything echoed.
    out << "orxcam: the module's representation of the cameras container: "
        << Printable(DescribeRep(*pRep, scene)) << '\n';
    const auto* pSymbols = dynamic_cast<const ORX3DBagRep*>(pRep);
    // Used only as the total for the progress display. Null children are included, so it can
    // exceed the number of symbols reported above.
    const std::size_t symbols = pSymbols ? pSymbols->GetChildren().size() : 0;

    for (const auto& [option, pPath] :
         {std::pair{"--output", &args.output}, std::pair{"--dump-reps", &args.dumpReps},
          std::pair{"--export", &args.exportGltf}}) {
      // A path handed on as a C string would end at the NUL and name a different file. The check
      // precedes the making of the directory for the same reason.
      if (pPath->find('\0') != std::string::npos)
        throw Error(std::string(option) + ": the file name holds a NUL character");
      if (!pPath->empty()) MakeParentDirectory(*pPath);
    }
    progress.Phase("drawing the picture");
    // The picture, the dump and the glTF file are written before the session runs, so they show
    // the scene as built and not as the steps leave it.
    WritePicture(scene, args.output, {shown, args.labels, std::nullopt});
    progress.End();
    out << "orxcam: wrote the picture of the main viewer to " << Printable(args.output) << '\n';
    if (!args.dumpReps.empty()) {
      progress.Phase("writing the representation tree", symbols, "symbols");
      WriteRepDump(scene, args.dumpReps, shown, std::nullopt, &progress);
      progress.End();
      out << "orxcam: wrote the representation tree to " << Printable(args.dumpReps) << '\n';
    }
    if (!args.exportGltf.empty()) {
      progress.Phase("writing glTF", symbols, "symbols");
      WriteGltf(scene, args.exportGltf, shown, std::nullopt, &progress, &kept);
      progress.End();
      out << "orxcam: wrote the line geometry and the cameras as glTF to "
          << Printable(args.exportGltf) << '\n';
    }

    // The steps' outputs go beside the main picture: "out/a.png" gives "out", a bare "a.png" gives
    // an empty path.
    Session session{.scene = scene,
                    .title = shown,
                    .outputDir = std::filesystem::path(args.output).parent_path(),
                    .labels = args.labels,
                    .out = out,
                    .inputs = inputs,
                    .keptFromGltf = kept};
    if (!desc.session.empty()) progress.Phase("running the session");
    RunSession(session, desc.session);
    progress.End();
    // Comes after the session so that a failing step also keeps the outputs written before it from
    // being put in place.
    outputs.Commit();
    ReportModuleFaults(err);
  } catch (const InputError& e) {
    // Handlers are tried in order, so this one stands ahead of the general one. It adds the
    // scene's title, which is declared outside the try block to be reachable here.
    err << "orxcam: " << Printable(title) << ": " << Printable(e.what()) << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "orxcam: " << Printable(e.what()) << '\n';
    return 1;
  }
  return 0;
}

} // namespace orxcam
