#include "ORXCamScene.h"
#include "ORXCamFile.h"
#include "ORXCamJson.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace orxcam {

namespace {

// Millimetres; the product stands on z = 0. Cam1 (perspective) is selected and shows its full
// symbol, Cam2 (parallel) and Cam3 (perspective) their pyramids; the session then selects the
// parallel camera, then all three; opens Cam3's contextual menu among the three selected, makes
// Cam3 alone the active camera (its symbol goes, the main viewer looks through it), hides Cam2,
// fails to hide Cam3, locks Cam1, prints the tree and Cam1's menu and draws the view through Cam3;
// makes Cam3 no longer active (the viewer gets its own view back), so that the summary's pixels
// hold for what follows: drags Cam1's target (starting on its handle, at the target's pixel, which
// the summary prints) and draws it, prints the undo list, undoes the drag and draws that; shows
// Cam2 again, moves it with the compass and draws it; opens Cam3's window, draws it, turns the
// view in it by 40 degrees (which moves Cam3) and draws the window and the main viewer, closes it
// and makes Cam3 active again; then edits Cam1 as a double-click does, which synchronises the
// main viewer with Cam1 while Cam3 stays active, and draws what the viewer shows then; last, it
// shows a slider-spinner at value 0 and after a drag of its wheel.
const char* const kDefaultScene = R"({
  "viewer": {
    "width": 800,
    "height": 600,
    "viewpoint": {
      "origin": [-1900, -8200, 4300],
      "target": [250, 0, 450],
      "up": [0, 0, 1],
      "viewAngle": 20,
      "projection": "perspective"
    }
  },
  "boxes": [
    {"min": [-700, -450, 0], "max": [700, 450, 80]},
    {"min": [-500, -300, 80], "max": [-100, 100, 480]},
    {"min": [150, -200, 80], "max": [450, 100, 880]}
  ],
  "cameras": [
    {"name": "Cam1", "origin": [-2400, -2900, 1300], "target": [-100, 0, 400], "up": [0, 0, 1],
     "viewAngle": 12, "projection": "perspective", "zoom": 1, "selected": true},
    {"name": "Cam2", "origin": [2700, -1900, 1000], "target": [300, 0, 450], "up": [0, 0, 1],
     "viewAngle": 15, "projection": "parallel", "zoom": 1, "selected": false},
    {"name": "Cam3", "origin": [400, 2900, 1700], "target": [0, 0, 400], "up": [0, 0, 1],
     "viewAngle": 18, "projection": "perspective", "zoom": 1, "selected": false}
  ],
  "session": [
    {"step": "select", "cameras": ["Cam2"]},
    {"step": "render", "output": "session-cam2-selected.png"},
    {"step": "select", "cameras": ["Cam1", "Cam2", "Cam3"]},
    {"step": "render", "output": "session-all-selected.png"},
    {"step": "dump-reps", "output": "session-all-selected-reps.json"},
    {"step": "menu", "camera": "Cam3"},
    {"step": "select", "cameras": ["Cam3"]},
    {"step": "command", "name": "ORXCamToggleActiveModeCmd"},
    {"step": "hide", "camera": "Cam2"},
    {"step": "hide", "camera": "Cam3"},
    {"step": "select", "cameras": ["Cam1"]},
    {"step": "command", "name": "ORXCamToggleLockedCmd"},
    {"step": "tree"},
    {"step": "menu", "camera": "Cam1"},
    {"step": "render", "output": "session-cam3-active-cam2-hidden.png"},
    {"step": "select", "cameras": ["Cam3"]},
    {"step": "command", "name": "ORXCamToggleActiveModeCmd"},
    {"step": "select", "cameras": ["Cam1"]},
    {"step": "drag", "camera": "Cam1", "handle": "target",
     "path": [[370, 307], [385, 296], [400, 285], [415, 275], [430, 266]]},
    {"step": "render", "output": "session-drag-cam1-target.png"},
    {"step": "undo-stack"},
    {"step": "undo"},
    {"step": "render", "output": "session-drag-undone.png"},
    {"step": "show", "camera": "Cam2"},
    {"step": "compass-move", "camera": "Cam2", "translation": [-600, 400, 500],
     "rotation": {"axis": [0, 0, 1], "degrees": 25}},
    {"step": "render", "output": "session-compass-cam2.png"},
    {"step": "select", "cameras": ["Cam3"]},
    {"step": "window-open", "camera": "Cam3"},
    {"step": "render", "window": "Cam3", "output": "session-window-cam3.png"},
    {"step": "window-navigate", "camera": "Cam3", "orbit": 40},
    {"step": "render", "window": "Cam3", "output": "session-window-cam3-navigated.png"},
    {"step": "render", "output": "session-window-cam3-main.png"},
    {"step": "window-close", "camera": "Cam3"},
    {"step": "command", "name": "ORXCamToggleActiveModeCmd"},
    {"step": "edit", "camera": "Cam1"},
    {"step": "render", "output": "session-synchronised-cam1.png"},
    {"step": "wheel", "output": "session-wheel-value-0.png"},
    {"step": "wheel", "output": "session-wheel-after-drag.png", "path": [63, 73, 83, 93]},
    {"step": "properties", "camera": "Cam1", "output": "session-properties-cam1.png"},
    {"step": "set", "field": "focalWheel", "value": "35"},
    {"step": "set", "field": "xOriginWheel", "path": [63, 73, 83]},
    {"step": "cancel"},
    {"step": "properties", "camera": "Cam2", "output": "session-properties-cam2.png"},
    {"step": "set", "field": "conicalRadio"},
    {"step": "apply"},
    {"step": "ok"}
  ]
}
)";

const std::vector<std::pair<std::string, int>> kCameraProjections = {{"perspective", 0},
                                                                     {"parallel", 1}};

// Up must give a direction across the line of sight; the message says when the default was used.
void CheckUp(Fields& f, const ORXMathPoint& origin, const ORXMathPoint& target,
             const ORXMathDirection& up) {
  // Closer than that, the squares of their distance underflow and the sight is lost on the way.
  if (!(origin.DistanceTo(target) >= kMinTargetDistance))
    throw InputError(f.PathOf("target"),
                     "must be at least " + Format(kMinTargetDistance) + " mm from origin");
  const ORXMathDirection sight = (target - origin).Normalized();
  if (up.Norm() != 0 && up.Normalized().Cross(sight).Norm() >= 1e-9) return;
  if (!f.Has("up"))
    throw InputError(f.PathOf("up"), "not given, so the default [0, 0, 1] was used, and it is "
                                     "along the line of sight (origin to target): give an up "
                                     "across it");
  throw InputError(f.PathOf("up"),
                   "must not be zero or along the line of sight (origin to target)");
}

CameraDesc ParseCamera(const nlohmann::json& value, const std::string& path) {
  Fields f(value, path);
  CameraDesc c;
  c.name = f.String("name");
  if (c.name.empty()) throw InputError(f.PathOf("name"), "must not be empty");
  c.origin = f.Vector("origin");
  c.target = f.Vector("target");
  c.up = f.Vector("up", c.up);
  CheckUp(f, c.origin, c.target, c.up);
  c.viewAngle = f.NumberBetween("viewAngle", c.viewAngle, kMinViewAngle, kMaxViewAngle, "degrees");
  c.projection = f.Choice("projection", kCameraProjections, c.projection);
  c.zoom = f.NumberBetween("zoom", c.zoom, kMinZoom, kMaxZoom, "times");
  c.selected = f.Bool("selected", c.selected);
  c.active = f.Bool("active", c.active);
  const double mode = f.Number("mode", c.mode);
  if (mode != 0 && mode != 1)
    throw InputError(f.PathOf("mode"), "must be 0 (placed by origin, target and up) or 1 (placed "
                                       "by its placement), got " +
                                           f.Given("mode"));
  c.mode = static_cast<int>(mode);
  f.Finish();
  return c;
}

ViewpointDesc ParseViewpoint(const nlohmann::json& value, const std::string& path) {
  Fields f(value, path);
  ViewpointDesc v;
  v.origin = f.Vector("origin");
  v.target = f.Vector("target");
  v.up = f.Vector("up", v.up);
  CheckUp(f, v.origin, v.target, v.up);
  v.viewAngle = f.NumberBetween("viewAngle", v.viewAngle, kMinViewAngle, kMaxViewAngle, "degrees");
  v.parallel = f.Choice("projection", kCameraProjections, 0) == 1;
  v.zoom = f.NumberBetween("zoom", v.zoom, kMinZoom, kMaxZoom, "times");
  f.Finish();
  return v;
}

ORXBox ParseBox(const nlohmann::json& value, const std::string& path) {
  Fields f(value, path);
  ORXBox box{f.Vector("min"), f.Vector("max")};
  if (box.max.x < box.min.x || box.max.y < box.min.y || box.max.z < box.min.z)
    throw InputError(f.PathOf("max"), "must not be below min on any axis");
  f.Finish();
  return box;
}

} // namespace

const char* DefaultSceneText() { return kDefaultScene; }

SceneDesc ParseScene(const nlohmann::json& value) {
  Fields f(value, "");
  SceneDesc scene;
  if (f.Has("viewer")) {
    Fields viewer(value["viewer"], "viewer");
    scene.width = viewer.Integer("width", scene.width, 16, 8192, "pixels");
    scene.height = viewer.Integer("height", scene.height, 16, 8192, "pixels");
    if (viewer.Has("viewpoint"))
      scene.viewpoint = ParseViewpoint(value["viewer"]["viewpoint"], viewer.PathOf("viewpoint"));
    viewer.Finish();
  }
  const nlohmann::json& boxes = f.Array("boxes");
  for (std::size_t i = 0; i < boxes.size(); ++i)
    scene.boxes.push_back(ParseBox(boxes[i], Index("boxes", i)));

  const nlohmann::json& cameras = f.Array("cameras");
  std::set<std::string> names;
  std::string farOut; // the first coordinate of a camera beyond the range where symbols keep shape
  std::string active; // the camera looked through, when one is
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    const std::string path = Index("cameras", i);
    scene.cameras.push_back(ParseCamera(cameras[i], path));
    const CameraDesc& c = scene.cameras.back();
    if (!names.insert(c.name).second)
      throw InputError(path + ".name", "another camera is already named \"" + c.name + "\"");
    if (c.active && !active.empty())
      throw InputError(path + ".active", "only one camera can be active, and " + active + " is");
    if (c.active) active = c.name;
    for (const auto& [field, point] :
         {std::pair{"origin", c.origin}, std::pair{"target", c.target}})
      for (int axis = 0; axis < 3 && farOut.empty(); ++axis) {
        const double v = axis == 0 ? point.x : axis == 1 ? point.y : point.z;
        if (std::abs(v) > kShapeKeepingCoordinate)
          farOut = Index(path + "." + field, static_cast<std::size_t>(axis)) + ": " + Format(v);
      }
  }
  if (!farOut.empty())
    scene.warnings.push_back(farOut + " mm: beyond " + Format(kShapeKeepingCoordinate) +
                             " mm from the world origin the camera symbols, which the module "
                             "draws in single precision, lose their shape");
  // Steps are checked when the session runs; here only that it is a list.
  scene.session = f.Array("session");
  scene.importGltf = f.String("importGltf", "");
  if (f.Has("importGltf") && scene.importGltf.empty())
    throw InputError("importGltf", "must name a glTF file (.gltf or .glb), got \"\"");
  // The system would read the name up to the NUL: another file.
  if (scene.importGltf.find('\0') != std::string::npos)
    throw InputError("importGltf", "must not hold a NUL character, got " + f.Given("importGltf"));
  f.Finish();
  return scene;
}

nlohmann::json ParseJsonText(const std::string& text) {
  if (const std::optional<std::string> deep = TooDeep(text, kMaxNesting, false))
    throw InputError(*deep, "nests arrays and objects deeper than " + std::to_string(kMaxNesting) +
                                " levels (a scene file needs 5)");
  nlohmann::json value;
  try {
    value = nlohmann::json::parse(text);
  } catch (const nlohmann::json::parse_error& e) {
    // The library's text after its "[json.exception...] parse error at line l, column c: ".
    std::string why = e.what();
    if (const std::size_t colon = why.find(": "); colon != std::string::npos)
      why = why.substr(colon + 2);
    throw InputError("", "not valid JSON at " + TextPosition(text, e.byte == 0 ? 0 : e.byte - 1) +
                             ": " + why);
  } catch (const nlohmann::json::out_of_range& e) {
    // A number too large for a double ("1e400"): find it to say where.
    std::string why = e.what();
    const std::size_t quote = why.find('\'');
    std::string where;
    if (quote != std::string::npos) {
      const std::string number = why.substr(quote + 1, why.rfind('\'') - quote - 1);
      if (const std::size_t at = text.find(number); at != std::string::npos)
        where = " at " + TextPosition(text, at);
      throw InputError("",
                       "number " + number + where + " is out of range (numbers must be finite)");
    }
    throw InputError("", why);
  }
  return value;
}

SceneDesc ParseSceneText(const std::string& text) { return ParseScene(ParseJsonText(text)); }

std::string ReadSceneText(const std::string& path) {
  try {
    return ReadRegularFile(path, kMaxSceneBytes, "a scene file");
  } catch (const Error& e) {
    throw InputError("", std::string("cannot read the scene file: ") + e.what());
  }
}

SceneDesc ReadSceneFile(const std::string& path) { return ParseSceneText(ReadSceneText(path)); }

ViewpointDesc ChooseViewpoint(const SceneDesc& scene) {
  if (scene.viewpoint) return *scene.viewpoint;
  // A sphere around every box corner, camera eye and target, seen whole from the front left.
  std::vector<ORXMathPoint> points;
  for (const ORXBox& b : scene.boxes) {
    points.push_back(b.min);
    points.push_back(b.max);
  }
  for (const CameraDesc& c : scene.cameras) {
    points.push_back(c.origin);
    points.push_back(c.target);
  }
  ORXMathPoint lo{-500, -500, -500}, hi{500, 500, 500};
  if (!points.empty()) lo = hi = points.front();
  for (const ORXMathPoint& p : points) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
  }
  const ORXMathPoint centre = (lo + hi) * 0.5;
  // However small the scene: a fixed floor would shrink a scene smaller than it to a dot.
  const double radius = std::max(hi.DistanceTo(lo) * 0.5, 1e-3);
  ViewpointDesc v;
  v.viewAngle = 20;
  const double distance = 1.15 * radius / std::sin(v.viewAngle * ORXDegreeToRadian);
  v.target = centre;
  v.origin = centre + ORXMathDirection{-0.35, -1.0, 0.55}.Normalized() * distance;
  return v;
}

void BuildScene(ORXHostScene& host, const SceneDesc& scene) {
  for (const ORXBox& box : scene.boxes)
    host.Product().AddBox(box);

  std::vector<ORXHostCamera*> selected;
  ORXHostCamera* pActive = nullptr;
  for (const CameraDesc& c : scene.cameras) {
    ORXCameraState state;
    state.name = c.name;
    state.origin = c.origin;
    state.target = c.target;
    state.sight = (c.target - c.origin).Normalized();
    // The host keeps a camera's up across its sight, as a unit vector.
    state.up = (c.up - state.sight * c.up.Dot(state.sight)).Normalized();
    state.projection = c.projection;
    state.viewAngle = c.viewAngle;
    state.zoom = c.zoom;
    state.focusDistance = c.origin.DistanceTo(c.target);
    state.autoClipping = c.autoClipping;
    state.nearPlane = c.nearPlane;
    state.farPlane = c.farPlane;
    state.selectState = c.selected ? 1 : 0;
    state.mode = c.mode;
    ORXHostCamera* pCamera = host.AddCamera(state);
    // In mode 1 the placement is the camera's own, kept as given; its columns are the right, up
    // and sight directions, as the camera derives them otherwise.
    if (c.mode == 1) {
      ORXMathTransformation placement;
      pCamera->GetAbsPosition(placement, nullptr, 1);
      pCamera->SetExplicitAbsPosition(placement);
    }
    if (c.selected) selected.push_back(pCamera);
    if (c.active) pActive = pCamera;
  }
  host.Select(selected);

  host.Viewer().SetGraphicSize(static_cast<float>(scene.width), static_cast<float>(scene.height));
  const ViewpointDesc v = ChooseViewpoint(scene);
  ORX3DViewpoint& viewpoint = host.Viewer().GetMain3DViewpoint();
  viewpoint.BeginUpdate();
  viewpoint.SetOrigin(ORXMathPointf(v.origin));
  viewpoint.SetSightDirection(ORXMathDirectionf((v.target - v.origin).Normalized()),
                              ORXMathDirectionf(v.up.Normalized()));
  viewpoint.SetFocus(static_cast<float>(v.origin.DistanceTo(v.target)));
  viewpoint.SetAngle(static_cast<float>(v.viewAngle));
  viewpoint.SetProjectionType(v.parallel ? ORX3DViewpoint::CYLINDRIC : ORX3DViewpoint::CONIC);
  viewpoint.SetZoom(static_cast<float>(v.zoom));
  viewpoint.EndUpdate(1);
  // Last: the viewer then looks through the active camera, and gets the view above back when the
  // camera stops being active.
  if (pActive) host.Environment().SetActiveCamera(pActive, 0);
}

} // namespace orxcam
