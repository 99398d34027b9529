// The picture: constant-size glyphs, and the default scene and its drag against reference
// pictures.
#include "ORXCamGeometry.h"
#include "ORXCamToolTest.h"
#include "ORXGoldenPicture.h"

#include "ORXHost/ORXFrame/ORXHostScene.h"
#include "ORXHost/ORXManipulation/ORXHostManipulation.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <sstream>
#include <tuple>
#include <vector>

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

// A PNG read whole: its pixels as red, green, blue (0 to 255), for checks of where things lie.
struct Image {
  int width = 0, height = 0;
  std::vector<std::array<int, 3>> pixels;
  explicit Image(const std::string& path) {
    cairo_surface_t* pSurface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(pSurface) == CAIRO_STATUS_SUCCESS) {
      width = cairo_image_surface_get_width(pSurface);
      height = cairo_image_surface_get_height(pSurface);
      for (int y = 0; y < height; ++y) {
        const unsigned char* row =
            cairo_image_surface_get_data(pSurface) + y * cairo_image_surface_get_stride(pSurface);
        for (int x = 0; x < width; ++x)
          pixels.push_back({row[4 * x + 2], row[4 * x + 1], row[4 * x]}); // B, G, R, A
      }
    }
    cairo_surface_destroy(pSurface);
  }
  // Pixels of about that colour within the rectangle (clipped to the picture).
  long Count(const std::array<int, 3>& colour, int x0, int y0, int x1, int y1,
             int tolerance = 40) const {
    long n = 0;
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
        const std::array<int, 3>& p = pixels[static_cast<std::size_t>(y * width + x)];
        n += std::abs(p[0] - colour[0]) <= tolerance && std::abs(p[1] - colour[1]) <= tolerance &&
             std::abs(p[2] - colour[2]) <= tolerance;
      }
    return n;
  }
};

constexpr std::array<int, 3> kHandleMagenta{255, 0, 217};

// Groups of touching pixels (8 neighbours) of about that colour within the rectangle, of at least
// minimum pixels each.
int Components(const Image& image, const std::array<int, 3>& colour, int x0, int y0, int x1, int y1,
               long minimum = 4) {
  const int w = x1 - x0, h = y1 - y0;
  std::vector<int> label(static_cast<std::size_t>(w * h), 0);
  auto inside = [&](int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h &&
           image.Count(colour, x0 + x, y0 + y, x0 + x + 1, y0 + y + 1, 60) == 1;
  };
  int groups = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      if (label[static_cast<std::size_t>(y * w + x)] || !inside(x, y)) continue;
      long size = 0;
      std::vector<std::pair<int, int>> stack{{x, y}};
      label[static_cast<std::size_t>(y * w + x)] = -1;
      while (!stack.empty()) {
        const auto [cx, cy] = stack.back();
        stack.pop_back();
        ++size;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = cx + dx, ny = cy + dy;
            if (!inside(nx, ny) || label[static_cast<std::size_t>(ny * w + nx)]) continue;
            label[static_cast<std::size_t>(ny * w + nx)] = -1;
            stack.push_back({nx, ny});
          }
      }
      groups += size >= minimum;
    }
  return groups;
}

// Caption and legend stand on opaque panels: in Cam3's window, whose image frame runs along the
// picture's left side and whose triangle reaches the bottom, no camera line shows under the
// caption's text or the legend's (right of the legend's colour samples).
TEST_F(OrxcamTest, CaptionAndLegendStandClearOfTheScene) {
  ASSERT_EQ(Run(ArgsHere()), 0) << err;
  constexpr std::array<int, 3> kCameraBlue{31, 95, 191};
  for (const char* name : {"session-window-cam3.png", "session-window-cam3-navigated.png"}) {
    SCOPED_TRACE(name);
    const Image image(PathOf(name));
    ASSERT_EQ(image.height, 500);
    EXPECT_EQ(image.Count(kCameraBlue, 8, 6, 300, 46), 0) << "under the caption";
    EXPECT_EQ(image.Count(kCameraBlue, 34, 500 - 54, 600, 500 - 8), 0) << "under the legend";
    EXPECT_GT(image.Count(kCameraBlue, 0, 60, 800, 420), 200) << "the frame itself is drawn";
  }
}

// Each selected camera's image frame carries its name in the symbol's blue: with all three
// cameras selected, the picture with names has blue text that the one without has not, near the
// frames' top corners (the eye labels are black).
TEST_F(OrxcamTest, SelectedFramesCarryTheirCamerasNames) {
  constexpr std::array<int, 3> kCameraBlue{31, 95, 191};
  const std::string scene = Write("all.json", WithSession(R"([
    {"step": "select", "cameras": ["Cam1", "Cam2"]},
    {"step": "render", "output": "named.png"},
    {"step": "render", "output": "bare.png", "labels": false}])"));
  orxcam::Args args = ArgsHere();
  args.scene = scene;
  ASSERT_EQ(Run(args), 0) << err;
  const Image named(PathOf("named.png")), bare(PathOf("bare.png"));
  ASSERT_EQ(named.pixels.size(), bare.pixels.size());
  long text = 0;
  for (int y = 60; y < named.height - 80; ++y)
    for (int x = 0; x < named.width; ++x)
      text += named.Count(kCameraBlue, x, y, x + 1, y + 1, 50) == 1 &&
              bare.Count(kCameraBlue, x, y, x + 1, y + 1, 120) == 0;
  // Two names of four letters in 12-pixel bold: some 60 pixels each.
  EXPECT_GT(text, 2 * 40);
}

// At 1x a handle's square, stem and cross stand apart: the default session's drag picture shows
// Cam1's eye handle as three groups of magenta pixels, and its target's square and cross apart
// (the stem there points almost at the viewer, a few pixels long).
TEST_F(OrxcamTest, HandlesSubHandlesStandApart) {
  orxcam::Args args = ArgsHere();
  args.labels = false;
  ASSERT_EQ(Run(args), 0) << err;
  const Image image(PathOf("session-drag-cam1-target.png"));
  // Where Cam1's eye is, and where the drag's last pixel took its target.
  EXPECT_EQ(Components(image, kHandleMagenta, 140 - 30, 394 - 30, 140 + 30, 394 + 30), 3);
  EXPECT_GE(Components(image, kHandleMagenta, 430 - 30, 266 - 30, 430 + 30, 266 + 30), 2);
}

// The summary says where each camera's eye and target fall on the main viewer: the handles a drag
// grabs stand at those pixels in the picture, so a drag path can start there.
TEST_F(OrxcamTest, SummaryGivesThePixelsOfEachEyeAndTarget) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("plain.json", TwoCameraScene());
  ASSERT_EQ(Run(args), 0) << err;
  const std::string prefix =
      "orxcam: the cameras on the main viewer, in pixels (x right, y down): Cam1 eye (";
  const std::size_t at = out.find(prefix);
  ASSERT_NE(at, std::string::npos) << out;
  std::istringstream in(out.substr(at + prefix.size()));
  int ex = 0, ey = 0, tx = 0, ty = 0;
  std::string word;
  char c = 0;
  in >> ex >> c >> ey >> c >> word >> c >> tx >> c >> ty;
  ASSERT_EQ(word, "target") << out;
  EXPECT_NE(out.find("; Cam2 eye ("), std::string::npos) << out;

  // A drag of one pixel shows Cam1's handles where the summary said.
  args.scene = Write("drag.json", WithSession(R"([{"step": "drag", "camera": "Cam1",
      "handle": "target", "path": [[)" + std::to_string(tx) +
                                              ", " + std::to_string(ty) + "], [" +
                                              std::to_string(tx) + ", " + std::to_string(ty + 1) +
                                              R"(]]}, {"step": "render", "output": "d.png",
      "labels": false}])"));
  ASSERT_EQ(Run(args), 0) << err;
  const Image image(PathOf("d.png"));
  for (const auto& [name, x, y] : {std::tuple{"eye", ex, ey}, std::tuple{"target", tx, ty + 1}}) {
    SCOPED_TRACE(name);
    EXPECT_GT(image.Count(kHandleMagenta, x - 3, y - 3, x + 4, y + 4), 10) << x << ", " << y;
  }
}

// The main viewer looks through its active camera: an active camera's target stands at the
// picture's centre, in the summary's pixels as in what the picture shows (the product, which the
// camera is aimed at), and when no camera is active any more the viewer shows its own view again.
TEST_F(OrxcamTest, TheMainViewerLooksThroughTheActiveCamera) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("active.json", WithCam1Active(TwoCameraScene()));
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_NE(out.find("Cam1 eye behind the view target (320, 240);"), std::string::npos) << out;

  args.scene = Write("toggled.json", WithSession(R"([
      {"step": "render", "output": "own.png", "labels": false},
      {"step": "select", "cameras": ["Cam2"]},
      {"step": "command", "name": "ORXCamToggleActiveModeCmd"},
      {"step": "render", "output": "through.png", "labels": false},
      {"step": "command", "name": "ORXCamToggleActiveModeCmd"},
      {"step": "select", "cameras": ["Cam1"]},
      {"step": "render", "output": "back.png", "labels": false}])"));
  ASSERT_EQ(Run(args), 0) << err;
  const Image own(PathOf("own.png")), through(PathOf("through.png")), back(PathOf("back.png"));
  ASSERT_EQ(through.width, 640);
  // The centre of the product's grey lines: the box is centred on the target of both cameras.
  auto centre = [](const Image& image) {
    double x = 0, y = 0;
    long n = 0;
    for (int py = 0; py < image.height; ++py)
      for (int px = 0; px < image.width; ++px)
        if (image.Count({140, 140, 140}, px, py, px + 1, py + 1, 29) == 1) {
          x += px;
          y += py;
          ++n;
        }
    return n ? std::pair{x / n, y / n} : std::pair{-1.0, -1.0};
  };
  const auto [x, y] = centre(through);
  EXPECT_NEAR(x, 320, 20);
  EXPECT_NEAR(y, 240, 20);
  EXPECT_NE(centre(own), centre(through));
  EXPECT_EQ(back.pixels, own.pixels);
}

// The default session's picture while Cam3 is active is the view through Cam3, and its caption
// says so.
TEST_F(OrxcamTest, DefaultSessionActiveCameraPicture) {
  ASSERT_EQ(Run(ArgsHere()), 0) << err;
  EXPECT_TRUE(ORXMatchesReference(PathOf("session-cam3-active-cam2-hidden.png"),
                                  "orxcam-cam3-active.png", kPictureTolerance));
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
