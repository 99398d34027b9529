// Camera windows: open a camera's window as the host's frame does, navigate in it as a person
// does (which writes the camera back), close it, and rename a camera (which retitles its window).
// A render step with "window" draws the window's viewer.
#include "ORXCamSteps.h"

#include "ORXCameraModel/ORXICamWindow.h"
#include "ORXHost/ORXFrame/ORXHostWindows.h"

#include <algorithm>
#include <functional>

namespace orxcam {

namespace {

ORXBaseUnknown* ObjectOf(ORXHostCamera& camera) { return static_cast<ORXComponent*>(&camera); }

std::string Quoted(const std::string& text) {
  std::string quoted = "\"";
  return quoted.append(text).append("\"");
}

// The camera's window extension, or Error.
ORXSp<ORXICamWindow> WindowExtension(ORXHostCamera& camera, const std::string& stepPath) {
  ORXSp<ORXICamWindow> spWindow = ORXQuery<ORXICamWindow>(ObjectOf(camera));
  if (!spWindow)
    throw Error(stepPath + ": the module gives " + camera.GetObjectName() + " no camera window");
  return spWindow;
}

// A request into the module; Error when a null handle aborted it.
void Request(const std::string& stepPath, const std::string& what,
             const std::function<void()>& request) {
  if (!ORXHostFrame::Get().Call(request))
    throw Error(stepPath + ": " + what + " was aborted by a null handle");
}

// {"step": "window-open", "camera": "Cam3"}: the host opens the camera's window (ORXICamWindow);
// the new window comes to the front, which shows the camera's view in it.
void WindowOpen(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  step.Finish();
  ORXSp<ORXICamWindow> spWindow = WindowExtension(camera, step.Path() + " window-open");
  const std::vector<ORXFrmAuxWindow*> before = ORXHostWindows::Get().GetWindows();
  Request(step.Path() + " window-open", "opening " + name + "'s window",
          [&] { spWindow->OpenWindow(); });
  ORXFrmAuxWindow* pMade = nullptr;
  for (ORXFrmAuxWindow* p : ORXHostWindows::Get().GetWindows())
    if (std::find(before.begin(), before.end(), p) == before.end()) pMade = p;
  if (!pMade) {
    session.Report("window-open", spWindow->IsWindowOpen()
                                      ? name + "'s window is open already"
                                      : "no window opened: no window of the current editor has "
                                        "a viewer");
    return;
  }
  session.windows[&camera] = ORXSp<ORXFrmAuxWindow>(pMade);
  if (!ORXHostWindows::Get().ActivateWindow(*pMade))
    throw Error(step.Path() + " window-open: bringing " + name +
                "'s window to the front was aborted by a null handle");
  float width = 0, height = 0;
  if (pMade->GetViewer()) pMade->GetViewer()->GetGraphicSize(width, height);
  const std::string main =
      pMade->GetMainWindow() ? pMade->GetMainWindow()->GetTitle().ConvertToStdString() : "none";
  session.Report("window-open", "opened " + name + "'s window " +
                                    Quoted(pMade->GetTitle().ConvertToStdString()) + " on " +
                                    Quoted(main) + ": its " + NumberText(width) + "x" +
                                    NumberText(height) + " viewer shows " + name + "'s view");
}

// {"step": "window-navigate", "camera": "Cam3", "orbit": 40, "dolly": 500}: the user navigates in
// the camera's window: turns the view about the vertical through its target (degrees,
// counter-clockwise seen from above) and then moves the eye along the sight towards the target
// (millimetres); at least one of the two. Each navigation writes the camera back.
void WindowNavigate(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  const bool orbit = step.Has("orbit"), dolly = step.Has("dolly");
  const double degrees = step.Number("orbit", 0);
  const double millimetres = step.Number("dolly", 0);
  if (!orbit && !dolly)
    throw InputError(step.Path(), "window-navigate needs \"orbit\" (degrees) or \"dolly\" "
                                  "(millimetres)");
  step.Finish();
  ORXFrmAuxWindow& window = session.CameraWindow(camera, step.PathOf("camera"));
  ORXViewer* pViewer = window.GetViewer();
  if (!pViewer) throw Error(step.Path() + " window-navigate: " + name + "'s window has no viewer");
  CheckNavigation(pViewer->GetMain3DViewpoint(), step);

  const ORXCameraState before = camera.State();
  const std::string how = OrbitAndDolly(*pViewer, orbit ? std::optional(degrees) : std::nullopt,
                                        dolly ? std::optional(millimetres) : std::nullopt,
                                        step.Path() + " window-navigate");
  if (camera.State() == before) {
    session.Report("window-navigate",
                   "navigated in " + name + "'s window (" + how + "): " + name + " did not change");
    return;
  }
  session.Report("window-navigate", "navigated in " + name + "'s window (" + how + "): " + name +
                                        " took the window's view, eye at " +
                                        DescribePoint(camera.State().origin) + ", target at " +
                                        DescribePoint(camera.State().target));
}

// {"step": "window-close", "camera": "Cam3"}: the host closes the camera's window.
void WindowClose(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  step.Finish();
  ORXSp<ORXICamWindow> spWindow = WindowExtension(camera, step.Path() + " window-close");
  const bool open = spWindow->IsWindowOpen() != 0;
  Request(step.Path() + " window-close", "closing " + name + "'s window",
          [&] { spWindow->CloseWindow(); });
  session.windows.erase(&camera);
  session.Report("window-close",
                 open ? "closed " + name + "'s window" : name + " had no window open");
}

// {"step": "rename", "camera": "Cam3", "name": "Door"}: the camera takes the new name, as the
// host's rename does; its window, if open, takes it as its title.
void Rename(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  const std::string newName = step.String("name");
  if (newName.empty()) throw InputError(step.PathOf("name"), "must not be empty");
  if (newName != name && session.scene.FindCamera(newName))
    throw InputError(step.PathOf("name"), "another camera is already named " + Quoted(newName));
  step.Finish();
  Request(step.Path() + " rename", "renaming " + name, [&] { camera.Rename(newName); });
  std::string what = "renamed " + name + " to " + Quoted(newName);
  auto it = session.windows.find(&camera);
  if (it != session.windows.end())
    what += "; its window is titled " + Quoted(it->second->GetTitle().ConvertToStdString());
  session.Report("rename", what);
}

} // namespace

void AddStepsWindow(StepTable& table) {
  table.emplace("window-open", WindowOpen);
  table.emplace("window-navigate", WindowNavigate);
  table.emplace("window-close", WindowClose);
  table.emplace("rename", Rename);
}

} // namespace orxcam
