#include "ORXCamPicture.h"
#include "ORXCamCanvas.h"
#include "ORXCamGeometry.h"
#include "ORXCamLabels.h"

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXDialog/ORXHostDialog.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXVisualization/ORXVisManager.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <set>
#include <span>

namespace orxcam {

namespace {

constexpr Colour kBackground{250, 250, 247, 255};
constexpr Colour kText{40, 40, 40, 255};
constexpr Colour kMutedText{100, 100, 100, 255};
// The handles' colour as their attribute words give it, for the legend.
constexpr Colour kHandleColour{255, 0, 217, 255};

// Projects through the viewer's main viewpoint, cutting what lies beyond a clipping plane or
// outside the depth range (a perspective viewpoint's near and far planes) and keeping pixel
// coordinates within reach of the picture.
class Projector {
public:
  // The depth range holds every point of the primitives: far just beyond the farthest, near a
  // millionth of that (single-precision points keep about seven digits), so that a scene of any
  // size is drawn, a few tenths of a millimetre across as well as kilometres.
  Projector(ORXViewer& viewer, const Canvas& canvas,
            const std::vector<const std::vector<Primitive>*>& scene)
      : _viewpoint(viewer.GetMain3DViewpoint()), _width(static_cast<float>(canvas.Width())),
        _height(static_cast<float>(canvas.Height())), _mm(viewer.GetMMInSupportUnit()),
        _ratio(viewer.GetSupport().GetRatioWH()) {
    const float* pPoints = nullptr;
    const float* pNormals = nullptr;
    int mode = 0;
    const int n = viewer.GetSupport().IsClipped(pPoints, pNormals, mode);
    for (int i = 0; i < n; ++i)
      _planes.emplace_back(
          ORXMathPoint(pPoints[3 * i], pPoints[3 * i + 1], pPoints[3 * i + 2]),
          ORXMathDirection(pNormals[3 * i], pNormals[3 * i + 1], pNormals[3 * i + 2]));
    double deepest = 0;
    for (const std::vector<Primitive>* pPrimitives : scene)
      for (const Primitive& p : *pPrimitives)
        for (const ORXMathPointf& point : p.points)
          deepest = std::max(deepest, Depth(point));
    _far = deepest * (1 + 1e-3);
    _near = _far * 1e-6;
  }

  std::optional<Pixel> Point(const ORXMathPointf& p) const {
    if (Conic() && !InRange(Depth(p))) return std::nullopt;
    ORXMathPoint2Df pixel;
    if (!_viewpoint.ProjectPoint(p, pixel, _width, _height, _mm, _ratio)) return std::nullopt;
    if (!std::isfinite(pixel.x) || !std::isfinite(pixel.y)) return std::nullopt;
    return Pixel{pixel.x, pixel.y};
  }

  // Whether a clipping plane cuts the point away (it lies on the side its normal points to).
  bool IsCut(const ORXMathPointf& p) const {
    for (const ORXMathPlane& plane : _planes)
      if ((ORXMathPoint(p) - plane.origin).Dot(plane.normal) > 0) return true;
    return false;
  }

  // The visible part of the segment, if any.
  std::optional<std::pair<Pixel, Pixel>> Segment(ORXMathPointf a, ORXMathPointf b) const {
    auto cut = [](const ORXMathPointf& p, const ORXMathPointf& q, double t) {
      return ORXMathPointf(ORXMathPoint(p) + (ORXMathPoint(q) - ORXMathPoint(p)) * t);
    };
    for (const ORXMathPlane& plane : _planes) {
      const double da = (ORXMathPoint(a) - plane.origin).Dot(plane.normal);
      const double db = (ORXMathPoint(b) - plane.origin).Dot(plane.normal);
      if (da > 0 && db > 0) return std::nullopt;
      if (da > 0) a = cut(a, b, da / (da - db));
      if (db > 0) b = cut(b, a, db / (db - da));
    }
    if (Conic()) {
      const double da = Depth(a), db = Depth(b);
      if ((da < _near && db < _near) || (da > _far && db > _far)) return std::nullopt;
      // Cut at the plane of the given depth.
      auto cutAt = [&](double plane, double from, double to, const ORXMathPointf& p,
                       const ORXMathPointf& q) {
        const double t = (plane - from) / (to - from);
        return ORXMathPointf(ORXMathPoint(p) + (ORXMathPoint(q) - ORXMathPoint(p)) * t);
      };
      const ORXMathPointf a0 = a, b0 = b;
      if (da < _near) a = cutAt(_near, da, db, a0, b0);
      if (db < _near) b = cutAt(_near, db, da, b0, a0);
      if (da > _far) a = cutAt(_far, da, db, a0, b0);
      if (db > _far) b = cutAt(_far, db, da, b0, a0);
    }
    const std::optional<Pixel> pa = Point(a), pb = Point(b);
    if (!pa || !pb) return std::nullopt;
    return ClipToReach(*pa, *pb);
  }

private:
  bool Conic() const { return _viewpoint.GetProjectionType() == ORX3DViewpoint::CONIC; }
  double Depth(const ORXMathPointf& p) const {
    const ORXMathDirection sight = ORXMathDirection(_viewpoint.GetSightDirection()).Normalized();
    return (ORXMathPoint(p) - ORXMathPoint(_viewpoint.GetOrigin())).Dot(sight);
  }
  // A point cut exactly at a plane is kept: single-precision rounding may put it a hair outside.
  bool InRange(double depth) const {
    const double slack = 1e-6 * _far;
    return depth >= _near - slack && depth <= _far + slack;
  }

  // Liang-Barsky against the picture grown by its own size on each side.
  std::optional<std::pair<Pixel, Pixel>> ClipToReach(Pixel a, Pixel b) const {
    const double lo[2] = {-_width, -_height}, hi[2] = {2.0 * _width, 2.0 * _height};
    const double p0[2] = {a.x, a.y}, d[2] = {b.x - a.x, b.y - a.y};
    double t0 = 0, t1 = 1;
    for (int axis = 0; axis < 2; ++axis) {
      if (d[axis] == 0) {
        if (p0[axis] < lo[axis] || p0[axis] > hi[axis]) return std::nullopt;
        continue;
      }
      double ta = (lo[axis] - p0[axis]) / d[axis], tb = (hi[axis] - p0[axis]) / d[axis];
      if (ta > tb) std::swap(ta, tb);
      t0 = std::max(t0, ta);
      t1 = std::min(t1, tb);
      if (t0 > t1) return std::nullopt;
    }
    return std::pair{Pixel{a.x + d[0] * t0, a.y + d[1] * t0},
                     Pixel{a.x + d[0] * t1, a.y + d[1] * t1}};
  }

  const ORX3DViewpoint& _viewpoint;
  float _width, _height, _mm, _ratio;
  std::vector<ORXMathPlane> _planes;
  double _near = 0, _far = 0; // millimetres in front of the eye
};

// Half the width of a marker symbol, in pixels.
constexpr double kSymbolHalfWidth = 4.5;
// A handle's sub-handles (square, stem, cross) meet at a point and share one colour: drawn as they
// come they merge into one spot. Each is drawn on a ring of the background, the stem first and at
// most this thick, the square and the cross over it, so that the three stand apart.
constexpr double kHandleHalfWidth = 4;
constexpr double kHandleStemWidth = 3;
constexpr double kHandleCrossWidth = 2;
constexpr double kHandleRing = 1.5;

// What was drawn, for the labels to keep clear of: the lines, and the marks' boxes (kept only
// when labels are drawn).
struct Drawn {
  bool kept = false;
  std::vector<Segment> lines;
  std::vector<Box> marks;
  void Line(const Segment& s) {
    if (kept) lines.push_back(s);
  }
  void Mark(const Pixel& p, double half) {
    if (kept) marks.push_back({p.x - half, p.y - half, p.x + half, p.y + half});
  }
};

// Draws the primitives; true when some of them fell inside the picture. Handles: see above.

bool Draw(Canvas& canvas, const Projector& projector, const std::vector<Primitive>& primitives,
          Drawn& drawn, bool handles = false) {
  bool inside = false;
  auto seen = [&](const Pixel& p) {
    inside = inside || (p.x >= 0 && p.y >= 0 && p.x <= canvas.Width() && p.y <= canvas.Height());
  };
  std::vector<const Primitive*> order;
  for (const Primitive& p : primitives)
    order.push_back(&p);
  if (handles)
    std::stable_partition(order.begin(), order.end(),
                          [](const Primitive* p) { return p->kind == Primitive::Kind::Polyline; });
  const double half = handles ? kHandleHalfWidth : kSymbolHalfWidth;
  const double ring = handles ? kHandleRing : 0;
  for (const Primitive* pPrimitive : order) {
    const Primitive& p = *pPrimitive;
    const double width = handles ? std::min<double>(p.width, kHandleStemWidth) : p.width;
    if (p.kind == Primitive::Kind::Marker) {
      if (projector.IsCut(p.points.front())) continue;
      if (auto pixel = projector.Point(p.points.front())) {
        canvas.Marker(*pixel, p.colour, 3.5);
        drawn.Mark(*pixel, 5.5);
        seen(*pixel);
      }
      continue;
    }
    if (p.kind == Primitive::Kind::Square || p.kind == Primitive::Kind::Cross) {
      for (const ORXMathPointf& point : p.points)
        if (auto pixel = projector.IsCut(point) ? std::nullopt : projector.Point(point)) {
          if (p.kind == Primitive::Kind::Square) {
            if (ring > 0) canvas.Square(*pixel, kBackground, half, p.width + 2 * ring, true);
            canvas.Square(*pixel, p.colour, half, p.width, p.filled);
          } else {
            const double cross = handles ? kHandleCrossWidth : p.width;
            if (ring > 0) canvas.Cross(*pixel, kBackground, half + ring, cross + 2 * ring);
            canvas.Cross(*pixel, p.colour, half, cross);
          }
          drawn.Mark(*pixel, half + 1);
          seen(*pixel);
        }
      continue;
    }
    const std::size_t n = p.points.size();
    const std::size_t segments = p.closed && n > 2 ? n : n - 1;
    for (std::size_t i = 0; n >= 2 && i < segments; ++i)
      if (auto s = projector.Segment(p.points[i], p.points[(i + 1) % n])) {
        if (ring > 0) canvas.Line(s->first, s->second, kBackground, width + 2 * ring);
        canvas.Line(s->first, s->second, p.colour, width);
        drawn.Line(*s);
        seen(s->first);
        seen(s->second);
      }
  }
  return inside;
}

// Names beyond this many are left out: a picture with more is unreadable anyway, and placing
// each costs a look at every line.
constexpr std::size_t kMaxLabels = 60;
constexpr double kLabelSize = 12;
// A label's box around its text: the baseline lies this far below the box's top.
constexpr double kLabelAscent = 10, kLabelHeight = 14;

// A selected camera's image frame on screen: its four corners.
struct Frame {
  std::string name;
  std::vector<Pixel> corners;
};

// The four corners of a symbol's image frame: a closed polyline of four points, or four segments
// that close on four points (each corner the end of two of them; the corner brackets and the
// triangle make other figures); the widest such loop. Empty when the symbol has none.
std::vector<ORXMathPointf> FrameCorners(const std::vector<Primitive>& symbol) {
  std::vector<ORXMathPointf> points;
  std::vector<std::pair<std::size_t, std::size_t>> edges;
  auto index = [&points](const ORXMathPointf& p) {
    for (std::size_t i = 0; i < points.size(); ++i)
      if (ORXMathPoint(points[i]).DistanceTo(ORXMathPoint(p)) <=
          1e-4 * (1 + ORXMathPoint(p).Norm()))
        return i;
    points.push_back(p);
    return points.size() - 1;
  };
  std::vector<ORXMathPointf> best;
  double widest = 0;
  auto consider = [&](const std::vector<ORXMathPointf>& loop) {
    const double width = ORXMathPoint(loop[0]).DistanceTo(ORXMathPoint(loop[2]));
    if (width > widest) {
      widest = width;
      best = loop;
    }
  };
  for (const Primitive& p : symbol) {
    if (p.kind != Primitive::Kind::Polyline) continue;
    if (p.closed && p.points.size() == 4) consider(p.points);
    if (p.points.size() == 2) edges.emplace_back(index(p.points[0]), index(p.points[1]));
  }
  // Loops of four edges: from each edge, walk the corners that only two edges join.
  std::vector<int> degree(points.size(), 0);
  for (const auto& [a, b] : edges) {
    ++degree[a];
    ++degree[b];
  }
  for (const auto& [first, second] : edges) {
    std::vector<std::size_t> loop{first, second};
    while (loop.size() < 5) {
      const std::size_t at = loop.back(), from = loop[loop.size() - 2];
      if (degree[at] != 2) break;
      std::size_t next = at;
      for (const auto& [a, b] : edges)
        if ((a == at && b != from) || (b == at && a != from)) next = a == at ? b : a;
      if (next == at) break;
      loop.push_back(next);
    }
    if (loop.size() == 5 && loop[4] == loop[0])
      consider({points[loop[0]], points[loop[1]], points[loop[2]], points[loop[3]]});
  }
  return best;
}

// The image frames of the selected cameras whose full symbol the viewer shows.
std::vector<Frame> SelectedFrames(ORXHostScene& scene, const Projector& projector,
                                  const ORX3DViewpoint& viewpoint) {
  std::vector<Frame> frames;
  std::set<const ORXHostCamera*> selected;
  for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList())
    if (spCamera->State().selectState != 0) selected.insert(spCamera.get());
  if (selected.empty()) return frames;
  for (const ORXRep* pRep : scene.Viewer().GetReps()) {
    const auto* pBag = dynamic_cast<const ORX3DBagRep*>(pRep);
    if (!pBag) continue;
    const std::vector<const ORXHostCamera*> owners = SymbolOwners(*pBag, scene);
    for (std::size_t i = 0; i < owners.size() && frames.size() < kMaxLabels; ++i) {
      const ORXHostCamera* pCamera = owners[i];
      if (!selected.contains(pCamera) || !pBag->GetChildren()[i]) continue;
      // The frame's group (the rays, which end at its corners, are a group of their own).
      std::vector<ORXMathPointf> corners;
      const auto* pSymbol = dynamic_cast<const ORX3DBagRep*>(pBag->GetChildren()[i]);
      for (const ORXRep* pGroup : pSymbol ? pSymbol->GetChildren() : std::span<ORXRep* const>{})
        if (pGroup && corners.empty())
          corners = FrameCorners(CollectPrimitives(*pGroup, &viewpoint));
      Frame frame{pCamera->GetObjectName(), {}};
      for (const ORXMathPointf& corner : corners)
        if (auto pixel = projector.IsCut(corner) ? std::nullopt : projector.Point(corner))
          frame.corners.push_back(*pixel);
      if (!frame.corners.empty()) frames.push_back(std::move(frame));
    }
  }
  return frames;
}

// The camera names beside the eyes, and each selected camera's name at a corner of its image
// frame in the symbol's colour, so that every frame can be told whose it is; placed clear of one
// another, of the panels and marks, and of the lines where a free place lies near (PlaceLabels).
void DrawLabels(Canvas& canvas, const Projector& projector, ORXHostScene& scene, ORXViewer& viewer,
                const std::vector<Box>& panels, const Drawn& drawn) {
  struct Text {
    std::string text;
    Colour colour;
  };
  std::vector<Text> texts;
  std::vector<LabelRequest> requests;
  const auto inPicture = [&](const Pixel& p) {
    return p.x >= 0 && p.y >= 0 && p.x <= canvas.Width() && p.y <= canvas.Height();
  };
  for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList()) {
    if (requests.size() == kMaxLabels) break;
    ORXCameraState& state = spCamera->State();
    const auto pixel = projector.Point(ORXMathPointf(state.origin));
    if (!pixel || !inPicture(*pixel)) continue;
    std::string text = spCamera->GetObjectName();
    text += state.projection == 0 ? ", perspective" : ", parallel";
    if (IsLookedThrough(viewer, spCamera.get()))
      text += ", active: no symbol";
    else if (spCamera->GetShow() == ORXNoShowAttr)
      text += ", hidden";
    else if (state.selectState != 0)
      text += ", selected";
    // Rather on the side away from the symbol, which opens towards the target.
    const auto target = projector.Point(ORXMathPointf(state.target));
    LabelRequest r{*pixel, canvas.TextWidth(text, kLabelSize, true), kLabelHeight};
    if (target) {
      r.preferX = target->x > pixel->x ? -1 : 1;
      r.preferY = target->y < pixel->y ? 1 : -1;
    }
    requests.push_back(r);
    texts.push_back({text, kText});
  }
  for (const Frame& frame : SelectedFrames(scene, projector, viewer.GetMain3DViewpoint())) {
    // The frame's top corner (the left one of a tie), the name outside it.
    Pixel centre;
    for (const Pixel& c : frame.corners) {
      centre.x += c.x / frame.corners.size();
      centre.y += c.y / frame.corners.size();
    }
    const Pixel corner = *std::min_element(
        frame.corners.begin(), frame.corners.end(),
        [](const Pixel& a, const Pixel& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); });
    if (!inPicture(corner)) continue;
    LabelRequest r{corner, canvas.TextWidth(frame.name, kLabelSize, true), kLabelHeight};
    r.preferX = corner.x < centre.x ? -1 : 1;
    r.preferY = -1;
    requests.push_back(r);
    texts.push_back({frame.name, {kCameraColour[0], kCameraColour[1], kCameraColour[2], 255}});
  }
  std::vector<Box> obstacles = panels;
  obstacles.insert(obstacles.end(), drawn.marks.begin(), drawn.marks.end());
  const std::vector<PlacedLabel> placed =
      PlaceLabels(requests, obstacles, drawn.lines, canvas.Width(), canvas.Height());
  for (std::size_t i = 0; i < placed.size(); ++i) {
    const Box& box = placed[i].box;
    if (placed[i].leader) {
      // From the anchor to the nearest point of the box.
      const Pixel a = requests[i].anchor;
      const Pixel b{std::clamp(a.x, box.x0, box.x1), std::clamp(a.y, box.y0, box.y1)};
      canvas.Line(a, b, kMutedText, 1);
    }
    canvas.Text({box.x0, box.y0 + kLabelAscent}, texts[i].text, texts[i].colour, kLabelSize, true);
  }
}

// The letters at the tips of the compass's axes; their boxes join the given ones.
void DrawCompassLetters(Canvas& canvas, const Projector& projector,
                        const std::vector<Primitive>& axes, std::vector<Box>& boxes) {
  static const char* const letters[3] = {"X", "Y", "Z"};
  for (std::size_t i = 0; i < axes.size() && i < 3; ++i) {
    const auto origin = projector.Point(axes[i].points.front());
    const auto tip = projector.Point(axes[i].points.back());
    if (!origin || !tip) continue;
    // A little beyond the tip, along the axis on screen.
    const double dx = tip->x - origin->x, dy = tip->y - origin->y;
    const double length = std::max(1.0, std::hypot(dx, dy));
    const Pixel at{tip->x + 7 * dx / length - 3, tip->y + 7 * dy / length + 4};
    canvas.Text(at, letters[i], axes[i].colour, 10, true);
    boxes.push_back({at.x - 1, at.y - 9, at.x + 8, at.y + 2});
  }
}

struct Legend {
  bool handles = false;
  bool compass = false;
  std::string active; // the main viewer's active camera, if any
  std::string shown;  // the camera whose view the main viewer shows, if any
};

// Whether the viewpoint shows the camera's view: its eye, sight, up and projection.
bool ShowsTheView(const ORX3DViewpoint& viewpoint, ORXHostCamera& camera) {
  const ORXMathPoint origin = camera.GetOrigin();
  const double tolerance = 1e-5 * std::max(1.0, origin.DistanceTo(camera.GetTarget()));
  const bool conic = viewpoint.GetProjectionType() == ORX3DViewpoint::CONIC;
  return origin.DistanceTo(ORXMathPoint(viewpoint.GetOrigin())) <= tolerance &&
         ORXMathDirection(viewpoint.GetSightDirection())
                 .Normalized()
                 .Dot(camera.GetSightDirection().Normalized()) > 1 - 1e-6 &&
         ORXMathDirection(viewpoint.GetUpDirection())
                 .Normalized()
                 .Dot(camera.GetUpDirection().Normalized()) > 1 - 1e-6 &&
         conic == (camera.GetProjectionType() != 1);
}

constexpr Colour kPanelBorder{214, 214, 208, 255};

// An opaque panel with a thin border: what is written on it never stands over the scene's lines.
void Panel(Canvas& canvas, const Box& box) {
  canvas.FillRectangle({box.x0, box.y0}, box.x1 - box.x0, box.y1 - box.y0, kBackground);
  const Pixel corners[4] = {{box.x0, box.y0}, {box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}};
  for (int i = 0; i < 4; ++i)
    canvas.Line(corners[i], corners[(i + 1) % 4], kPanelBorder, 1);
}

// The caption (title and view) in the top left corner and the legend in the bottom left one, each
// on its panel; gives the panels, which the camera names keep clear of.
std::vector<Box> DrawCaption(Canvas& canvas, ORXViewer& viewer, const PictureOptions& options,
                             const Legend& legend) {
  const ORX3DViewpoint& vp = viewer.GetMain3DViewpoint();
  char view[200];
  std::snprintf(view, sizeof view, "%s %dx%d, %s viewpoint, half angle %g\xC2\xB0",
                options.viewerName.c_str(), canvas.Width(), canvas.Height(),
                vp.GetProjectionType() == ORX3DViewpoint::CONIC ? "perspective" : "parallel",
                static_cast<double>(vp.GetAngle()));
  std::string viewLine = view;
  // The viewer looks through its active camera until the view is moved or synchronised with
  // another camera (an edit may do that while the camera stays active): the caption says which.
  if (!legend.active.empty() && legend.active == legend.shown)
    viewLine += "; the view through the active camera " + legend.active;
  else if (!legend.active.empty())
    viewLine += "; active camera " + legend.active +
                (legend.shown.empty() ? ", the view moved away from it"
                                      : ", the view synchronised with " + legend.shown);
  else if (!legend.shown.empty())
    viewLine += "; the view synchronised with " + legend.shown;
  std::vector<Box> panels;
  const double captionWidth =
      std::max(canvas.TextWidth(options.title, 14, true), canvas.TextWidth(viewLine, 11));
  panels.push_back({4, 4, std::min(canvas.Width() - 4.0, 12 + captionWidth + 8), 48});
  Panel(canvas, panels.back());
  canvas.Text({12, 22}, options.title, kText, 14, true);
  canvas.Text({12, 40}, viewLine, kMutedText, 11);

  // Each line of the legend: its sample (none, a bar, the compass's three colours) and its text.
  enum class Sample { None, Bar, Compass };
  struct Line {
    Sample sample;
    Colour colour;
    const char* text;
  };
  std::vector<Line> lines;
  if (legend.handles)
    lines.push_back({Sample::Bar, kHandleColour,
                     "handles at the eye and target: square moves the point, stem slides it along "
                     "the sight, cross turns it"});
  if (legend.compass) lines.push_back({Sample::Compass, {}, "compass: X red, Y green, Z blue"});
  lines.push_back({Sample::Bar, kProductColour, "product: boxes in wireframe"});
  lines.push_back({Sample::Bar, kCameraColour, "cameras, as the module draws them:"});
  lines.push_back({Sample::None,
                   {},
                   "selected: eye, image frame, corner brackets, triangle, rays (perspective "
                   "only); others: constant-size pyramid"});
  const double x = 12;
  double y = canvas.Height() - 46.0 - 16.0 * (lines.size() - 3);
  double width = 0;
  for (const Line& line : lines)
    width = std::max(width, canvas.TextWidth(line.text, 11));
  panels.push_back(
      {4, y - 16, std::min(canvas.Width() - 4.0, x + 26 + width + 8), canvas.Height() - 4.0});
  Panel(canvas, panels.back());
  for (const Line& line : lines) {
    if (line.sample == Sample::Bar) canvas.FillRectangle({x, y - 8}, 18, 2, line.colour);
    if (line.sample == Sample::Compass)
      for (int i = 0; i < 3; ++i)
        canvas.FillRectangle({x + 6.0 * i, y - 8}, 6, 2, kCompassColours[i]);
    canvas.Text({x + 26, y - 3}, line.text, kMutedText, 11);
    y += 16;
  }
  return panels;
}

// Whether the viewpoint shows the document's product through a path attached to it (as a
// property page's preview does).
bool ShowsTheProduct(ORXVisManager* pVisManager, ORXViewpoint& viewpoint) {
  const ORXHostPrdOccurrence* pActive = ORXHostSession::Get().GetUIActiveProduct();
  ORXIPrdObject* pProduct = pActive ? pActive->GetProductObject() : nullptr;
  if (!pVisManager || !pProduct) return false;
  for (ORXBaseUnknown* pPath : pVisManager->GetAttachedPaths(&viewpoint)) {
    const auto* pElement = dynamic_cast<const ORXPathElement*>(pPath);
    ORXBaseUnknown* pLeaf =
        pElement && pElement->GetSize() > 0 ? (*pElement)[pElement->GetSize() - 1] : nullptr;
    if (pLeaf && pLeaf->IsEqual(pProduct)) return true;
  }
  return false;
}

void Render(Canvas& canvas, ORXHostScene& scene, const PictureOptions& options) {
  ORXViewer& viewer = options.pViewer ? *options.pViewer : scene.Viewer();
  canvas.Fill(kBackground);
  const ORX3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();

  // Another viewer shows the main viewer's scene while its viewpoint is duplicated from it, or
  // the product alone when it is attached to its viewpoint.
  ORXVisManager* pVisManager = ORXVisManager::GetVisManager();
  const bool mainScene =
      &viewer == &scene.Viewer() ||
      (pVisManager && pVisManager->GetSceneSource(&viewer.GetMain3DViewpoint()) ==
                          &scene.Viewer().GetMain3DViewpoint());
  std::vector<Primitive> product, handles, compass;
  if (!mainScene && ShowsTheProduct(pVisManager, viewer.GetMain3DViewpoint()))
    product = ProductPrimitives(scene);
  std::vector<std::vector<Primitive>> reps;
  // The cameras' eyes and targets, which the labels stand by, whether or not a symbol shows them.
  std::vector<Primitive> cameras(1);
  if (mainScene) {
    product = ProductPrimitives(scene);
    for (const ORXRep* pRep : scene.Viewer().GetReps())
      if (pRep) reps.push_back(CollectPrimitives(*pRep, &viewpoint));
    handles = HandlePrimitives(scene, &viewpoint);
    if (options.compass) compass = CompassPrimitives(*options.compass, &viewpoint);
    for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList())
      for (const ORXMathPoint& p : {spCamera->State().origin, spCamera->State().target})
        cameras.front().points.push_back(ORXMathPointf(p));
  }
  std::vector<const std::vector<Primitive>*> all = {&product, &handles, &compass, &cameras};
  for (const std::vector<Primitive>& r : reps)
    all.push_back(&r);
  const Projector projector(viewer, canvas, all);

  Drawn drawn;
  drawn.kept = options.labels;
  Draw(canvas, projector, product, drawn);
  for (const std::vector<Primitive>& r : reps)
    Draw(canvas, projector, r, drawn);
  const bool handlesShown = Draw(canvas, projector, handles, drawn, true);
  const bool compassShown = Draw(canvas, projector, compass, drawn);
  if (options.labels) {
    Legend legend{handlesShown, compassShown, {}, {}};
    if (&viewer == &scene.Viewer())
      for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList()) {
        if (IsLookedThrough(viewer, spCamera.get())) legend.active = spCamera->GetObjectName();
        // The active camera first, when two show the same view.
        if (ShowsTheView(viewpoint, *spCamera) &&
            (legend.shown.empty() || legend.active == spCamera->GetObjectName()))
          legend.shown = spCamera->GetObjectName();
      }
    std::vector<Box> panels = DrawCaption(canvas, viewer, options, legend);
    DrawCompassLetters(canvas, projector, compass, panels);
    if (mainScene) DrawLabels(canvas, projector, scene, viewer, panels, drawn);
  }
}

} // namespace

void RenderViewer(ORXHostScene& scene, cairo_t* pCairo, int width, int height,
                  const PictureOptions& options) {
  cairo_save(pCairo);
  cairo_rectangle(pCairo, 0, 0, width, height);
  cairo_clip(pCairo);
  Canvas canvas(pCairo, width, height);
  Render(canvas, scene, options);
  cairo_restore(pCairo);
}

void WritePicture(ORXHostScene& scene, const std::string& path, const PictureOptions& options) {
  float width = 0, height = 0;
  (options.pViewer ? *options.pViewer : scene.Viewer()).GetGraphicSize(width, height);
  Canvas canvas(static_cast<int>(width), static_cast<int>(height));
  Render(canvas, scene, options);
  canvas.WritePng(path);
}

ViewerPainterScope::ViewerPainterScope(ORXHostScene& scene) {
  ORXHostDialog::SetViewerPainter(
      [&scene](cairo_t* pCairo, ORXNavigation3DViewer& viewer, int width, int height) {
        if (ORX3DViewer* pViewer = viewer.GetViewer()) {
          PictureOptions options;
          options.labels = false;
          options.pViewer = pViewer;
          RenderViewer(scene, pCairo, width, height, options);
        }
      });
}

ViewerPainterScope::~ViewerPainterScope() { ORXHostDialog::SetViewerPainter({}); }

} // namespace orxcam
