// Where the picture's texts go: each label is placed, one after the other, at the best of a few
// candidate places around its anchor (a camera's eye, a corner of its image frame), so that no two
// labels overlap, none covers a panel (caption, legend), a line of the scene is crossed only when
// no free place lies nearby, and each label stays nearer its own anchor than any other anchor.
// A label that had to move away from its anchor gets a leader line.
#pragma once

#include "ORXCamCanvas.h"

#include <string>
#include <utility>
#include <vector>

namespace orxcam {

// A rectangle of the picture, in pixels.
struct Box {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  // Whether the segment passes through the box.
  bool Crosses(Pixel a, Pixel b) const;
  // Distance from the point to the box (0 inside).
  double DistanceTo(Pixel p) const;
};

struct LabelRequest {
  Pixel anchor;                 // what the label names stands there
  double width = 0, height = 0; // the text's extent
  // Where the label would rather stand: towards this side of the anchor (x, y in -1, 0 or 1), for
  // a camera away from its symbol, which opens towards the target; (0, 0): no preference.
  int preferX = 0, preferY = 0;
};

struct PlacedLabel {
  Box box;
  bool leader = false; // moved away from its anchor: a line joins them
};

using Segment = std::pair<Pixel, Pixel>;

// Places the labels in order, in a picture of width × height pixels; obstacles are the panels
// and the scene's marks (no label covers them), segments the scene's lines (crossed as little as
// possible). Every anchor given counts for the nearest-anchor rule.
std::vector<PlacedLabel> PlaceLabels(const std::vector<LabelRequest>& requests,
                                     const std::vector<Box>& obstacles,
                                     const std::vector<Segment>& segments, double width,
                                     double height);

} // namespace orxcam
