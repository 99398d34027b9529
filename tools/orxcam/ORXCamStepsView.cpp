// Editing a camera as a double-click does, and updating a camera from the main viewer. Three
// states, one word each: a camera is "edited" by the edit step; outside application 19 that
// "synchronises" the main viewer with it (the viewer takes the camera's view and settings once,
// which later render steps draw; the camera stays an ordinary camera, with its symbol, and may be
// hidden); the "active" camera is the one the viewer's environment holds (the active-mode
// command), which draws no symbol and cannot be hidden.
#include "ORXCamSteps.h"

#include "ORXCameraModel/ORXICamViewerServices.h"
#include "ORXFrame/ORXIEdit.h"

namespace orxcam {

namespace {

// Pictures taken once the main viewer is synchronised with a camera say so after the scene's name.
constexpr const char* kThrough = ", synchronised with ";

// What the main viewer shows of the camera, in words.
std::string DescribeView(Session& session, ORXHostCamera& camera) {
  ORXSp<ORXICamViewerServices> spServices = ORXQuery<ORXICamViewerServices>(ObjectOf(camera));
  if (!spServices) return "the module gives no viewer services for it";
  const unsigned char status = spServices->GetSynchronizationStatus(&session.scene.Viewer());
  if (status == 3)
    return "the main viewer is synchronised with it (its view and its rendering settings)";
  if (status & ORXICamViewerServices::PLACEMENT_SYNCHRONIZED)
    return "the main viewer is synchronised with its view, not its rendering settings";
  return "the main viewer is not synchronised with it";
}

// {"step": "edit", "camera": "Cam1"}: a double-click on the camera in the tree. The camera
// becomes the one selected (as the "select" step does it), then the host edits it through the
// module's ORXIEdit. Outside application 19 that synchronises the main viewer with the camera;
// the pictures that follow show the camera's view.
void Edit(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));

  nlohmann::json selection = {{"cameras", {name}}};
  Fields select(selection, step.Path());
  Steps().at("select")(session, select);

  ORXSp<ORXIEdit> spEdit = ORXQuery<ORXIEdit>(ObjectOf(camera));
  if (!spEdit) throw Error(step.Path() + " edit: the module does not edit " + name);
  if (!ORXHostFrame::Get().Call([&] { spEdit->Activate(nullptr); }))
    throw Error(step.Path() + " edit: editing " + name + " was aborted by a null handle");

  std::string what = "edited " + name + ": ";
  if (IsActive(session.scene, camera))
    what += "it is now the active camera of the main viewer";
  else
    what += DescribeView(session, camera);
  session.title = session.title.substr(0, session.title.find(kThrough)) + kThrough + name;
  session.Report("edit", what);
}

// {"step": "update-from-view", "camera": "Cam3"}: the camera takes what the main viewer shows
// (placement, projection, clipping, aperture, focus and rendering settings), as the camera's
// "update from view" does; its symbol follows.
void UpdateFromView(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  ORXSp<ORXICamViewerServices> spServices = ORXQuery<ORXICamViewerServices>(ObjectOf(camera));
  if (!spServices) throw Error(step.Path() + " update-from-view: no viewer services for " + name);
  const int before = camera.GetModificationCount();
  if (!ORXHostFrame::Get().Call(
          [&] { spServices->UpdateCameraFromViewer(&session.scene.Viewer()); }))
    throw Error(step.Path() + " update-from-view: updating " + name +
                " was aborted by a null handle");
  if (camera.GetModificationCount() == before) {
    session.Report("update-from-view", name + " may not be modified: left as it was");
    return;
  }
  session.NotifyChanged(camera, ORXICamFeatCamera::IID);
  const ORXMathPoint& o = camera.State().origin;
  session.Report("update-from-view", name + " took the main viewer's view: eye at (" + Format(o.x) +
                                         ", " + Format(o.y) + ", " + Format(o.z) + ")");
}

} // namespace

void AddStepsView(StepTable& table) {
  table.emplace("edit", Edit);
  table.emplace("update-from-view", UpdateFromView);
}

} // namespace orxcam
