/*
 * Answers JSON requests about one live scene: gestures and session steps change it, the other
 * calls report its state, pictures, tree, menus and dump. A pointer gesture is first resolved, by
 * hit tests in a viewer's pixels or in a dialog page's layout, to a session step, and
 * Playground::RunStep then checks, runs and logs that step. The parsed scene and the log of steps
 * that succeeded are the lasting state. When a step fails, the live scene is dropped and rebuilt
 * by replaying that log. The undo list and the windows are reached through shared Get() accessors,
 * so one live scene must be torn down before the next is built.
 */
#include "ORXCamPlayground.h"
#include "ORXCamCanvas.h"
#include "ORXCamGeometry.h"
#include "ORXCamPicture.h"
#include "ORXCamRepDump.h"
#include "ORXCamScene.h"
#include "ORXCamSteps.h"
#include "ORXCamTool.h"

#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXFrame/ORXCommandHeader.h"
#include "ORXFrame/ORXIContextualMenu.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"
#include "ORXHost/ORXFrame/ORXHostWindows.h"
#include "ORXHost/ORXNavigation/ORXHostSpecTree.h"
#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXHost/ORXUndo/ORXHostUndo.h"

#include <cairo-svg.h>
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

namespace orxcam {

using json = nlohmann::json;

namespace {

// Dialog pages are drawn at their layout's size, in whose pixels pointers on them come.
constexpr int kDialogScale = 1;
// How near (pixels) a pointer must come to a symbol's line or a handle to grab it.
constexpr double kReach = 8;
// Degrees of orbit per pixel of a drag in a viewer, millimetres of dolly per wheel unit.
constexpr double kOrbitPerPixel = 0.4;

// The first of each pair is the page name that requests and answers use, the second the editor
// name the property dialog is searched by. The 404 and 400 texts that list the pages spell the
// names out, so a new entry means changing them too.
const std::pair<const char*, const char*> kPages[] = {{"lens", "ORXCamLensPropertyEditor"},
                                                      {"position", "ORXCamPositionPropertyEditor"}};

// With the replace handler, bytes in a name that are not valid UTF-8 come out as the replacement
// character; the default handler would throw from dump() and lose the whole answer.
Reply JsonReply(const json& value) {
  return {200, value.dump(-1, ' ', false, json::error_handler_t::replace), {}};
}

// Draws into an SVG document held in memory.
std::string Svg(int width, int height, const std::function<void(cairo_t*)>& draw) {
  // Declared before the surface because the stream callback appends to it through a raw pointer:
  // it must stay in place until the surface is finished.
  std::string text;
  cairo_surface_t* pSurface = cairo_svg_surface_create_for_stream(
      [](void* pClosure, const unsigned char* pData, unsigned int length) {
        // The lambda captures nothing, as it must to convert to cairo's plain function pointer;
        // the string reaches it through the closure argument.
        static_cast<std::string*>(pClosure)->append(reinterpret_cast<const char*>(pData), length);
        return CAIRO_STATUS_SUCCESS;
      },
      &text, width, height);
  cairo_t* pCairo = cairo_create(pSurface);
  draw(pCairo);
  // A cairo context keeps its first error and ignores later drawing, so one test after draw covers
  // all its calls. The status is copied now because the context is gone after the destroy.
  const cairo_status_t status = cairo_status(pCairo);
  cairo_destroy(pCairo);
  // Finishing flushes the end of the document into text, so the string is a complete SVG only
  // after this call.
  cairo_surface_finish(pSurface);
  cairo_surface_destroy(pSurface);
  if (status != CAIRO_STATUS_SUCCESS)
    throw Error(std::string("cannot draw the SVG: ") + cairo_status_to_string(status));
  // The callback has made its last write by now, since the surface was finished above.
  return text;
}

// World coordinates go out as [x, y, z], unrounded, the form in which the snap step takes its
// "at".
json Point(const ORXMathPoint& p) { return json::array({p.x, p.y, p.z}); }

// Projects world points to a viewer's pixels as its pictures do.
class Pixels {
public:
  // Holds the viewpoint by reference but copies the size, scale and ratio, so an object serves one
  // request: a viewer resized later would be projected with the old size, and the viewer must
  // outlive it.
  explicit Pixels(ORXViewer& viewer)
      : _viewpoint(viewer.GetMain3DViewpoint()), _mm(viewer.GetMMInSupportUnit()),
        _ratio(viewer.GetSupport().GetRatioWH()) {
    viewer.GetGraphicSize(_width, _height);
  }
  // Empty when the viewpoint cannot project the point or the result is not finite; callers then
  // treat the point as one that cannot be grabbed, or answer null for it.
  std::optional<Pixel> Of(const ORXMathPointf& p) const {
    ORXMathPoint2Df pixel;
    if (!_viewpoint.ProjectPoint(p, pixel, _width, _height, _mm, _ratio)) return std::nullopt;
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return std::nullopt;
    return Pixel{pixel.x, pixel.y};
  }
  // Where the pixel's ray meets the plane through p facing the eye.
  ORXMathPoint OnPlaneThrough(const ORXMathPoint& p, double x, double y) const {
    ORXMathPoint start;
    ORXMathDirection direction;
    _viewpoint.PixelRay(static_cast<float>(x), static_cast<float>(y), _width, _height, start,
                        direction);
    // Depth is measured along the normalized sight, so that the depth of p and that of the ray's
    // direction are in the same unit.
    const ORXMathDirection sight = ORXMathDirection(_viewpoint.GetSightDirection()).Normalized();
    const double along = direction.Dot(sight);
    // The ray runs in the plane's own direction and never meets it. Answering p avoids a division
    // by almost zero, and a move whose two ends both fall here comes out as zero.
    if (std::abs(along) < 1e-12) return p;
    // Stretches the ray until its depth along the sight equals that of p. With p 100 deep and a
    // direction that advances 0.8 per unit, the factor is 100 / 0.8 = 125.
    return start + direction * ((p - start).Dot(sight) / along);
  }
  const ORX3DViewpoint& Viewpoint() const { return _viewpoint; }

private:
  const ORX3DViewpoint& _viewpoint;
  float _mm, _ratio, _width = 0, _height = 0;
};

// Distance from q to the segment ab in pixels, and where along it (0 at a, 1 at b).
std::pair<double, double> SegmentDistance(Pixel q, Pixel a, Pixel b) {
  // Here length is the squared length, which is what the projection in t divides by, so no square
  // root is needed.
  const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
  // The clamp keeps the foot on the segment, and a segment of no length counts as its point a. For
  // a (0, 0) and b (10, 0), q (5, 3) gives t 0.5 and distance 3, while q (14, 3) gives t 1 and
  // distance 5.
  const double t =
      length > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / length, 0.0, 1.0) : 0.0;
  return {std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy)), t};
}

// The nearest of the primitives' lines or points within kReach of q: its index, the distance and
// the world point grabbed.
struct Hit {
  std::size_t index = 0;
  // Starts beyond any real pixel distance, so the first measured point replaces it, and an empty
  // list fails the reach test at the end of Nearest.
  double distance = 1e300;
  ORXMathPoint at;
};
std::optional<Hit> Nearest(const std::vector<Primitive>& primitives, const Pixels& pixels,
                           Pixel q) {
  Hit best;
  for (std::size_t i = 0; i < primitives.size(); ++i) {
    const std::vector<ORXMathPointf>& points = primitives[i].points;
    // A polyline of a single point has no segment to measure, so it is tested as a point, as the
    // other kinds are.
    const bool lines = primitives[i].kind == Primitive::Kind::Polyline && points.size() > 1;
    for (std::size_t k = 0; k < points.size(); ++k) {
      const std::optional<Pixel> a = pixels.Of(points[k]);
      if (!a) continue;
      if (!lines) {
        const double d = std::hypot(q.x - a->x, q.y - a->y);
        if (d < best.distance) best = {i, d, ORXMathPoint(points[k])};
        continue;
      }
      // The last point joins the first one when the line is closed; otherwise next equals k and
      // there is no further segment. With four points, k = 3 gives the segment 3-0 or nothing.
      const std::size_t next = k + 1 < points.size() ? k + 1 : (primitives[i].closed ? 0 : k);
      if (next == k) continue;
      const std::optional<Pixel> b = pixels.Of(points[next]);
      // A segment is measured only when both its ends project; with one end missing it is passed
      // over whole.
      if (!b) continue;
      const auto [d, t] = SegmentDistance(q, *a, *b);
      // The strict comparison keeps the earlier primitive when two are equally near, so the order
      // of the list decides ties.
      if (d < best.distance)
        best = {i, d,
                ORXMathPoint(points[k]) +
                    (ORXMathPoint(points[next]) - ORXMathPoint(points[k])) * t};
    }
  }
  // A distance of exactly kReach still counts as a hit.
  if (best.distance > kReach) return std::nullopt;
  return best;
}

// A pointer position [x, y] of a request, or InputError naming the field.
Pixel ReadPixel(const json& value, const std::string& field) {
  // Callers hand over a null value when the field is missing, so an absent position is refused
  // here too, under the same field name.
  if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
    throw InputError(field, "must be a pixel [x, y], got " + Describe(value));
  const double x = value[0].get<double>(), y = value[1].get<double>();
  // The isfinite tests are needed beside the bound: a NaN compares false with everything and would
  // pass it.
  if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > 1e5 || std::abs(y) > 1e5)
    throw InputError(field, "must be a pixel [x, y] within 100000, got " + Describe(value));
  return {x, y};
}

// Keeps the pixels in the order sent. Each is read under its own index, so an error names the very
// element that is wrong.
std::vector<Pixel> ReadPath(Fields& request) {
  std::vector<Pixel> path;
  const json& points = request.Array("path");
  for (std::size_t i = 0; i < points.size(); ++i)
    path.push_back(ReadPixel(points[i], Index(request.PathOf("path"), i)));
  // Both pointer handlers use the first and last pixel without testing for an empty path, and rely
  // on this refusal.
  if (path.empty()) throw InputError(request.PathOf("path"), "must hold at least one pixel");
  return path;
}

// Leaves that are null or are no cameras are left out, so one name in the result means one
// selected camera, whatever else is selected with it.
std::vector<std::string> SelectedNames(ORXHostScene& scene) {
  std::vector<std::string> names;
  for (ORXBaseUnknown* pLeaf : SelectedLeaves(scene))
    if (auto* pCamera = pLeaf ? dynamic_cast<ORXHostCamera*>(pLeaf->GetComponent()) : nullptr)
      names.push_back(pCamera->GetObjectName());
  return names;
}

// The slider-spinner a dialog belongs to (the dialog above it, or itself, with a spinner of its own
// name), or null.
ORXDialog* ValueControl(ORXDialog* pDialog) {
  // Climbs until a dialog has a child named after itself plus "Spinner". Started on
  // "FocalSpinner", which has no "FocalSpinnerSpinner", it goes up to "Focal"; past the top dialog
  // it ends with null.
  while (pDialog && !pDialog->FindChild(pDialog->GetName() + "Spinner"))
    pDialog = pDialog->GetParentDialog();
  return pDialog;
}

// The controls a pointer can use on a page, where the layout puts them, by the field a set step
// names: wheels, spinners, radio and check buttons, and the preview.
json PageControls(ORXDialog& page) {
  json controls = json::array();
  // The boxes come from the same layout DialogPointer hit-tests, so a pointer sent inside a box
  // given here lands on that control.
  for (const ORXDlgBox& box : ORXHostDialog::LayOut(page)) {
    ORXDialog* pDialog = box.pDialog;
    std::string kind, field = pDialog->GetName();
    if (pDialog->IsAKindOf("ORXDlgRadioButton")) kind = "radio";
    if (pDialog->IsAKindOf("ORXDlgCheckButton")) kind = "check";
    if (dynamic_cast<ORXNavigation3DViewer*>(pDialog)) kind = "preview";
    // A kind already found is kept, so a radio button inside a value control stays a radio button
    // under its own name. A spinner or wheel takes the control's name instead, the one a set step
    // expects. Other parts of the control get no kind and are not listed.
    if (ORXDialog* pControl = ValueControl(pDialog); pControl && kind.empty()) {
      if (pDialog->IsAKindOf("ORXDlgSpinner")) kind = "spinner";
      if (pDialog->GetName() == "wheelViewer") kind = "wheel";
      field = pControl->GetName();
    }
    if (!kind.empty())
      controls.push_back(
          {{"field", field}, {"kind", kind}, {"box", {box.x, box.y, box.width, box.height}}});
  }
  return controls;
}

} // namespace

// Unlike JsonReply, this dump has the strict default and throws on bytes that are not UTF-8, so
// the message goes through Printable first.
Reply ErrorReply(int status, const std::string& message) {
  return {status, json{{"error", Printable(message)}}.dump(), {}};
}

// All that a rebuild throws away. The order of the members matters: the painter and the session
// are made from the scene, and the session reports into out, so both must be built after these and
// destroyed before them.
struct Playground::Live {
  ORXHostScene scene;
  ViewerPainterScope painter{scene};
  std::ostringstream out;
  Session session;
  Live(const SceneDesc& desc, const std::string& title, const std::filesystem::path& outputDir,
       const std::vector<std::filesystem::path>& inputs)
      : session{.scene = scene,
                .title = title,
                .outputDir = outputDir,
                .labels = true,
                .out = out,
                .inputs = inputs} {
    // Run after the session member exists. An exception here or below leaves no Live behind, as
    // the members already built are destroyed on the way out.
    BuildScene(scene, desc);
    if (!scene.ShowCameras())
      throw Error("the module gave no representation for the cameras container");
  }
  // The report lines of the step that ran, taken.
  json Report() {
    // Splits the text at newlines, so the final newline adds no empty line and a step that printed
    // nothing gives an empty array.
    json lines = json::array();
    std::istringstream text(out.str());
    for (std::string line; std::getline(text, line);)
      lines.push_back(line);
    // Empties the buffer, so that the next step's report does not begin with the lines of this
    // one.
    out.str("");
    return lines;
  }
};

Playground::Playground(const std::optional<std::string>& sceneFile, const std::string& modulePath,
                       const std::filesystem::path& outputDir, std::ostream& out, std::ostream& err)
    : _title(sceneFile ? *sceneFile : "default scene"), _outputDir(outputDir) {
  // The order of what follows counts: the scene text is parsed and the cameras are imported into
  // its description before the module loads, and the live scene comes last, since it needs both.
  std::string text;
  if (sceneFile) {
    if (sceneFile->empty()) throw Error("--scene: the file name is empty");
    text = ReadSceneText(*sceneFile); // refuses what is no regular file, or too large
    _inputs.emplace_back(*sceneFile);
  } else {
    text = DefaultSceneText();
  }
  // The raw JSON is kept beside the parsed description because Log writes it back with the steps
  // added.
  _sceneFile = ParseJsonText(text);
  _spDesc = std::make_unique<SceneDesc>(ParseScene(_sceneFile));
  for (const std::string& warning : _spDesc->warnings)
    Warn(err, _title + ": " + warning);
  // The name returned becomes the title of the session and its pictures, while _title stays the
  // prefix of warnings and errors.
  _shown = ImportCameras(sceneFile, {}, _title, *_spDesc, _inputs, out, err);
  ORXHostRecorder::Get().Clear();
  // Must come before Live, whose constructor asks the scene to show its cameras and throws when
  // the module gives no representation for them.
  _spModule = std::make_unique<ModuleLoad>(modulePath);
  out << "orxcam: " << Printable(_spModule->Message()) << '\n';
  _spLive = std::make_unique<Live>(*_spDesc, _shown, _outputDir, _inputs);
}

// Called in the body, before any member is destroyed, so the live scene ends while the module
// object still exists, however the header orders the two.
Playground::~Playground() { TearDown(); }

void Playground::TearDown() {
  // Makes a second call harmless, for instance the destructor's after a rebuild that could not
  // make a new scene.
  if (!_spLive) return;
  // The session is ended first, while the scene and the undo list it worked with are still whole.
  EndSession(_spLive->session);
  // Each camera's end takes it out of every snapshot of the undo list (each holding every
  // camera): with the list emptied first, a scene of 10,000 cameras goes in moments, not minutes.
  ORXHostUndo::Get().Reset();
  _spLive.reset();
}

void Playground::Rebuild() {
  // The old scene must be gone before the new one is made: the undo list is shared, and emptying
  // it afterwards would take the new scene's entries with it.
  TearDown();
  _spLive = std::make_unique<Live>(*_spDesc, _shown, _outputDir, _inputs);
  for (std::size_t i = 0; i < _log.size(); ++i) {
    try {
      // The qualification is needed: inside the class, a plain RunStep would find the member,
      // which logs its step and would rebuild again on failure. The index is the step's place in
      // the log, as in its first run.
      orxcam::RunStep(_spLive->session, _log[i], i);
    } catch (const std::exception&) {
      // Run once already, a step fails again only when the host is not deterministic: the log
      // keeps what the state holds.
      _log.erase(_log.begin() + static_cast<std::ptrdiff_t>(i), _log.end());
      break;
    }
  }
  // Discards the replayed steps' lines. They were answered when the steps first ran and would
  // otherwise head the next step's report.
  _spLive->Report();
}

Reply Playground::Step(const std::string& body) {
  json step;
  try {
    // Only the syntax is judged here; a valid JSON value that is no step is refused by RunStep,
    // which names its place in the session.
    step = ParseJsonText(body);
  } catch (const InputError& e) {
    return ErrorReply(400, std::string("request body: ") + e.what());
  }
  return RunStep(step);
}

Reply Playground::RunStep(const json& step) {
  // The place the step will take if it succeeds, so messages count it as the next step of the
  // session. With three steps logged it is session step 3, counted from 0.
  const std::size_t index = _log.size();
  try {
    if (!step.is_object())
      throw InputError(Index("session", index),
                       "must be one session step (an object with \"step\"), got " + Describe(step));
    // The check takes a list, hence the array of one. Both tests run before the scene is touched,
    // so a refusal here needs no rebuild.
    CheckStepKinds(json::array({step}), index);
  } catch (const InputError& e) {
    return ErrorReply(400, "orxcam: " + _title + ": " + e.what());
  }
  try {
    orxcam::RunStep(_spLive->session, step, index);
  } catch (const std::exception& e) {
    // Faulty input answers 400, while a step that was well formed but failed in the host or the
    // module answers 409. Only the input errors carry the scene's title.
    const bool input = dynamic_cast<const InputError*>(&e) != nullptr;
    const std::string line =
        input ? "orxcam: " + _title + ": " + e.what() : std::string("orxcam: ") + e.what();
    // A step may have changed part of the scene before it threw. Replaying the log undoes that, at
    // a cost that grows with the number of steps.
    Rebuild();
    return ErrorReply(input ? 400 : 409, line);
  }
  // Logged only after success, so the log can be replayed and the next index follows on.
  _log.push_back(step);
  return JsonReply({{"step", step}, {"report", _spLive->Report()}});
}

Reply Playground::Pointer(const std::string& body) {
  json request;
  try {
    request = ParseJsonText(body);
    // Tested before Fields is made over the request. InputErrors thrown by the two handlers below
    // are also caught here and answer 400.
    if (!request.is_object()) throw InputError("", "must be an object, got " + Describe(request));
    Fields fields(request, "pointer");
    const std::string on = fields.String("on");
    if (on == "view") return ViewPointer(request);
    if (on == "dialog") return DialogPointer(request);
    throw InputError(fields.PathOf("on"),
                     "must be \"view\" or \"dialog\", got " + Describe(request["on"]));
  } catch (const InputError& e) {
    return ErrorReply(400, std::string("request body: ") + e.what());
  }
}

// {"on": "view", "kind": "click", "at": [x, y]}: selects the camera under the pointer (none
// when there is none); "drag" with "path": drags the selected camera's handle grabbed at the
// path's start, moves the compass when it was grabbed there, orbits the view otherwise;
// "compass" with "at": drops the compass on the camera there.
Reply Playground::ViewPointer(const json& request) {
  Fields fields(request, "pointer");
  fields.String("on");
  const std::string kind = fields.String("kind");
  Session& session = _spLive->session;
  ORXHostScene& scene = session.scene;
  const Pixels pixels(scene.Viewer());
  const ORX3DViewpoint& viewpoint = pixels.Viewpoint();

  // The camera whose symbol passes nearest the pixel, and the point grabbed.
  auto cameraAt = [&](Pixel q) -> std::optional<std::pair<std::string, ORXMathPoint>> {
    // Ends up as the viewer's first representation that is not null; later ones do not replace it.
    // When it is no bag, no camera can be hit.
    ORXRep* pRep = nullptr;
    for (ORXRep* p : scene.Viewer().GetReps())
      pRep = pRep ? pRep : p;
    const auto* pBag = dynamic_cast<const ORX3DBagRep*>(pRep);
    if (!pBag) return std::nullopt;
    // The owners run parallel to the bag's children: owner i drew child i. A null owner marks a
    // child that is no camera's symbol and is skipped.
    const std::vector<const ORXHostCamera*> owners = SymbolOwners(*pBag, scene);
    std::optional<std::pair<std::string, ORXMathPoint>> found;
    double nearest = 1e300;
    for (std::size_t i = 0; i < owners.size(); ++i) {
      const ORXRep* pChild = pBag->GetChildren()[i];
      if (!owners[i] || !pChild) continue;
      // Nearest has already dropped whatever lies beyond kReach, so this only compares symbols in
      // reach; at equal distance the earlier child wins.
      if (const std::optional<Hit> hit = Nearest(CollectPrimitives(*pChild, &viewpoint), pixels, q);
          hit && hit->distance < nearest) {
        nearest = hit->distance;
        found = {owners[i]->GetObjectName(), hit->at};
      }
    }
    return found;
  };

  if (kind == "click" || kind == "compass") {
    // Has is asked first because operator[] on a const json is undefined for a missing key. The
    // null passed instead is refused by ReadPixel.
    const Pixel at = ReadPixel(fields.Has("at") ? request["at"] : json(), fields.PathOf("at"));
    fields.Finish();
    // A click that hits nothing still runs a select step, with an empty list, which clears the
    // selection; the compass needs a camera and answers 400 without one.
    const auto hit = cameraAt(at);
    if (kind == "click")
      return RunStep(
          {{"step", "select"}, {"cameras", hit ? json::array({hit->first}) : json::array()}});
    if (!hit) return ErrorReply(400, "pointer.at: no camera there to drop the compass on");
    return RunStep({{"step", "snap"}, {"camera", hit->first}, {"at", Point(hit->second)}});
  }
  if (kind != "drag")
    throw InputError(fields.PathOf("kind"), "must be \"click\", \"drag\" or \"compass\", got " +
                                                Describe(request["kind"]));
  const std::vector<Pixel> path = ReadPath(fields);
  const bool pan = fields.Bool("pan", false);
  fields.Finish();
  // A press without a move is no gesture: the answer is an empty report and nothing is logged.
  if (path.size() < 2) return JsonReply({{"report", json::array()}});
  // A pan (the page's right button or shift): the view moves so that the point under the pointer
  // in the target's plane follows it.
  if (pan) {
    ORXMathPointf targetf;
    viewpoint.GetTarget(targetf);
    const ORXMathPoint target(targetf);
    // Start minus end, so the view moves against the pointer and the scene appears to follow it. A
    // pointer whose point in the plane goes 30 mm to the right gives a move of -30 along the right
    // direction.
    const ORXMathVector move = pixels.OnPlaneThrough(target, path[0].x, path[0].y) -
                               pixels.OnPlaneThrough(target, path.back().x, path.back().y);
    // Whole millimetres, without a "-0".
    const double right =
        std::round(move.Dot(ORXMathDirection(viewpoint.GetRightDirection()).Normalized())) + 0.0;
    // Rounding -0.3 gives -0.0, and adding 0.0 turns that into 0.0.
    const double up =
        std::round(move.Dot(ORXMathDirection(viewpoint.GetUpDirection()).Normalized())) + 0.0;
    // Less than half a millimetre both ways rounds to nothing, so no empty step enters the log.
    if (right == 0 && up == 0) return JsonReply({{"report", json::array()}});
    return RunStep({{"step", "navigate"}, {"pan", {right, up}}});
  }
  float width = 0, height = 0;
  scene.Viewer().GetGraphicSize(width, height);
  // The path of a drag step is kept inside the viewer: in one of 800 x 600, the pixel [-5, 700]
  // becomes [0, 600]. The pan, compass and orbit measures use the path as it was sent.
  json pixelPath = json::array();
  for (const Pixel& p : path)
    pixelPath.push_back(json::array({std::clamp(p.x, 0.0, static_cast<double>(width)),
                                     std::clamp(p.y, 0.0, static_cast<double>(height))}));

  // The compass, where it stands on the camera it was dropped on (drawn over the camera's handles,
  // it is grabbed first): moved in the plane facing the eye.
  if (session.compass) {
    const std::optional<Pixel> at = pixels.Of(ORXMathPointf(session.compass->origin));
    // The camera's name is taken from the log: the last snap or compass-move step tells which one
    // it was. If that step has no "camera", the name is empty and the compass cannot be grabbed.
    std::string camera;
    for (const json& step : _log)
      if (step["step"] == "snap" || step["step"] == "compass-move")
        camera = step.value("camera", "");
    // The compass is caught within 16 pixels of its origin, twice the reach of a line or handle.
    if (at && !camera.empty() && std::hypot(at->x - path[0].x, at->y - path[0].y) <= 2 * kReach) {
      const ORXMathPoint& o = session.compass->origin;
      // End minus start, the reverse of the pan: here the object itself follows the pointer.
      const ORXMathVector move = pixels.OnPlaneThrough(o, path.back().x, path.back().y) -
                                 pixels.OnPlaneThrough(o, path[0].x, path[0].y);
      return RunStep({{"step", "compass-move"},
                      {"camera", camera},
                      {"translation",
                       json::array({std::round(move.x), std::round(move.y), std::round(move.z)})}});
    }
  }
  // A handle of the selected camera, or of the camera whose origin or target is grabbed (the drag
  // step selects it): the point nearer the grab, the sub-handle drawn there.
  const std::vector<std::string> selected = SelectedNames(scene);
  // A single selected camera is the candidate even when the pointer is far from it, since its
  // handles are tested further down. With several selected there is no such default.
  ORXHostCamera* pGrabbed = selected.size() == 1 ? scene.FindCamera(selected.front()) : nullptr;
  // Starting at kReach and comparing with <= below accepts a point exactly 8 pixels away; among
  // equally near points the last one looked at wins.
  double nearest = kReach;
  for (const ORXSp<ORXHostCamera>& sp : scene.CameraList())
    for (const ORXMathPoint& p : {sp->State().origin, sp->State().target})
      if (const std::optional<Pixel> at = pixels.Of(ORXMathPointf(p));
          at && sp->GetShow() != ORXNoShowAttr) {
        const double d = std::hypot(at->x - path[0].x, at->y - path[0].y);
        // The camera that has the handles is passed over here because its handles are measured
        // below. Another shown camera with its origin or target in reach replaces the default
        // candidate.
        if (d <= nearest && sp.get() != session.handles.Camera()) {
          nearest = d;
          pGrabbed = sp.get();
        }
      }
  if (pGrabbed) {
    ORXHostCamera& camera = *pGrabbed;
    const ORXCameraState& state = camera.State();
    const std::optional<Pixel> origin = pixels.Of(ORXMathPointf(state.origin));
    const std::optional<Pixel> target = pixels.Of(ORXMathPointf(state.target));
    // A point that does not project counts as endlessly far, so the other end is chosen and the
    // reach test cannot pass on it.
    auto distance = [&](const std::optional<Pixel>& p) {
      return p ? std::hypot(p->x - path[0].x, p->y - path[0].y) : 1e300;
    };
    // Chooses which end the drag step moves; at equal distance it is the origin.
    const bool nearOrigin = distance(origin) <= distance(target);
    std::string constrain;
    if (session.handles.Camera() == &camera) {
      const std::vector<Primitive> handles = HandlePrimitives(scene, &viewpoint);
      if (const std::optional<Hit> hit = Nearest(handles, pixels, path[0])) {
        // The kind of the primitive grabbed tells the sub-handle: a cross rotates, a line moves
        // along its axis, and anything else moves in the plane.
        const Primitive::Kind k = handles[hit->index].kind;
        constrain = k == Primitive::Kind::Cross      ? "rotation"
                    : k == Primitive::Kind::Polyline ? "axis"
                                                     : "plane";
      }
    } else if (std::min(distance(origin), distance(target)) <= kReach) {
      constrain = "plane";
    }
    if (!constrain.empty())
      return RunStep({{"step", "drag"},
                      {"camera", camera.GetObjectName()},
                      {"handle", nearOrigin ? "origin" : "target"},
                      {"path", pixelPath},
                      {"constrain", constrain}});
  }
  // Only the horizontal distance between the first and last pixel counts, rounded to a tenth of a
  // degree: 100 pixels to the right give -40, 1 pixel gives -0.4.
  const double degrees = std::round(-(path.back().x - path[0].x) * kOrbitPerPixel * 10) / 10;
  // Also true for the -0 that a vertical drag gives, so such a drag runs no step.
  if (degrees == 0) return JsonReply({{"report", json::array()}});
  return RunStep({{"step", "navigate"}, {"orbit", degrees}});
}

// {"on": "dialog", "page": "lens", "kind": "click" | "drag" | "type" | "wheel", "at": [x, y],
//  "path": [[x, y], ...], "text": "35", "delta": 1}: the control under the pointer, by the host's
// layout of the page (in its pixels): a wheel turned by a drag, a spinner typed in or stepped
// with its arrows, a radio or check button clicked, the lens preview orbited by a drag and
// moved along its sight by the mouse wheel. A click in a spinner's field answers the field to
// type in ("edit") without a step.
Reply Playground::DialogPointer(const json& request) {
  Fields fields(request, "pointer");
  fields.String("on");
  const std::string pageName = fields.String("page");
  const std::string kind = fields.String("kind");
  // A drag needs "path" and the other kinds need "at"; both end up in path, so path.front() is the
  // pointer's position in either case.
  const std::vector<Pixel> path =
      kind == "drag" ? ReadPath(fields)
                     : std::vector<Pixel>{ReadPixel(fields.Has("at") ? request["at"] : json(),
                                                    fields.PathOf("at"))};
  const std::string text = fields.String("text", "");
  const double delta = fields.NumberBetween("delta", 0, -1e4, 1e4, "wheel units");
  fields.Finish();
  Session& session = _spLive->session;
  // Tested before the page is looked up, so a closed dialog and an unknown page get different
  // messages.
  if (!session.properties.IsOpen())
    return ErrorReply(400, "pointer: the property dialog is not open (a properties step opens it)");
  const ORXHostPropertyDialog::Page* pPage = nullptr;
  for (const auto& [name, editor] : kPages)
    if (pageName == name) pPage = session.properties.FindPage(editor);
  if (!pPage || !pPage->pPage)
    return ErrorReply(400, "pointer.page: no page \"" + pageName + "\" (pages: lens, position)");

  // The deepest dialog under the pointer: the layout lists each dialog before its children.
  const std::vector<ORXDlgBox> boxes = ORXHostDialog::LayOut(*pPage->pPage);
  // A drag belongs to the control it started on, even when it ends over another.
  const Pixel at = path.front();
  // The loop does not stop at a match, so a later box, which is a deeper dialog, replaces an
  // earlier one. Right and bottom edges are excluded, so touching neighbours never share a pixel.
  const ORXDlgBox* pHit = nullptr;
  for (const ORXDlgBox& box : boxes)
    if (at.x >= box.x && at.x < box.x + box.width && at.y >= box.y && at.y < box.y + box.height)
      pHit = &box;
  if (!pHit) return JsonReply({{"report", json::array()}});
  // Gives null for a dialog that was not laid out, and for the null pointer a failed cast below
  // may pass in.
  auto boxOf = [&](const ORXDialog* p) -> const ORXDlgBox* {
    for (const ORXDlgBox& box : boxes)
      if (box.pDialog == p) return &box;
    return nullptr;
  };
  ORXDialog* pDialog = pHit->pDialog;
  const std::string& name = pDialog->GetName();

  // Tested before the value controls, as PageControls does. The set step names the button alone,
  // without a value.
  if (pDialog->IsAKindOf("ORXDlgRadioButton") || pDialog->IsAKindOf("ORXDlgCheckButton"))
    return kind == "click" ? RunStep({{"step", "set"}, {"field", name}})
                           : JsonReply({{"report", json::array()}});
  if (dynamic_cast<ORXNavigation3DViewer*>(pDialog)) {
    if (kind == "drag" && path.size() > 1) {
      // The same measure as an orbit in the main viewer, so equal drags turn both views by the
      // same angle.
      const double degrees = std::round(-(path.back().x - path[0].x) * kOrbitPerPixel * 10) / 10;
      if (degrees != 0) return RunStep({{"step", "navigate-preview"}, {"orbit", degrees}});
    } else if (kind == "wheel" && delta != 0) {
      // One wheel unit is 100 mm, with the sign turned: a delta of 2 gives a dolly of -200.
      return RunStep({{"step", "navigate-preview"}, {"dolly", -delta * 100}});
    }
    return JsonReply({{"report", json::array()}});
  }
  ORXDialog* pControl = ValueControl(pDialog);
  if (!pControl) return JsonReply({{"report", json::array()}});
  const std::string field = pControl->GetName();
  auto* pSpinner = dynamic_cast<ORXDlgSpinner*>(pControl->FindChild(field + "Spinner"));
  const ORXDlgBox* pSpinnerBox = boxOf(pSpinner);
  // True only when the spinner was found and has a box, so the branch below can use pSpinner
  // without a test.
  const bool onSpinner = pSpinnerBox && at.x >= pSpinnerBox->x &&
                         at.x < pSpinnerBox->x + pSpinnerBox->width && at.y >= pSpinnerBox->y &&
                         at.y < pSpinnerBox->y + pSpinnerBox->height;
  if (onSpinner) {
    // The arrows take the spinner's right end, up above down.
    constexpr int kArrowsWidth = 14;
    // For a box at x 100 that is 60 wide, the arrows begin at x 146.
    const bool onArrows = at.x >= pSpinnerBox->x + pSpinnerBox->width - kArrowsWidth;
    if (kind == "click" && onArrows)
      return RunStep(
          {{"step", "set"},
           {"field", field},
           {"arrow", at.y < pSpinnerBox->y + pSpinnerBox->height / 2.0 ? "up" : "down"}});
    // No step runs yet: the caller gets the present text and the field's box without the arrows,
    // and the new text comes back in a request of kind "type".
    if (kind == "click")
      return JsonReply({{"edit",
                         {{"field", field},
                          {"text", pSpinner->GetText()},
                          {"box",
                           {pSpinnerBox->x, pSpinnerBox->y, pSpinnerBox->width - kArrowsWidth,
                            pSpinnerBox->height}}}}});
    // The value is passed on as the text typed, not as a number; its reading is left to the set
    // step.
    if (kind == "type") return RunStep({{"step", "set"}, {"field", field}, {"value", text}});
    return JsonReply({{"report", json::array()}});
  }
  auto* pWheelViewer = dynamic_cast<ORX2DViewer*>(FindControl(pControl, "wheelViewer"));
  const ORXDlgBox* pWheelBox = boxOf(pWheelViewer);
  // The drag has to start in the control and off its spinner, but not necessarily on the wheel
  // itself.
  if (kind == "drag" && pWheelBox && path.size() > 1) {
    json xs = json::array();
    // The set step wants whole pixels from the wheel's left edge, and no y: with the wheel at x
    // 40, a path through 50.2 and 65 becomes 10, 25.
    for (const Pixel& p : path)
      xs.push_back(std::round(p.x - pWheelBox->x));
    return RunStep({{"step", "set"}, {"field", field}, {"path", xs}});
  }
  return JsonReply({{"report", json::array()}});
}

Reply Playground::State() {
  Session& session = _spLive->session;
  ORXHostScene& scene = session.scene;
  float width = 0, height = 0;
  scene.Viewer().GetGraphicSize(width, height);
  const std::vector<std::string> selected = SelectedNames(scene);
  const Pixels pixels(scene.Viewer());
  // Rounded to a tenth of a pixel, or null when the point does not project, so a reader must allow
  // for a missing position.
  auto pixel = [&pixels](const ORXMathPoint& p) {
    const std::optional<Pixel> at = pixels.Of(ORXMathPointf(p));
    return at ? json::array({std::round(at->x * 10) / 10, std::round(at->y * 10) / 10}) : json();
  };
  json cameras = json::array();
  for (const ORXSp<ORXHostCamera>& sp : scene.CameraList()) {
    const std::string& name = sp->GetObjectName();
    auto window = session.windows.find(sp.get());
    const std::vector<ORXFrmAuxWindow*> open = ORXHostWindows::Get().GetWindows();
    // The session's entry alone is not enough: the window must also still be in the host's list of
    // windows. ViewSvg applies the same test.
    const bool windowOpen = window != session.windows.end() &&
                            std::find(open.begin(), open.end(), window->second.get()) != open.end();
    json camera = {
        {"name", name},
        {"selected", std::find(selected.begin(), selected.end(), name) != selected.end()},
        {"shown", sp->GetShow() != ORXNoShowAttr},
        {"active", IsActive(scene, *sp)},
        {"locked", sp->IsLocked() != 0},
        {"origin", Point(sp->State().origin)},
        {"target", Point(sp->State().target)},
        {"pixels", {{"origin", pixel(sp->State().origin)}, {"target", pixel(sp->State().target)}}},
        {"window", windowOpen}};
    // These two keys are present only for an open window; one without a viewer reports the size 0
    // x 0.
    if (windowOpen) {
      float w = 0, h = 0;
      if (ORXViewer* pViewer = window->second->GetViewer()) pViewer->GetGraphicSize(w, h);
      camera["windowTitle"] = window->second->GetTitle().ConvertToStdString();
      camera["windowSize"] = {w, h};
    }
    cameras.push_back(camera);
  }
  json pages = json::array();
  if (session.properties.IsOpen())
    for (const auto& [name, editor] : kPages)
      if (const ORXHostPropertyDialog::Page* pPage = session.properties.FindPage(editor);
          pPage && pPage->pPage) {
        // The layout lists a dialog before its children, so the first box is the page itself and
        // gives its size.
        const ORXDlgBox root = ORXHostDialog::LayOut(*pPage->pPage).front();
        pages.push_back({{"name", name},
                         {"title", pPage->title.ConvertToStdString()},
                         {"size", {root.width, root.height}},
                         {"controls", PageControls(*pPage->pPage)},
                         {"scale", kDialogScale}});
      }
  // "steps" is the length of the log, and so also the index the next step will get. "compass" is
  // null until a step has placed it.
  return JsonReply({{"title", session.title},
                    {"viewer", {width, height}},
                    {"cameras", cameras},
                    {"steps", _log.size()},
                    {"undo", ORXHostUndo::Get().Titles()},
                    {"redo", ORXHostUndo::Get().RedoTitles()},
                    {"dialog",
                     {{"open", session.properties.IsOpen()},
                      {"camera", session.properties.IsOpen() && session.pPropertiesCamera
                                     ? session.pPropertiesCamera->GetObjectName()
                                     : ""},
                      {"pages", pages}}},
                    {"compass", session.compass ? Point(session.compass->origin) : json()}});
}

Reply Playground::ViewSvg(const std::string& window) {
  Session& session = _spLive->session;
  // The viewer is left null here, which stands for the main viewer, and is set only when a camera
  // window is asked for.
  PictureOptions options{session.title, session.labels, session.compass};
  ORXViewer* pViewer = &session.scene.Viewer();
  if (!window.empty()) {
    ORXHostCamera* pCamera = session.scene.FindCamera(window);
    auto it = pCamera ? session.windows.find(pCamera) : session.windows.end();
    // The host's list is read for this request, so a window closed since its step ran answers 404
    // and its viewer is not drawn.
    const std::vector<ORXFrmAuxWindow*> open = ORXHostWindows::Get().GetWindows();
    if (it == session.windows.end() || !it->second->GetViewer() ||
        std::find(open.begin(), open.end(), it->second.get()) == open.end())
      return ErrorReply(404, "window: no camera window open on \"" + window + "\"");
    pViewer = it->second->GetViewer();
    options.pViewer = pViewer;
    options.viewerName = "camera window \"" + it->second->GetTitle().ConvertToStdString() + "\"";
  }
  float width = 0, height = 0;
  pViewer->GetGraphicSize(width, height);
  // Fractions are cut off, and a size of 0 becomes 1, so the surface has at least one pixel each
  // way.
  const int w = std::max(1, static_cast<int>(width)), h = std::max(1, static_cast<int>(height));
  Reply reply{
      200,
      Svg(w, h, [&](cairo_t* pCairo) { RenderViewer(session.scene, pCairo, w, h, options); }),
      {}};
  reply.type = "image/svg+xml; charset=utf-8";
  return reply;
}

Reply Playground::DialogSvg(const std::string& page) {
  Session& session = _spLive->session;
  for (const auto& [name, editor] : kPages)
    if (page == name && session.properties.IsOpen())
      if (const ORXHostPropertyDialog::Page* pPage = session.properties.FindPage(editor);
          pPage && pPage->pPage) {
        // An unknown name, a closed dialog and an editor without a page all pass this block by and
        // end in the same 404.
        const ORXDlgBox root = ORXHostDialog::LayOut(*pPage->pPage).front();
        Reply reply{
            200,
            Svg(std::max(1, root.width) * kDialogScale, std::max(1, root.height) * kDialogScale,
                [&](cairo_t* pCairo) { ORXHostDialog::Draw(*pPage->pPage, pCairo, kDialogScale); }),
            {}};
        reply.type = "image/svg+xml; charset=utf-8";
        return reply;
      }
  return ErrorReply(404, "page: no open dialog page \"" + page + "\" (pages: lens, position)");
}

Reply Playground::Tree() {
  Session& session = _spLive->session;
  // Built anew for the request from the cameras container, so it shows the scene as the last step
  // left it.
  ORXHostSpecTree tree(&session.scene.Cameras());
  if (!tree.Refresh()) return ErrorReply(409, "tree: a refresh was aborted by a null handle");
  json nodes = json::array();
  // The list is flat, and the depth given with each node carries the nesting.
  tree.Walk([&](ORXHostGraphNode& node, int depth) {
    // A node may have no reference, or one that is no host object. The casts then give null,
    // "hidden" is false and "camera" is empty.
    ORXBaseUnknown* pReference = node.GetNavigInstance()->GetReference();
    auto* pObject = dynamic_cast<ORXHostObject*>(pReference ? pReference->GetComponent() : nullptr);
    auto* pCamera = dynamic_cast<ORXHostCamera*>(pObject);
    nodes.push_back({{"text", node.GetText().ConvertToStdString()},
                     {"icon", node.GetIconName().ConvertToStdString()},
                     {"depth", depth},
                     {"active", node.GetActiveState()},
                     {"hidden", pObject && pObject->GetShow() == ORXNoShowAttr},
                     {"camera", pCamera ? pCamera->GetObjectName() : ""}});
  });
  return JsonReply({{"nodes", nodes}});
}

// The module's contextual menu of the camera (selected as a right click selects it), each entry
// with the step that choosing it runs (none for the entries this host cannot start), then the
// host's own entries and the module's sub-menu.
Reply Playground::Menu(const std::string& name) {
  Session& session = _spLive->session;
  ORXHostCamera* pCamera = session.scene.FindCamera(name);
  if (!pCamera) return ErrorReply(404, "camera: no camera named \"" + name + "\"");
  // Either interface may be missing; the call below tests both, and a missing one gives an empty
  // list in the answer.
  ORXSp<ORXIContextualMenu> spMenu = ORXQuery<ORXIContextualMenu>(ObjectOf(*pCamera));
  ORXSp<ORXIContextualSubMenu> spSubMenu = ORXQuery<ORXIContextualSubMenu>(ObjectOf(*pCamera));
  ORXCmdContainer* pMenu = nullptr;
  ORXCmdAccess* pSubMenu = nullptr;
  // The module's code runs inside the host's Call, which returns false when the request was
  // aborted. The two menu pointers must not be used then.
  if (!ORXHostFrame::Get().Call([&] {
        if (spMenu) spMenu->GetContextualMenu(pMenu);
        if (spSubMenu) pSubMenu = spSubMenu->GetContextualSubMenu();
      }))
    return ErrorReply(409, "menu: the request was aborted by a null handle");
  json entries = json::array();
  // Both branches of the conditional give a vector by value, which the loop keeps alive while it
  // runs; a camera without a menu gives no entries.
  for (const ORXSp<ORXCmdAccess>& spEntry :
       pMenu ? pMenu->GetChildren() : std::vector<ORXSp<ORXCmdAccess>>{}) {
    if (dynamic_cast<ORXCmdSeparator*>(spEntry.get())) {
      entries.push_back({{"separator", true}});
      continue;
    }
    const std::string& headerName = spEntry->GetCommandHeaderName();
    // An entry without a header name is not looked up. When no header is found, the name itself
    // serves as the command and the entry's own name as the title.
    ORXCommandHeader* pHeader =
        headerName.empty() ? nullptr : ORXCommandHeader::GetHeaderFromList(headerName, 0);
    const std::string command = pHeader ? pHeader->GetCommandName() : headerName;
    json step;
    // A command in the dictionary comes first, then the two the playground maps to steps of its
    // own. For the rest step stays null, and the entry can be shown but not chosen.
    if (ORXDictionary::Get().HasCommand(command))
      step = {{"step", "command"}, {"name", command}};
    else if (command == "Properties")
      step = {{"step", "properties"}, {"camera", name}, {"output", "properties.png"}};
    else if (command == "ORXNavigation4DUpdateCameraFromView")
      step = {{"step", "update-from-view"}, {"camera", name}};
    entries.push_back(
        {{"title", pHeader ? pHeader->GetTitle().ConvertToStdString() : spEntry->GetName()},
         {"icon", pHeader ? pHeader->GetIconName() : ""},
         {"command", command},
         {"step", step}});
  }
  // The title and the step are both drawn from this one test, so a hidden camera is offered "Show"
  // with the show step.
  const bool hidden = pCamera->GetShow() == ORXNoShowAttr;
  auto window = session.windows.find(pCamera);
  const bool windowOpen = window != session.windows.end();
  json host = json::array(
      {{{"title", "Edit"}, {"step", {{"step", "edit"}, {"camera", name}}}},
       {{"title", hidden ? "Show" : "Hide"},
        {"step", {{"step", hidden ? "show" : "hide"}, {"camera", name}}}},
       {{"title", windowOpen ? "Close Camera Window" : "Open Camera Window"},
        {"step", {{"step", windowOpen ? "window-close" : "window-open"}, {"camera", name}}}}});
  json sub = json::array();
  // The sub-menu is a chain followed through GetNext, and its entries carry a null step.
  for (ORXCmdAccess* p = pSubMenu; p; p = p->GetNext())
    sub.push_back({{"title", p->GetName()}, {"step", json()}});
  return JsonReply({{"camera", name}, {"entries", entries}, {"host", host}, {"submenu", sub}});
}

Reply Playground::Log() {
  // Works on a copy, so the parsed scene stays as it was read.
  json scene = _sceneFile;
  // Replaces any "session" the scene file had. The answer is a whole scene file whose session
  // holds just the steps logged here.
  scene["session"] = _log;
  Reply reply{200, scene.dump(2, ' ', false, json::error_handler_t::replace) + "\n", {}};
  return reply;
}

Reply Playground::Dump() {
  Session& session = _spLive->session;
  // The dump is streamed to a file as orxcam writes it, so that both are the same bytes.
  // In the run's own output directory, beside the steps' outputs.
  std::string path = (session.outputDir / "dump-XXXXXX").string();
  // Makes the file under a fresh name and writes that name over the X's in path, which is why path
  // is not const. The descriptor is closed at once, as the dump is written by name.
  const int fd = ::mkstemp(path.data());
  if (fd < 0) throw Error(std::string("cannot make a file for the dump: ") + std::strerror(errno));
  ::close(fd);
  // Removes the file on every way out, also when the dump throws. It keeps a reference to path, so
  // path must be declared before it.
  struct Remove {
    const std::string& path;
    ~Remove() { ::unlink(path.c_str()); }
  } remove{path};
  WriteRepDump(session.scene, path, session.title, session.compass);
  std::ifstream in(path, std::ios::binary);
  // The whole file is copied into the reply before the locals are destroyed, so the removal cannot
  // cut the answer short.
  return {200, std::string(std::istreambuf_iterator<char>(in), {}), {}};
}

} // namespace orxcam
