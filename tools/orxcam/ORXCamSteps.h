// Session steps: the user steps a scene file lists under "session", run in order once the scene
// is built and its outputs written, e.g.
//   "session": [{"step": "select", "cameras": ["Cam2"]}, {"step": "render", "output": "after.png"}]
//
// Adding steps (each group of steps lives in a file of its own):
//  1. Write tools/orxcam/ORXCamSteps<Group>.cpp (CMake picks it up) with one handler per step
//     kind, void(Session&, Fields& step). Read the step's fields through `step` (typed reads
//     whose errors name the field, e.g. "session[2].cameras[0]"); the runner rejects any field
//     the handler did not read. Throw InputError for bad input and Error for a failed run, find
//     cameras with Session::Camera, tell the module about a camera's change with
//     Session::NotifyChanged, and say what the step did with Session::Report. A step may call
//     step.Finish() itself once it has read its fields, so that a misspelt field stops it before
//     it changes anything.
//  2. In that file define void AddSteps<Group>(StepTable& table), which adds one row per kind:
//     table.emplace("kind", Handler);
//  3. Add the group in ORXCamSteps.cpp, in the list of groups (its declaration and its call sit
//     side by side there), and describe the new steps in docs/scene-format.md's table of steps.
// Step kinds are checked before the first step runs; a step's own fields when it runs.
#pragma once

#include "ORXCamGltfCameras.h"
#include "ORXCamJson.h"
#include "ORXFrame/ORXFrmAuxWindow.h"
#include "ORXHost/ORXFrame/ORXHostPropertyDialog.h"
#include "ORXHost/ORXFrame/ORXHostScene.h"
#include "ORXHost/ORXManipulation/ORXHostCompass.h"
#include "ORXManipulation/ORX3DVisuHandle.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace orxcam {

// The handles of one camera, made by a drag step: a compass move of the camera is prepared with a
// compass of the session, to which the module hands its camera handle, and the handle's two point
// handles are in the editor's set of interactive objects, where the pictures show them. They are
// given up when another camera is dragged, when the camera is no longer selected, is hidden or
// looked through, and at the end of the session (ORXCamStepsManipulate.cpp).
class HeldHandles {
public:
  HeldHandles() = default;
  HeldHandles(const HeldHandles&) = delete;
  HeldHandles& operator=(const HeldHandles&) = delete;
  ~HeldHandles() { Release(); }

  // The camera whose handles are held, or null.
  ORXHostCamera* Camera() const { return _pCamera; }
  // Makes the camera's handles (giving up another camera's first); false when the module gives it
  // none (a camera hidden, looked through or not free to change). Error when a request aborted.
  bool Take(ORXHostCamera& camera);
  // The point handle "originHandle" or "targetHandle" of the held camera, or null.
  ORX3DVisuHandle* Point(const char* name) const;
  // Gives the handles up, unless the camera is still selected, shown and not looked through.
  void ReleaseUnlessShown(ORXHostScene& scene);
  void Release();

private:
  ORXHostCamera* _pCamera = nullptr;
  ORXSp<ORXISelectMove3D> _spMove;
  ORXSp<ORXHostCompass> _spCompass;
};

// What a step works on.
struct Session {
  ORXHostScene& scene;
  std::string title;               // the scene's name in pictures and dumps
  std::filesystem::path outputDir; // where the steps' outputs go (the directory of --output)
  bool labels = true;              // pictures get names and a caption unless a step says
  std::ostream& out;
  std::string stepPath{}; // "session[2]" while a step runs
  HeldHandles handles{};  // the handles a drag made, while they last
  // Where the 3D compass stands, once a compass-move or snap step placed it; pictures, dumps and
  // exports made after that show it.
  std::optional<ORXMathAxis> compass{};
  // The files the run reads (the scene file, imported glTF files), which no output replaces.
  std::vector<std::filesystem::path> inputs{};
  // The camera windows that window-open steps opened, by camera; an entry whose window is gone is
  // dropped when it is looked up (each window held, so that it cannot be mistaken for another).
  std::map<ORXHostCamera*, ORXSp<ORXFrmAuxWindow>> windows{};
  // The property dialog a properties step opened, and the camera it was opened on (the camera
  // itself: a rename while the dialog is open keeps it).
  ORXHostPropertyDialog properties{};
  ORXHostCamera* pPropertiesCamera = nullptr;
  // What imported cameras' glTF files gave them, for the export step.
  gltf::KeptByCamera keptFromGltf{};

  // The step's "output" file: a relative path inside the output directory (no absolute path,
  // no ".."); its directory is made when missing.
  // The name must end in the extension of what the step writes (".png").
  std::string OutputPath(Fields& step, const char* extension) const;
  // The camera of that name, or InputError on the field that named it.
  ORXHostCamera& Camera(const std::string& name, const std::string& fieldPath) const;
  // The camera's window that is open now, or InputError on the field that named the camera.
  ORXFrmAuxWindow& CameraWindow(ORXHostCamera& camera, const std::string& fieldPath);
  // The host's model event for a camera changed through the interface iid (an ORXModify with
  // flag 1 dispatched on its ORXIModelEvents): its visualization rebuilds the symbol.
  void NotifyChanged(ORXHostCamera& camera, const ORXIID& iid) const;
  // One line on the output: "orxcam: session[2] render: <what>".
  void Report(const std::string& kind, const std::string& what) const;
};

// A point in millimetres to the hundredth, as steps report it: "(599.61, 13.27, 818.95)".
std::string DescribePoint(const ORXMathPoint& p);
// The names joined with ", ", or "none".
std::string Join(const std::vector<std::string>& names);
// A host object as the interface queries take it.
inline ORXBaseUnknown* ObjectOf(ORXHostObject& object) {
  return static_cast<ORXComponent*>(&object);
}
// The main viewer's environment looks through the camera (its active camera).
bool IsActive(ORXHostScene& scene, ORXHostCamera& camera);
// What each element of the editor's selection points at, in its order: the last object of the
// element's path, or null when the element is no path.
std::vector<ORXBaseUnknown*> SelectedLeaves(ORXHostScene& scene);
// The dialog descendant of that name, or null.
ORXCommand* FindControl(ORXCommand* pRoot, std::string_view name);

// A navigation of a step's fields "orbit" (degrees about the vertical through the target) and then
// "dolly" (millimetres along the sight), as ORXHostWindows does it on the viewpoint: InputError on
// the field whose move would put the eye or the target outside what a scene file accepts
// (coordinates of at most kMaxCoordinate), before anything moves, so that the camera keeps its
// values.
void CheckNavigation(const ORX3DViewpoint& viewpoint, Fields& step);
// Orbits the viewer (degrees) and then dollies it (millimetres), each when given, as
// ORXHostWindows does; the words for the report: "orbit 40°, dolly 500 mm". Error "<what>: the
// orbit was aborted by a null handle" when a move is.
std::string OrbitAndDolly(ORXViewer& viewer, std::optional<double> degrees,
                          std::optional<double> millimetres, const std::string& what);

// Makes the directory that will hold the file, when missing; Error when it cannot.
void MakeParentDirectory(const std::string& file);
// Why the run may not write the file: it is one of the inputs, under this name or another; empty
// when it may.
std::string OverwritesInput(const std::string& file,
                            const std::vector<std::filesystem::path>& inputs);

// Why the file may not take what orxcam writes into it (a PNG picture under "x.jpg"): its name
// does not end in the extension (".png", ".json", ".gltf"; any case); empty when it does.
std::string WrongExtension(const std::string& file, const char* extension);

using StepHandler = std::function<void(Session&, Fields& step)>;
using StepTable = std::map<std::string, StepHandler, std::less<>>;

// Every step kind, from every group.
const StepTable& Steps();
// Fails on the first step that is not an object or names no known kind; the steps are the
// session's from the first-th on.
void CheckStepKinds(const nlohmann::json& steps, std::size_t first = 0);
// Runs the steps (a JSON array) in order; the first failure stops the session.
void RunSession(Session& session, const nlohmann::json& steps);
// Runs one step whose kind CheckStepKinds accepted, the index-th of the session (its messages
// name "session[index]"), as RunSession runs each.
void RunStep(Session& session, const nlohmann::json& step, std::size_t index);
// What ends a session: the handles given up and the windows forgotten.
void EndSession(Session& session);

} // namespace orxcam
