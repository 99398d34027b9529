#include "ORXCamLabels.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace orxcam {

namespace {
// Clear space between a label and its anchor, and kept free around a label.
constexpr double kGap = 6;
// Beyond this many pixels from its anchor a label gets a leader line.
constexpr double kLeaderFrom = 16;
// How far the candidates reach, in steps around the anchor.
constexpr double kRings[] = {0, 14, 30, 50, 80};
// Costs: a crossed line weighs as much as this many pixels of distance; standing nearer another
// anchor, covering another label or a panel, or leaving the picture much more.
constexpr double kCrossingCost = 60;
constexpr double kNearerAnotherCost = 2000;
constexpr double kOverlapCost = 100000;
// Lines near a label beyond which crossings are not counted.
constexpr std::size_t kMostLinesNear = 2000;
} // namespace

bool Box::Crosses(Pixel a, Pixel b) const {
  // Liang-Barsky against the box.
  double t0 = 0, t1 = 1;
  const double d[2] = {b.x - a.x, b.y - a.y}, p0[2] = {a.x, a.y};
  const double lo[2] = {x0, y0}, hi[2] = {x1, y1};
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0) {
      if (p0[axis] < lo[axis] || p0[axis] > hi[axis]) return false;
      continue;
    }
    double ta = (lo[axis] - p0[axis]) / d[axis], tb = (hi[axis] - p0[axis]) / d[axis];
    if (ta > tb) std::swap(ta, tb);
    t0 = std::max(t0, ta);
    t1 = std::min(t1, tb);
    if (t0 > t1) return false;
  }
  return true;
}

double Box::DistanceTo(Pixel p) const {
  const double dx = std::max({x0 - p.x, 0.0, p.x - x1});
  const double dy = std::max({y0 - p.y, 0.0, p.y - y1});
  return std::hypot(dx, dy);
}

std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest>& requests,
                                     const std::vector<Box>& obstacles,
                                     const std::vector<Segment>& segments, double width,
                                     double height) {
  std::vector<PlacedLabel> placed;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    const LabelRequest& r = requests[i];
    // What lies within reach of the candidates: a large scene has far more lines and marks than
    // a label could meet.
    const double far = kGap + kRings[std::size(kRings) - 1] + 4;
    const Box around{r.anchor.x - far - r.width, r.anchor.y - far - r.height,
                     r.anchor.x + far + r.width, r.anchor.y + far + r.height};
    std::vector<const Segment*> near;
    for (const Segment& s : segments)
      if (around.Crosses(s.first, s.second)) near.push_back(&s);
    // In a sea of lines every place crosses many: they no longer tell the places apart.
    if (near.size() > kMostLinesNear) near.clear();
    std::vector<const Box*> blocking;
    for (const Box& o : obstacles)
      if (around.Overlaps(o)) blocking.push_back(&o);
    double best = std::numeric_limits<double>::infinity();
    Box bestBox;
    for (const double ring : kRings)
      // Eight sides, and the preferred one first (it wins a tie).
      for (int k = -1; k < 8; ++k) {
        static const int sides[8][2] = {{1, -1}, {1, 1},  {-1, -1}, {-1, 1},
                                        {1, 0},  {-1, 0}, {0, -1},  {0, 1}};
        const int sx = k < 0 ? r.preferX : sides[k][0], sy = k < 0 ? r.preferY : sides[k][1];
        if (k < 0 && sx == 0 && sy == 0) continue;
        // The box beside the anchor on that side, ring pixels farther out.
        const double reach = kGap + ring;
        const double left = sx > 0   ? r.anchor.x + reach
                            : sx < 0 ? r.anchor.x - reach - r.width
                                     : r.anchor.x - r.width / 2;
        const double top = sy > 0   ? r.anchor.y + reach
                           : sy < 0 ? r.anchor.y - reach - r.height
                                    : r.anchor.y - r.height / 2;
        const Box box{left, top, left + r.width, top + r.height};
        double cost = box.DistanceTo(r.anchor);
        if (sx != r.preferX || sy != r.preferY) cost += 4;
        if (box.x0 < 2 || box.y0 < 2 || box.x1 > width - 2 || box.y1 > height - 2)
          cost += kOverlapCost;
        const Box clear{box.x0 - 2, box.y0 - 2, box.x1 + 2, box.y1 + 2};
        for (const Box* pObstacle : blocking)
          cost += clear.Overlaps(*pObstacle) ? kOverlapCost : 0;
        for (const PlacedLabel& p : placed)
          cost += clear.Overlaps(p.box) ? kOverlapCost : 0;
        for (const Segment* pSegment : near)
          cost += clear.Crosses(pSegment->first, pSegment->second) ? kCrossingCost : 0;
        const double own = box.DistanceTo(r.anchor);
        for (std::size_t j = 0; j < requests.size(); ++j)
          if (j != i && box.DistanceTo(requests[j].anchor) < own) cost += kNearerAnotherCost;
        if (cost < best) {
          best = cost;
          bestBox = box;
        }
      }
    placed.push_back({bestBox, bestBox.DistanceTo(r.anchor) > kLeaderFrom});
  }
  return placed;
}

} // namespace orxcam
