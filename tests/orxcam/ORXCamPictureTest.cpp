// The picture: constant-size glyphs, and the default scene and its drag against reference
// pictures.
#include "ORXCamGeometry.h"
#include "ORXCamToolTest.h"
#include "ORXGoldenPicture.h"

#include "ORXHost/ORXHostManipulation.h"
#include "ORXHost/ORXHostScene.h"

#include <cairo.h>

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

// At most 0.2% of the pixels of an orxcam picture may differ by more than a small amount.
constexpr ORXPictureTolerance kPictureTolerance{24, 800 * 600 / 500};

// The default scene without names or caption (fonts differ between machines), compared with the
// committed picture.
TEST_F(OrxcamTest, DefaultScenePicture) {
  orxcam::Args args = ArgsHere();
  args.labels = false;
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_TRUE(ORXMatchesReference(args.output, "orxcam-default.png", kPictureTolerance));
}

// The README shows the demo's overview as it is: the default scene, labels and all.
TEST_F(OrxcamTest, ReadmePictureIsTheDemosOverview) {
  orxcam::Args args = ArgsHere();
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_TRUE(ORXMatchesReference(args.output, std::string(ORX_DOCS_DIR) + "/images/overview.png",
                                  kPictureTolerance));
}

// The default session's drag of Cam1's target: the camera's symbol follows the target, and the
// handles (magenta square, stem and cross at the eye and at the target) stand on the camera.
TEST_F(OrxcamTest, DefaultSessionDragPicture) {
  orxcam::Args args = ArgsHere();
  args.labels = false;
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_TRUE(ORXMatchesReference(PathOf("session-drag-cam1-target.png"),
                                  "orxcam-drag-cam1-target.png", kPictureTolerance));
}

// Pixels of the picture in the product's grey; -1 when it cannot be read.
long ProductPixels(const std::string& path) {
  cairo_surface_t* pSurface = cairo_image_surface_create_from_png(path.c_str());
  long count = -1;
  if (cairo_surface_status(pSurface) == CAIRO_STATUS_SUCCESS) {
    count = 0;
    const int width = cairo_image_surface_get_width(pSurface);
    for (int y = 0; y < cairo_image_surface_get_height(pSurface); ++y) {
      const unsigned char* row =
          cairo_image_surface_get_data(pSurface) + y * cairo_image_surface_get_stride(pSurface);
      for (int x = 0; x < width; ++x) {
        const unsigned char* pixel = row + 4 * x; // B, G, R, A
        count += std::abs(pixel[0] - 140) < 30 && std::abs(pixel[1] - 140) < 30 &&
                 std::abs(pixel[2] - 140) < 30;
      }
    }
  }
  cairo_surface_destroy(pSurface);
  return count;
}

// A scene a few tenths of a millimetre across is drawn, seen from close by or framed by orxcam:
// the depth range follows the scene's extent.
TEST_F(OrxcamTest, TinySceneIsDrawn) {
  const std::string box = R"("boxes": [{"min": [0, 0, 0], "max": [0.3, 0.2, 0.1]}])";
  const struct {
    const char* name;
    std::string scene;
  } cases[] = {
      {"seen from half a millimetre",
       "{" + box +
           R"(, "viewer": {"viewpoint": {"origin": [0.15, -0.5, 0.3], "target": [0.15, 0.1, 0.05]}}})"},
      {"framed", "{" + box + "}"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    args.labels = false;
    args.scene = Write("tiny.json", c.scene);
    ASSERT_EQ(Run(args), 0) << err;
    EXPECT_GT(ProductPixels(args.output), 500) << "the box's edges";
  }
}

// The host's screen unit, in which handles keep their size, is the picture's fixed-size scale.
TEST_F(OrxcamTest, HandlesAreScaledAsTheHostsScreenUnit) {
  ORXHostScene scene;
  ORXViewer& viewer = scene.Viewer();
  viewer.SetGraphicSize(640, 480);
  ORX3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
  viewpoint.SetOrigin({0, -6000, 2500});
  viewpoint.SetAngle(25);
  for (int projection : {ORX3DViewpoint::CONIC, ORX3DViewpoint::CYLINDRIC}) {
    SCOPED_TRACE(projection);
    viewpoint.SetProjectionType(projection);
    for (const ORXMathPoint& p : {ORXMathPoint{0, 0, 300}, ORXMathPoint{-2000, -2000, 1000}})
      EXPECT_DOUBLE_EQ(orxcam::FixedSizeFactor(viewpoint, ORXMathPointf(p)),
                       ORXHostManipulation::ScreenUnit(viewer, ORXMathPoint(ORXMathPointf(p))));
  }
}

} // namespace
