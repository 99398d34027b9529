// The picture: constant-size glyphs, and the default scene against a reference picture.
#include "ORXCamGeometry.h"
#include "ORXCamToolTest.h"

#include <cairo.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface ReadPng(const std::string& path) {
  return Surface(cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
}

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
  const std::string reference = ORXCAM_REFERENCE_DIR "/orxcam-default.png";
  orxcam::Args args = ArgsHere();
  args.labels = false;
  ASSERT_EQ(Run(args), 0) << err;
  // Where a failing run leaves its picture: beside the test binary's working directory.
  const std::string actual =
      (std::filesystem::current_path() / "orxcam-default.actual.png").string();
  if (std::getenv("ORXCAM_UPDATE_REFERENCE"))
    std::filesystem::copy_file(args.output, reference,
                               std::filesystem::copy_options::overwrite_existing);

  Surface expected = ReadPng(reference), got = ReadPng(args.output);
  ASSERT_EQ(cairo_surface_status(expected.get()), CAIRO_STATUS_SUCCESS) << reference;
  ASSERT_EQ(cairo_surface_status(got.get()), CAIRO_STATUS_SUCCESS);
  const int width = cairo_image_surface_get_width(got.get());
  const int height = cairo_image_surface_get_height(got.get());
  ASSERT_EQ(width, cairo_image_surface_get_width(expected.get()));
  ASSERT_EQ(height, cairo_image_surface_get_height(expected.get()));
  long differing = 0;
  for (int y = 0; y < height; ++y) {
    const unsigned char* a = cairo_image_surface_get_data(expected.get()) +
                             y * cairo_image_surface_get_stride(expected.get());
    const unsigned char* b =
        cairo_image_surface_get_data(got.get()) + y * cairo_image_surface_get_stride(got.get());
    for (int x = 0; x < width * 4; x += 4) {
      int worst = 0;
      for (int channel = 0; channel < 4; ++channel)
        worst = std::max(worst, std::abs(a[x + channel] - b[x + channel]));
      differing += worst > 24;
    }
  }
  const bool same = differing <= width * height / 500;
  if (!same)
    std::filesystem::copy_file(args.output, actual,
                               std::filesystem::copy_options::overwrite_existing);
  EXPECT_TRUE(same) << differing << " pixels differ from " << reference
                    << "; this run's picture: " << actual
                    << " (ORXCAM_UPDATE_REFERENCE=1 makes it the reference)";
}

} // namespace
