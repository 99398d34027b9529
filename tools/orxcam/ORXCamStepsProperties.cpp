// The camera's property dialog as a person uses it: open it on a camera (its pages, titles,
// values and pictures), type in a field, turn a wheel, pick a radio or check button, navigate in
// the lens page's preview, then OK, Apply or Cancel.
#include "ORXCamFile.h"
#include "ORXCamSteps.h"

#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"
#include "ORXHost/ORXFrame/ORXHostWindows.h"

#include <cmath>
#include <cstdio>

namespace orxcam {

namespace {

// The names of the controls a set step reaches below the root (radio and check buttons, value
// fields: a control with a spinner named after it), in dialog order.
void SettableNames(ORXCommand* pRoot, std::vector<std::string>& names) {
  for (ORXCommand* pChild : pRoot->GetChildren()) {
    const std::string& name = pChild->GetName();
    if (dynamic_cast<ORXDlgRadioButton*>(pChild) || dynamic_cast<ORXDlgCheckButton*>(pChild) ||
        dynamic_cast<ORXDlgSpinner*>(pChild->FindChild(name + "Spinner")))
      names.push_back(name);
    SettableNames(pChild, names);
  }
}

// The dialog and all its parents are shown.
bool Shown(const ORXDialog* pDialog) {
  for (; pDialog; pDialog = pDialog->GetParentDialog())
    if (pDialog->GetVisibility() != ORXDlgShow) return false;
  return true;
}

ORXHostPropertyDialog& OpenDialog(Session& session, const std::string& kind) {
  if (!session.properties.IsOpen())
    throw InputError(session.stepPath,
                     kind + " needs the property dialog open (a properties step)");
  return session.properties;
}

std::string Checked(ORXCommand* pButton) {
  if (auto* pRadio = dynamic_cast<ORXDlgRadioButton*>(pButton))
    return pRadio->GetState() == ORXDlgChecked ? "on" : "off";
  if (auto* pCheck = dynamic_cast<ORXDlgCheckButton*>(pButton))
    return pCheck->GetState() == ORXDlgChecked ? "on" : "off";
  return "?";
}

// "name text" for each slider-spinner that is shown, in the order given.
std::string Values(ORXCommand* pPage, const std::vector<const char*>& wheels) {
  std::string text;
  for (const char* wheel : wheels) {
    auto* pSpinner =
        dynamic_cast<ORXDlgSpinner*>(FindControl(pPage, std::string(wheel) + "Spinner"));
    if (!pSpinner || !Shown(pSpinner)) continue;
    if (!text.empty()) text += ", ";
    text.append(wheel).append(" ").append(pSpinner->GetText());
  }
  return text;
}

// The page's controls as they stand.
std::string PageValues(const ORXHostPropertyDialog::Page& page) {
  ORXCommand* pPage = page.pPage;
  if (page.editor == "ORXCamLensPropertyEditor")
    return "conicalRadio " + Checked(FindControl(pPage, "conicalRadio")) + ", cylindricalRadio " +
           Checked(FindControl(pPage, "cylindricalRadio")) + ", " +
           Values(pPage, {"focalWheel", "zoomWheel"});
  if (page.editor == "ORXCamPositionPropertyEditor")
    return Values(pPage, {"xOriginWheel", "yOriginWheel", "zOriginWheel", "xTargetWheel",
                          "yTargetWheel", "zTargetWheel"}) +
           ", updateFromViewBut " + Checked(FindControl(pPage, "updateFromViewBut"));
  return "a page of the host";
}

// Six significant digits, as the camera's lens is reported.
std::string Short(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", value);
  return text;
}

// One format call: GCC 12 at -O3 takes a chain of + for an overflow (a false
// -Wstringop-overflow, an error in the Release build).
std::string Direction(const ORXMathDirection& d) {
  char text[96];
  std::snprintf(text, sizeof text, "(%.6g, %.6g, %.6g)", d.x, d.y, d.z);
  return text;
}

// All that the pages edit or give back on Cancel.
std::string CameraText(ORXHostCamera& camera) {
  const ORXCameraState& s = camera.State();
  return camera.GetObjectName() + (s.projection == 0 ? " conical" : " cylindrical") +
         ", view angle " + Short(s.viewAngle) + "\xC2\xB0, zoom " + Short(s.zoom) +
         ", focus distance " + Short(s.focusDistance) + ", eye " + DescribePoint(s.origin) +
         ", target " + DescribePoint(s.target) + ", sight " + Direction(s.sight) + ", up " +
         Direction(s.up) + (s.moveUpdate ? ", updated from views" : "");
}

// The camera the dialog was opened on.
ORXHostCamera& EditedCamera(Session& session) {
  for (const ORXSp<ORXHostCamera>& spCamera : session.scene.CameraList())
    if (spCamera.get() == session.pPropertiesCamera) return *spCamera;
  throw Error(session.stepPath + ": the edited camera is gone");
}

// The page picture's name: the output's stem, "-", the page's short name, its extension.
std::string PagePicture(const std::string& output, const std::string& page) {
  std::filesystem::path path(output);
  std::string name = path.stem().string();
  name.append("-").append(page).append(path.extension().string());
  return (path.parent_path() / name).string();
}

// {"step": "properties", "camera": "Cam1", "output": "props.png"}: selects the camera and opens
// the property dialog on it; prints the editor list, each page's title and values, and writes
// each of the camera's pages as props-lens.png and props-position.png.
void Properties(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  const std::string output = session.OutputPath(step, ".png");
  step.Finish();
  if (session.properties.IsOpen())
    throw InputError(step.Path(), "the property dialog is open already (ok, apply or cancel it)");
  session.scene.Select({&camera});
  if (const std::string why = session.properties.Open(); !why.empty())
    throw Error(step.Path() + " properties: " + why);
  session.pPropertiesCamera = &camera;
  session.Report("properties",
                 "opened on " + name + ": editors " + Join(session.properties.GetEditorList()));
  for (const ORXHostPropertyDialog::Page& page : session.properties.GetPages()) {
    session.Report("properties", "page \"" + page.title.ConvertToStdString() + "\" (" +
                                     page.editor + "): " + PageValues(page));
    if (!page.spEditor) continue;
    const std::string shortName = page.editor == "ORXCamLensPropertyEditor" ? "lens" : "position";
    const std::string picture = PagePicture(output, shortName);
    // The host's writer names the file it was given: the one waiting beside the picture.
    const std::string waiting = OutputBatch::Reserve(picture);
    if (std::string error = ORXHostDialog::WritePicture(*page.pPage, waiting); !error.empty()) {
      if (const std::size_t at = error.find(waiting); at != std::string::npos)
        error.replace(at, waiting.size(), picture);
      throw Error(error);
    }
    session.Report("properties", "wrote the " + shortName + " page to " + picture);
  }
}

// {"step": "set", "field": "focalWheel", "value": "35"} types in the field's spinner;
// {"step": "set", "field": "xOriginWheel", "path": [60, 90]} turns its wheel with the pointer;
// {"step": "set", "field": "focalWheel", "arrow": "up"} clicks its spinner's up (or down) arrow;
// {"step": "set", "field": "cylindricalRadio"} clicks a radio or check button.
void Set(Session& session, Fields& step) {
  const std::string field = step.String("field");
  const bool typed = step.Has("value"), dragged = step.Has("path"), stepped = step.Has("arrow");
  const int arrow = step.Choice("arrow", {{"up", 1}, {"down", -1}}, 1);
  const std::string value = step.String("value", "");
  std::vector<float> path;
  const nlohmann::json& points = step.Array("path");
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (!points[i].is_number() || !(std::abs(points[i].get<double>()) <= 1e5))
      throw InputError(step.PathOf("path") + "[" + std::to_string(i) + "]",
                       "must be a pointer x in the wheel's pixels, at most 100000 in magnitude, "
                       "got " +
                           Describe(points[i]));
    path.push_back(points[i].get<float>());
  }
  step.Finish();
  if (typed + dragged + stepped > 1)
    throw InputError(step.Path(), "set takes one of \"value\", \"path\" and \"arrow\"");
  ORXHostPropertyDialog& dialog = OpenDialog(session, "set");
  ORXCommand* pControl = nullptr;
  for (const ORXHostPropertyDialog::Page& page : dialog.GetPages())
    if (!pControl) pControl = FindControl(page.pPage, field);
  auto* pRadio = dynamic_cast<ORXDlgRadioButton*>(pControl);
  auto* pCheck = dynamic_cast<ORXDlgCheckButton*>(pControl);
  auto* pSpinner = dynamic_cast<ORXDlgSpinner*>(FindControl(pControl, field + "Spinner"));
  auto* pViewer = dynamic_cast<ORX2DViewer*>(FindControl(pControl, "wheelViewer"));
  if (!pRadio && !pCheck && !pSpinner) {
    std::vector<std::string> names;
    for (const ORXHostPropertyDialog::Page& page : dialog.GetPages())
      if (page.pPage) SettableNames(page.pPage, names);
    throw InputError(step.PathOf("field"),
                     "no radio button, check button or value field named \"" + field +
                         "\" on the open pages (fields: " + Join(names) + ")");
  }
  bool done = false;
  std::string what;
  if (pRadio || pCheck) {
    if (typed || dragged || stepped)
      throw InputError(step.PathOf(typed     ? "value"
                                   : dragged ? "path"
                                             : "arrow"),
                       "\"" + field + "\" is a button: it is clicked, without value or path");
    done = pRadio ? ORXHostDialog::Click(*pRadio) : ORXHostDialog::Click(*pCheck);
    what = "clicked " + field + " (now " + Checked(pControl) + ")";
  } else if (dragged) {
    if (path.size() < 2) throw InputError(step.PathOf("path"), "needs at least two pointer x");
    done = pViewer && ORXHostDialog::Drag(*pViewer, path);
    what = "turned " + field + "'s wheel from x " + NumberText(path.front()) + " to x " +
           NumberText(path.back()) + " (the field shows " + pSpinner->GetText() + ")";
  } else if (stepped) {
    done = ORXHostDialog::PressArrow(*pSpinner, arrow);
    what = "pressed " + field + "'s " + (arrow > 0 ? "up" : "down") + " arrow (the field shows " +
           pSpinner->GetText() + ")";
  } else {
    if (!typed)
      throw InputError(step.Path(), "set needs \"value\" (typed in the field) or \"path\" (its "
                                    "wheel turned)");
    done = ORXHostDialog::Type(*pSpinner, value);
    if (!done && !ORXHostDialog::IsUsable(*pSpinner))
      throw InputError(step.PathOf("field"), "\"" + field + "\" cannot be used (insensitive)");
    if (!done) throw InputError(step.PathOf("value"), "must be a number, got \"" + value + "\"");
    what = "typed " + value + " in " + field + " (the field shows " + pSpinner->GetText() + ")";
  }
  if (!done && (pRadio || pCheck || dragged || stepped))
    what += ": it cannot be used (insensitive)";
  session.Report("set", what + ": " + CameraText(EditedCamera(session)));
}

// {"step": "navigate-preview", "orbit": 40, "dolly": 500}: navigates in the lens page's preview as
// window-navigate does in a window; the camera follows.
void NavigatePreview(Session& session, Fields& step) {
  const bool orbit = step.Has("orbit"), dolly = step.Has("dolly");
  const double degrees = step.Number("orbit", 0);
  const double millimetres = step.Number("dolly", 0);
  step.Finish();
  if (!orbit && !dolly)
    throw InputError(step.Path(), "navigate-preview needs \"orbit\" (degrees) or \"dolly\" "
                                  "(millimetres)");
  ORXHostPropertyDialog& dialog = OpenDialog(session, "navigate-preview");
  const ORXHostPropertyDialog::Page* pPage = dialog.FindPage("ORXCamLensPropertyEditor");
  auto* pPreview =
      dynamic_cast<ORXNavigation3DViewer*>(pPage ? FindControl(pPage->pPage, "viewer") : nullptr);
  if (!pPreview || !pPreview->GetViewer())
    throw Error(step.Path() + " navigate-preview: the dialog has no lens page with a preview");
  CheckNavigation(pPreview->GetViewer()->GetMain3DViewpoint(), step);
  if (orbit && !ORXHostWindows::Orbit(*pPreview->GetViewer(), degrees))
    throw Error(step.Path() + " navigate-preview: the orbit was aborted by a null handle");
  if (dolly && !ORXHostWindows::Dolly(*pPreview->GetViewer(), millimetres))
    throw Error(step.Path() + " navigate-preview: the dolly was aborted by a null handle");
  session.Report("navigate-preview",
                 "navigated in the preview: " + CameraText(EditedCamera(session)));
}

// {"step": "ok"}, {"step": "apply"}, {"step": "cancel"}: the dialog's buttons.
void Button(Session& session, Fields& step, const std::string& kind,
            bool (ORXHostPropertyDialog::*press)()) {
  step.Finish();
  ORXHostPropertyDialog& dialog = OpenDialog(session, kind);
  ORXHostCamera& camera = EditedCamera(session);
  if (!(dialog.*press)()) throw Error(step.Path() + " " + kind + ": aborted by a null handle");
  session.Report(kind, std::string(dialog.IsOpen() ? "the dialog stays open: " : "closed: ") +
                           CameraText(camera));
}

} // namespace

void AddStepsProperties(StepTable& table) {
  table.emplace("properties", Properties);
  table.emplace("set", Set);
  table.emplace("navigate-preview", NavigatePreview);
  table.emplace("ok",
                [](Session& s, Fields& f) { Button(s, f, "ok", &ORXHostPropertyDialog::Ok); });
  table.emplace(
      "apply", [](Session& s, Fields& f) { Button(s, f, "apply", &ORXHostPropertyDialog::Apply); });
  table.emplace("cancel", [](Session& s, Fields& f) {
    Button(s, f, "cancel", &ORXHostPropertyDialog::Cancel);
  });
}

} // namespace orxcam
