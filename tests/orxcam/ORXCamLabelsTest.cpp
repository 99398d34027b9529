// Where the picture's names go: clear of one another, of panels and marks, of lines where a free
// place lies near, inside the picture, and nearest their own anchor.
#include "ORXCamLabels.h"

#include <gtest/gtest.h>

namespace {

using orxcam::Box;
using orxcam::LabelRequest;
using orxcam::Segment;

struct LabelCase {
  const char* name;
  std::vector<LabelRequest> requests;
  std::vector<Box> obstacles;
  std::vector<Segment> segments;
  bool leaderOnFirst = false; // the first label had to move away from its anchor
};

// The imported scene's collisions, in small: two eyes 20 pixels apart with names longer than
// that, a compass axis through the preferred place, a name whose preferred place is nearer
// another eye, the caption's panel, the picture's edge.
const LabelCase kLabelCases[] = {
    {"two eyes close together",
     {{{551, 246}, 100, 14, 1, -1}, {{571, 236}, 100, 14, 1, -1}},
     {},
     {}},
    {"a line through the preferred place",
     {{{400, 300}, 100, 14, 1, -1}},
     {},
     {{{430, 0}, {430, 600}}, {{400, 300}, {600, 250}}}},
    {"the preferred place nearer another eye",
     {{{611, 207}, 120, 14, -1, 1}, {{560, 240}, 60, 14, 1, 1}},
     {},
     {}},
    {"a panel over the preferred place", {{{60, 50}, 100, 14, 1, -1}}, {{4, 4, 430, 48}}, {}},
    {"at the picture's right edge", {{{795, 300}, 150, 14, 1, -1}}, {}, {}},
    {"hemmed in by marks",
     {{{400, 300}, 60, 14, 1, -1}},
     {{330, 270, 470, 298}, {330, 302, 470, 330}, {330, 270, 398, 330}, {402, 270, 470, 330}},
     {},
     true},
};

TEST(OrxcamLabels, PlacedClearOfEachOtherObstaclesAndLinesAndNearestTheirAnchor) {
  for (const LabelCase& c : kLabelCases) {
    SCOPED_TRACE(c.name);
    const std::vector<orxcam::PlacedLabel> placed =
        orxcam::PlaceLabels(c.requests, c.obstacles, c.segments, 800, 600);
    ASSERT_EQ(placed.size(), c.requests.size());
    for (std::size_t i = 0; i < placed.size(); ++i) {
      const Box& box = placed[i].box;
      SCOPED_TRACE(i);
      EXPECT_GE(box.x0, 0);
      EXPECT_GE(box.y0, 0);
      EXPECT_LE(box.x1, 800);
      EXPECT_LE(box.y1, 600);
      EXPECT_DOUBLE_EQ(box.x1 - box.x0, c.requests[i].width);
      for (std::size_t j = 0; j < placed.size(); ++j) {
        if (j == i) continue;
        EXPECT_FALSE(box.Overlaps(placed[j].box)) << "over label " << j;
        EXPECT_LT(box.DistanceTo(c.requests[i].anchor), box.DistanceTo(c.requests[j].anchor))
            << "nearer anchor " << j;
      }
      for (const Box& o : c.obstacles)
        EXPECT_FALSE(box.Overlaps(o));
      for (const Segment& s : c.segments)
        EXPECT_FALSE(box.Crosses(s.first, s.second));
      // Beside its anchor, unless hemmed in.
      if (i > 0 || !c.leaderOnFirst) {
        EXPECT_LT(box.DistanceTo(c.requests[i].anchor), 40);
      }
    }
    EXPECT_EQ(placed.front().leader, c.leaderOnFirst);
  }
}

} // namespace
