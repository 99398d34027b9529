// The camera window steps: "window-open", "window-navigate", "window-close" and "rename", the
// pictures of a camera window, and the default session's window of Cam3 against reference
// pictures; clipping planes in the pictures.
#include "ORXCamPicture.h"
#include "ORXCamToolTest.h"
#include "ORXGoldenPicture.h"

#include "ORXHost/ORXFrame/ORXHostScene.h"

#include <cairo.h>

#include <cstdint>
#include <cstring>

namespace {

// The size of a PNG and how many of its pixels are not the picture's background.
struct Ink {
  int width = 0, height = 0;
  long pixels = 0;
};

Ink InkOf(const std::string& path) {
  cairo_surface_t* pSurface = cairo_image_surface_create_from_png(path.c_str());
  Ink ink;
  if (cairo_surface_status(pSurface) == CAIRO_STATUS_SUCCESS) {
    cairo_surface_flush(pSurface);
    ink.width = cairo_image_surface_get_width(pSurface);
    ink.height = cairo_image_surface_get_height(pSurface);
    const int stride = cairo_image_surface_get_stride(pSurface);
    const unsigned char* pData = cairo_image_surface_get_data(pSurface);
    for (int y = 0; y < ink.height; ++y)
      for (int x = 0; x < ink.width; ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, pData + y * stride + 4 * x, 4);
        if ((pixel & 0xFFFFFF) != 0xFAFAF7) ++ink.pixels;
      }
  }
  cairo_surface_destroy(pSurface);
  return ink;
}

TEST_F(OrxcamTest, WindowStepsOpenNavigateRenameAndClose) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "window-close", "camera": "Cam2"},
    {"step": "window-open", "camera": "Cam2"},
    {"step": "window-open", "camera": "Cam2"},
    {"step": "render", "window": "Cam2", "output": "window.png"},
    {"step": "window-navigate", "camera": "Cam2", "orbit": 90},
    {"step": "window-navigate", "camera": "Cam2", "dolly": 1000},
    {"step": "window-navigate", "camera": "Cam2", "dolly": 9000},
    {"step": "rename", "camera": "Cam1", "name": "Front"},
    {"step": "rename", "camera": "Cam2", "name": "Side"},
    {"step": "render", "window": "Side", "output": "renamed.png", "labels": false},
    {"step": "window-close", "camera": "Side"}])"));
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  // Cam2 looks at (0, 0, 300) from (2000, -1500, 800): a quarter turn takes it to (1500, 2000,
  // 800), 2549.5 mm from the target; a dolly of 1000 mm leaves 1549.5 of them, a dolly past the
  // target stops 1 mm before it.
  ExpectLines(
      out,
      {
          "orxcam: session[0] window-close: Cam2 had no window open",
          "orxcam: session[1] window-open: opened Cam2's window \"Cam2\" on \"Main window\": its "
          "800x500 viewer shows Cam2's view",
          "orxcam: session[2] window-open: Cam2's window is open already",
          "orxcam: session[3] render: wrote the picture of Cam2's camera window to " +
              PathOf("window.png"),
          "orxcam: session[4] window-navigate: navigated in Cam2's window (orbit 90\xC2\xB0): Cam2 "
          "took the window's view, eye at (1500, 2000, 800), target at (0, 0, 300)",
          "orxcam: session[5] window-navigate: navigated in Cam2's window (dolly 1000 mm): Cam2 "
          "took "
          "the window's view, eye at (911.65, 1215.54, 603.88), target at (0, 0, 300)",
          "orxcam: session[6] window-navigate: navigated in Cam2's window (dolly 9000 mm): Cam2 "
          "took "
          "the window's view, eye at (0.59, 0.78, 300.2), target at (0, 0, 300)",
          "orxcam: session[7] rename: renamed Cam1 to \"Front\"",
          "orxcam: session[8] rename: renamed Cam2 to \"Side\"; its window is titled \"Side\"",
          "orxcam: session[10] window-close: closed Side's window",
      });
  const Ink window = InkOf(PathOf("window.png"));
  EXPECT_EQ(window.width, 800);
  EXPECT_EQ(window.height, 500);
  EXPECT_GT(window.pixels, 0);
}

TEST_F(OrxcamTest, WindowStepsNameTheirBadInput) {
  struct Case {
    const char* name;
    const char* steps;
    const char* message;
  } cases[] = {
      {"open: unknown camera", R"([{"step": "window-open", "camera": "Cam9"}])",
       "session[0].camera: no camera named \"Cam9\" (cameras: Cam1, Cam2)"},
      {"open: unknown field", R"([{"step": "window-open", "camera": "Cam1", "size": 2}])",
       "session[0].size: unknown property"},
      {"navigate: no window", R"([{"step": "window-navigate", "camera": "Cam1", "orbit": 10}])",
       "session[0].camera: Cam1 has no camera window open"},
      {"navigate: neither orbit nor dolly",
       R"([{"step": "window-open", "camera": "Cam1"}, {"step": "window-navigate", "camera": "Cam1"}])",
       "session[1]: window-navigate needs \"orbit\" (degrees) or \"dolly\" (millimetres)"},
      {"navigate: orbit not a number",
       R"([{"step": "window-navigate", "camera": "Cam1", "orbit": "left"}])",
       "session[0].orbit: must be a number"},
      // Refused before the camera moves: a dolly of -1e12 put the eye at 9e11 mm, -1e300 at
      // infinity, and the run wrote them.
      {"navigate: beyond the scene's range",
       R"([{"step": "window-open", "camera": "Cam1"},
           {"step": "window-navigate", "camera": "Cam1", "dolly": -1e12}])",
       "session[1].dolly: would put the eye at ("},
      {"navigate: to infinity",
       R"([{"step": "window-open", "camera": "Cam1"},
           {"step": "window-navigate", "camera": "Cam1", "orbit": 10, "dolly": -1e300}])",
       "e+299) mm, beyond 1e+09 mm from the origin on an axis, the most a scene file accepts; the "
       "camera keeps its values"},
      {"render: closed window",
       R"([{"step": "window-open", "camera": "Cam1"}, {"step": "window-close", "camera": "Cam1"},
           {"step": "render", "window": "Cam1", "output": "w.png"}])",
       "session[2].window: Cam1 has no camera window open"},
      {"render: unknown camera", R"([{"step": "render", "window": "Cam9", "output": "w.png"}])",
       "session[0].window: no camera named \"Cam9\""},
      {"rename: taken name", R"([{"step": "rename", "camera": "Cam1", "name": "Cam2"}])",
       "session[0].name: another camera is already named \"Cam2\""},
      {"rename: empty name", R"([{"step": "rename", "camera": "Cam1", "name": ""}])",
       "session[0].name: must not be empty"},
      {"rename: no name", R"([{"step": "rename", "camera": "Cam1"}])", "session[0].name: missing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSessionFails(c.steps, c.message);
  }
}

// Clipping planes cut the picture: what lies on the side a normal points to is not drawn.
TEST_F(OrxcamTest, PicturesHonourTheViewersClippingPlanes) {
  ORXHostScene scene;
  scene.Product().AddBox({{-300, -300, 0}, {300, 300, 600}});
  scene.Viewer().SetGraphicSize(320, 240);
  ORX3DViewpoint& viewpoint = scene.Viewer().GetMain3DViewpoint();
  viewpoint.SetOrigin({0, -3000, 1500});
  viewpoint.SetSightDirection(ORXMathDirectionf(0, 3000, -1200).Normalized(), {0, 0, 1});
  struct Case {
    const char* name;
    float z;   // the plane's height; its normal points up
    int count; // planes given
  } cases[] = {{"no plane", 0, 0}, {"above the middle cut", 300, 1}, {"everything cut", -1, 1}};
  std::vector<long> inks;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float point[] = {0, 0, c.z};
    const float normal[] = {0, 0, 1};
    scene.Viewer().AddClippingPlane(c.count, point, normal, 0);
    const std::string path = PathOf(std::string(c.name) + ".png");
    orxcam::WritePicture(scene, path, {"clipped", false, std::nullopt});
    inks.push_back(InkOf(path).pixels);
  }
  EXPECT_GT(inks[0], inks[1]);
  EXPECT_GT(inks[1], 0);
  EXPECT_EQ(inks[2], 0);
}

// A viewer whose viewpoint shows no other viewer's scene shows nothing of the document.
TEST_F(OrxcamTest, AViewerShowingNoSceneIsEmpty) {
  ORXHostScene scene;
  scene.Product().AddBox({{-300, -300, 0}, {300, 300, 600}});
  ORXSp<ORX3DViewer> spViewer = ORXMake<ORX3DViewer>();
  spViewer->GetMain3DViewpoint().SetOrigin({0, -3000, 300});
  orxcam::PictureOptions options{"alone", false, std::nullopt};
  options.pViewer = spViewer.get();
  orxcam::WritePicture(scene, PathOf("alone.png"), options);
  EXPECT_EQ(InkOf(PathOf("alone.png")).pixels, 0);
}

// The default session opens Cam3's window, shows it, navigates in it (a turn of 40 degrees about
// the vertical through Cam3's target), and shows the window and the main viewer after it: Cam3's
// symbol stands where the navigation took it. The pictures before stay as they were.
TEST_F(OrxcamTest, DefaultSessionNavigatesInCam3sWindow) {
  orxcam::Args args = ArgsHere();
  args.labels = false;
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_NE(out.find("window-open: opened Cam3's window \"Cam3\" on \"Main window\""),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("window-navigate: navigated in Cam3's window (orbit 40\xC2\xB0): Cam3 took "
                     "the window's view, eye at (-1557.67, 2478.64, 1700), target at (0, 0, 400)"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("window-close: closed Cam3's window\n"), std::string::npos) << out;
  const Ink before = InkOf(PathOf("session-window-cam3.png"));
  EXPECT_EQ(before.width, 800);
  EXPECT_EQ(before.height, 500);
  EXPECT_GT(before.pixels, 0);
  EXPECT_TRUE(ORXMatchesReference(PathOf("session-window-cam3-navigated.png"),
                                  "orxcam-window-cam3-navigated.png", kPictureTolerance));
  EXPECT_TRUE(ORXMatchesReference(PathOf("session-window-cam3-main.png"),
                                  "orxcam-window-cam3-main.png", kPictureTolerance));
}

} // namespace
