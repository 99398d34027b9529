// The picture: constant-size glyphs, and the default scene against a reference picture.
#include "ORXCamGeometry.h"
#include "ORXCamToolTest.h"
#include "ORXGoldenPicture.h"

#include <cmath>

namespace {

// On-screen length of a segment of the given length along the viewer's right direction.
double PixelLength(const ORX3DViewpoint& viewpoint, const ORXMathPointf& anchor, double length) {
  const double factor = orxcam::FixedSizeFactor(viewpoint, anchor);
  const ORXMathPointf end =
      anchor + ORXMathPointf(viewpoint.GetRightDirection()) * static_cast<float>(length * factor);
  ORXMathPoint2Df a, b;
  viewpoint.ProjectPoint(anchor, a, 800, 600, 1, 800.0f / 600);
  viewpoint.ProjectPoint(end, b, 800, 600, 1, 800.0f / 600);
  return std::hypot(b.x - a.x, b.y - a.y);
}

TEST_F(OrxcamTest, FixedSizeGroupsKeepTheirSizeOnScreen) {
  ORXSp<ORX3DViewpoint> spViewpoint = ORXMake<ORX3DViewpoint>();
  spViewpoint->SetAngle(30);
  struct Case {
    const char* name;
    int projection;
    float zoom;
  };
  for (const Case& c : {Case{"perspective", ORX3DViewpoint::CONIC, 1},
                        Case{"parallel", ORX3DViewpoint::CYLINDRIC, 1},
                        Case{"parallel zoomed", ORX3DViewpoint::CYLINDRIC, 3}}) {
    SCOPED_TRACE(c.name);
    spViewpoint->SetProjectionType(c.projection);
    spViewpoint->SetZoom(c.zoom);
    // The 12-unit pyramid: 1/200 of 600 pixels per unit, near or far.
    for (float depth : {300.f, 1000.f, 20000.f})
      EXPECT_NEAR(PixelLength(*spViewpoint, {0, -1000 + depth, 0}, 12), 36, 0.01) << depth;
  }
  spViewpoint->SetProjectionType(ORX3DViewpoint::CONIC);
  EXPECT_EQ(orxcam::FixedSizeFactor(*spViewpoint, {0, -2000, 0}), 0) << "behind the eye";
}

// The default scene without names or caption (fonts differ between machines), compared with the
// committed picture: at most 0.2% of the pixels may differ by more than a small amount.
TEST_F(OrxcamTest, DefaultScenePicture) {
  orxcam::Args args = ArgsHere();
  args.labels = false;
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_TRUE(ORXMatchesReference(args.output, "orxcam-default.png", {24, 800 * 600 / 500}));
}

} // namespace
