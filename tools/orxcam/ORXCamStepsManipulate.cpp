// Direct manipulation: drag a camera's origin or target handle in the main viewer, move a camera
// with the 3D compass, drop the compass on a camera, and walk the undo list, each as the host's
// manipulator, compass and undo service do it. The handles and the compass show in the pictures
// that follow.
#include "ORXCamSteps.h"

#include "ORXCameraModel/ORXICamViewerServices.h"
#include "ORXHost/ORXManipulation/ORXHostManipulation.h"
#include "ORXHost/ORXUndo/ORXHostUndo.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace orxcam {

namespace {

bool IsSelected(ORXHostScene& scene, ORXHostCamera& camera) {
  for (ORXBaseUnknown* pLeaf : SelectedLeaves(scene))
    if (pLeaf && pLeaf->GetComponent() == static_cast<ORXComponent*>(&camera)) return true;
  return false;
}

// The main viewer's environment looks through the camera, or the viewer shows the camera's view
// (after an edit): either way the camera is not seen.
bool IsLookedThrough(ORXHostScene& scene, ORXHostCamera& camera) {
  if (IsActive(scene, camera)) return true;
  ORXSp<ORXICamViewerServices> spServices = ORXQuery<ORXICamViewerServices>(ObjectOf(camera));
  return spServices && (spServices->GetSynchronizationStatus(&scene.Viewer()) &
                        ORXICamViewerServices::PLACEMENT_SYNCHRONIZED);
}

// Where a camera stands: its points and directions, and its own placement in mode 1.
struct Placed {
  ORXMathPoint origin, target;
  ORXMathDirection sight, up;
  std::optional<ORXMathTransformation> placement;
  bool operator==(const Placed&) const = default;
};

std::vector<Placed> Placements(ORXHostScene& scene) {
  std::vector<Placed> all;
  for (const ORXSp<ORXHostCamera>& sp : scene.CameraList()) {
    const ORXCameraState& s = sp->State();
    all.push_back({s.origin, s.target, s.sight, s.up, sp->GetExplicitAbsPosition()});
  }
  return all;
}

std::vector<std::string> Moved(ORXHostScene& scene, const std::vector<Placed>& before) {
  std::vector<std::string> names;
  const std::vector<Placed> after = Placements(scene);
  for (std::size_t i = 0; i < after.size() && i < before.size(); ++i)
    if (!(after[i] == before[i])) names.push_back(scene.CameraList()[i]->GetObjectName());
  return names;
}

// A required field that is one of the words.
int RequiredChoice(Fields& step, const std::string& key,
                   const std::vector<std::pair<std::string, int>>& words) {
  if (!step.Has(key)) throw InputError(step.PathOf(key), "missing");
  return step.Choice(key, words, 0);
}

// "path": [[x, y], ...]: at least two pixels of the main viewer.
std::vector<ORXMathPoint2Df> ReadPath(Session& session, Fields& step) {
  const std::string path = step.PathOf("path");
  if (!step.Has("path")) throw InputError(path, "missing");
  const nlohmann::json& points = step.Array("path");
  if (points.size() < 2)
    throw InputError(path, "must hold at least 2 pixels [x, y] (where the drag starts and where "
                           "it ends), got " +
                               std::to_string(points.size()));
  float width = 0, height = 0;
  session.scene.Viewer().GetGraphicSize(width, height);
  const double size[2] = {width, height};
  std::vector<ORXMathPoint2Df> pixels;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string where = Index(path, i);
    const nlohmann::json& p = points[i];
    if (!p.is_array() || p.size() != 2)
      throw InputError(where, "must be a pixel [x, y] of the main viewer, got " + Describe(p));
    double c[2];
    for (std::size_t k = 0; k < 2; ++k) {
      if (!p[k].is_number())
        throw InputError(Index(where, k), "must be a number, got " + Describe(p[k]));
      c[k] = p[k].get<double>();
      if (!std::isfinite(c[k]) || c[k] < 0 || c[k] > size[k])
        throw InputError(Index(where, k), std::string("must be a pixel ") +
                                              (k == 0 ? "column" : "row") + " of the " +
                                              Format(width) + "x" + Format(height) +
                                              " main viewer, from 0 to " + Format(size[k]) +
                                              ", got " + Describe(p[k]));
    }
    pixels.push_back({static_cast<float>(c[0]), static_cast<float>(c[1])});
  }
  return pixels;
}

const std::vector<std::pair<std::string, int>> kPoints = {{"origin", 0}, {"target", 1}};
// The sub-handle of a point handle that each constraint drags.
const std::vector<std::pair<std::string, int>> kConstraints = {
    {"plane", ORX3DVisuHandle::PLANE_TRANSLATION},
    {"axis", ORX3DVisuHandle::AXIS_TRANSLATION},
    {"rotation", ORX3DVisuHandle::POINT_ROTATION}};

ORX3DVisuHandle* SubHandle(ORX3DVisuHandle* pPoint, int style) {
  const char* name = style == ORX3DVisuHandle::PLANE_TRANSLATION  ? "planeTranslationHandle"
                     : style == ORX3DVisuHandle::AXIS_TRANSLATION ? "axisTranslationHandle"
                                                                  : "pointRotationHandle";
  return pPoint ? dynamic_cast<ORX3DVisuHandle*>(pPoint->FindChild(name)) : nullptr;
}

// {"step": "drag", "camera": "Cam1", "handle": "target", "path": [[x, y], ...],
//  "constrain": "plane"}: the user grabs the camera's target (or origin) handle in the main viewer
// and drags it along the path, in the screen plane through the point (the square), along the
// line of sight (the stem) or turning about the other point (the cross). A camera outside the
// selection is selected first, as a click on it would; the handles stay for the steps that
// follow.
void Drag(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  const bool origin = RequiredChoice(step, "handle", kPoints) == 0;
  const std::vector<ORXMathPoint2Df> path = ReadPath(session, step);
  const int style = step.Choice("constrain", kConstraints, ORX3DVisuHandle::PLANE_TRANSLATION);
  step.Finish();

  if (!IsSelected(session.scene, camera)) {
    nlohmann::json selection = {{"cameras", {name}}};
    Fields select(selection, step.Path());
    Steps().at("select")(session, select);
  }
  if (!session.handles.Take(camera)) {
    session.Report("drag", name + " gets no handles from the module (it is hidden, active "
                                  "or not free to change): nothing was dragged");
    return;
  }
  const char* point = origin ? "origin" : "target";
  ORX3DVisuHandle* pSub =
      SubHandle(session.handles.Point(origin ? "originHandle" : "targetHandle"), style);
  if (!pSub)
    throw Error(step.Path() + " drag: the module gave " + name + "'s " + point +
                " handle no sub-handle of style " + std::to_string(style));

  const ORXCameraState before = camera.State();
  if (!ORXHostManipulation::Drag(pSub, session.scene.Viewer(), path))
    throw Error(step.Path() + " drag: dragging " + name + "'s " + point +
                " was aborted by a null handle");
  const ORXCameraState& after = camera.State();
  const std::string steps =
      std::to_string(path.size() - 1) + (path.size() == 2 ? " step" : " steps");
  if (after.origin == before.origin && after.target == before.target) {
    std::string why;
    if (!origin && after.mode == 1)
      why = " (it is placed by its placement, mode 1: its target springs back)";
    session.Report("drag", "dragged " + name + "'s " + point + " in " + steps +
                               ": the camera did not move" + why);
    return;
  }
  session.Report("drag", "dragged " + name + "'s " + point + " from " +
                             DescribePoint(origin ? before.origin : before.target) + " to " +
                             DescribePoint(origin ? after.origin : after.target) + " in " + steps);
}

// {"step": "compass-move", "camera": "Cam2", "translation": [x, y, z],
//  "rotation": {"axis": [x, y, z], "degrees": d}}: the user drags the camera with the 3D compass,
// turning it about its origin and then shifting it. The host's compass hands the module the whole
// movement since the start at each of ten steps, as a drag does. The compass is left where the
// move took it.
void CompassMove(Session& session, Fields& step) {
  constexpr int kSteps = 10;
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  const bool translated = step.Has("translation");
  const ORXMathVector translation = step.Vector("translation", ORXMathVector{});
  ORXMathDirection axis = ORXMathK;
  double degrees = 0;
  const bool rotated = step.Has("rotation");
  if (rotated) {
    Fields rotation = step.Object("rotation");
    axis = rotation.Vector("axis");
    if (axis.SquareNorm() == 0) throw InputError(rotation.PathOf("axis"), "must not be zero");
    if (!rotation.Has("degrees")) throw InputError(rotation.PathOf("degrees"), "missing");
    degrees = rotation.Number("degrees", 0);
    rotation.Finish();
  }
  if (!translated && !rotated)
    throw InputError(step.PathOf("translation"), "missing (a move needs a translation, a "
                                                 "rotation or both)");
  step.Finish();

  const ORXCameraState before = camera.State();
  std::vector<ORXMathTransformation> movement;
  for (int k = 1; k <= kSteps; ++k) {
    const double f = static_cast<double>(k) / kSteps;
    movement.push_back(
        ORXMathTransformation::Translation(translation * f) *
        ORXMathTransformation::Rotation(before.origin, axis, degrees * f * ORXDegreeToRadian));
  }

  // The compass takes the camera over: the handles of a drag go and come back after the move.
  const bool heldHandles = session.handles.Camera() == &camera;
  if (heldHandles) session.handles.Release();
  ORXSp<ORXHostCompass> spCompass = ORXMake<ORXHostCompass>();
  spCompass->SetCompassAxis(session.compass.value_or(ORXMathAxis{}));
  const HRESULT hr = spCompass->Move(ObjectOf(camera), movement);
  if (hr == E_NOINTERFACE) {
    session.Report("compass-move", "the module does not let " + name +
                                       " be moved with the compass (it is active, "
                                       "read-only or not drawn)");
    return;
  }
  if (FAILED(hr)) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<unsigned>(hr));
    throw Error(step.Path() + " compass-move: moving " + name + " failed (" + code + ")");
  }
  // The compass stood where the object put it when the move was prepared, and went along.
  session.compass = movement.back() * spCompass->GetCompassAxis();

  const ORXCameraState& after = camera.State();
  if (after.origin == before.origin && after.target == before.target && after.up == before.up) {
    session.Report(
        "compass-move",
        name + " did not move" +
            (after.mode == 1
                 ? " (it is placed by its placement, mode 1: the compass does not move it)"
                 : ""));
  } else {
    // The module moves the camera's placement and leaves the news to the host.
    session.NotifyChanged(camera, ORXIMovable::IID);
    session.Report("compass-move",
                   "moved " + name + " with the compass in " + std::to_string(kSteps) +
                       " steps: origin " + DescribePoint(before.origin) + " to " +
                       DescribePoint(after.origin) + ", target " + DescribePoint(before.target) +
                       " to " + DescribePoint(after.target));
  }
  if (heldHandles) session.handles.Take(camera);
}

// {"step": "snap", "camera": "Cam1", "at": [x, y, z]}: the user drops the compass on the camera at
// that point; the camera settles it on its origin, the middle of its sight line or its target,
// or leaves it to the host (which keeps it at the drop point).
void Snap(Session& session, Fields& step) {
  const std::string name = step.String("camera");
  ORXHostCamera& camera = session.Camera(name, step.PathOf("camera"));
  const ORXMathPoint at = step.Vector("at");
  step.Finish();

  ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(
      std::vector<ORXBaseUnknown*>{ObjectOf(session.scene.Cameras()), ObjectOf(camera)});
  ORXSp<ORXHostCompass> spCompass = ORXMake<ORXHostCompass>();
  const ORXHostCompass::SnapResult result =
      spCompass->Snap(static_cast<ORXComponent*>(spPath.get()), at);
  session.compass = result.axis;
  const ORXMathPoint& o = result.axis.origin;
  if (result.answer != 0) {
    session.Report("snap", "the compass was left to the host at " + DescribePoint(o));
    return;
  }
  const ORXCameraState& state = camera.State();
  const double tolerance = 1e-6 * (1 + state.origin.Norm() + state.target.Norm());
  const std::pair<const char*, ORXMathPoint> places[] = {
      {"origin", state.origin},
      {"midpoint", (state.origin + state.target) * 0.5},
      {"target", state.target}};
  for (const auto& [place, p] : places)
    if (o.DistanceTo(p) <= tolerance) {
      session.Report("snap", std::string("the compass settled on ") + name + "'s " + place +
                                 " at " + DescribePoint(o));
      return;
    }
  session.Report("snap", name + " placed the compass at " + DescribePoint(o));
}

// {"step": "undo"} and {"step": "redo"}: the application's undo and redo, as the toolbar's
// buttons do them; each names the requests it undid or redid and the cameras that moved.
void UndoRedo(Session& session, bool undo) {
  const char* kind = undo ? "undo" : "redo";
  ORXHostUndo& service = ORXHostUndo::Get();
  const std::vector<std::string> list = undo ? service.Titles() : service.RedoTitles();
  const std::vector<Placed> before = Placements(session.scene);
  if (!(undo ? service.Undo() : service.Redo())) {
    session.Report(kind, undo ? "nothing to undo" : "nothing to redo");
    return;
  }
  // What left the list: the newest requests of the undo list, the oldest of the redo list.
  const std::vector<std::string> now = undo ? service.Titles() : service.RedoTitles();
  std::vector<std::string> done;
  if (undo)
    done.assign(list.begin() + static_cast<std::ptrdiff_t>(now.size()), list.end());
  else
    done.assign(list.begin(), list.end() - static_cast<std::ptrdiff_t>(now.size()));
  std::vector<std::string> quoted;
  for (const std::string& title : done)
    quoted.push_back("\"" + title + "\"");
  session.Report(kind, std::string(undo ? "undid " : "redid ") + Join(quoted) +
                           "; cameras moved: " + Join(Moved(session.scene, before)));
}

void Undo(Session& session, Fields&) { UndoRedo(session, true); }
void Redo(Session& session, Fields&) { UndoRedo(session, false); }

// {"step": "undo-stack"}: the titles of the undo list, oldest first, then of the redo list, the
// next to redo first.
void UndoStack(Session& session, Fields&) {
  const ORXHostUndo& service = ORXHostUndo::Get();
  const std::vector<std::string> undo = service.Titles(), redo = service.RedoTitles();
  if (undo.empty() && redo.empty()) {
    session.Report("undo-stack", "nothing to undo or redo");
    return;
  }
  session.Report("undo-stack", std::to_string(undo.size()) + " to undo (oldest first), " +
                                   std::to_string(redo.size()) + " to redo:");
  for (const std::string& title : undo)
    session.out << "    undo  " << Printable(title) << '\n';
  for (const std::string& title : redo)
    session.out << "    redo  " << Printable(title) << '\n';
}

} // namespace

bool HeldHandles::Take(ORXHostCamera& camera) {
  if (_pCamera == &camera) return true;
  Release();
  ORXSp<ORXISelectMove3D> spMove = ORXQuery<ORXISelectMove3D>(ObjectOf(camera));
  if (!spMove) return false;
  ORXSp<ORXHostCompass> spCompass = ORXMake<ORXHostCompass>();
  HRESULT hr = E_FAIL;
  const bool completed = ORXHostFrame::Get().Call(
      [&] { hr = spMove->PrepareMove(static_cast<ORXComponent*>(spCompass.get())); });
  if (!completed || FAILED(hr) || spCompass->GetCustomHandles().empty()) {
    spCompass->End();
    ORXHostFrame::Get().Call([&] {
      spMove->ReleaseMove();
      spMove.reset();
    });
    if (!completed)
      throw Error("making the handles of " + camera.GetObjectName() +
                  " was aborted by a null handle");
    return false;
  }
  _pCamera = &camera;
  _spMove = spMove;
  _spCompass = spCompass;
  return true;
}

ORX3DVisuHandle* HeldHandles::Point(const char* name) const {
  if (!_spCompass || _spCompass->GetCustomHandles().empty()) return nullptr;
  auto* pHandle = dynamic_cast<ORXCommand*>(_spCompass->GetCustomHandles().front()->GetComponent());
  return pHandle ? dynamic_cast<ORX3DVisuHandle*>(pHandle->FindChild(name)) : nullptr;
}

void HeldHandles::ReleaseUnlessShown(ORXHostScene& scene) {
  if (!_pCamera) return;
  if (IsSelected(scene, *_pCamera) && _pCamera->GetShow() != ORXNoShowAttr &&
      !IsLookedThrough(scene, *_pCamera))
    return;
  Release();
}

void HeldHandles::Release() {
  if (!_pCamera) return;
  // The compass lets the camera handle go first, then the camera gives it up.
  _spCompass->End();
  ORXHostFrame::Get().Call([&] {
    _spMove->ReleaseMove();
    _spMove.reset();
  });
  _spCompass.reset();
  _pCamera = nullptr;
}

void AddStepsManipulate(StepTable& table) {
  table.emplace("drag", Drag);
  table.emplace("compass-move", CompassMove);
  table.emplace("snap", Snap);
  table.emplace("undo", Undo);
  table.emplace("redo", Redo);
  table.emplace("undo-stack", UndoStack);
}

} // namespace orxcam
