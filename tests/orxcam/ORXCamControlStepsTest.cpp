// The "wheel" session step: a slider-spinner built, its wheel dragged and held, what it told its
// parent, its picture, and the bad input it refuses.
#include "ORXCamToolTest.h"

#include <cairo.h>

#include <memory>

namespace {

// Width and height of a PNG.
std::pair<int, int> SizeOf(const std::string& path) {
  // When the file cannot be read, cairo returns an error surface and not null. Its width and
  // height read as 0, so a missing picture fails the size comparison instead of crashing.
  std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
      cairo_image_surface_create_from_png(path.c_str()), &cairo_surface_destroy);
  return {cairo_image_surface_get_width(picture.get()),
          cairo_image_surface_get_height(picture.get())};
}

TEST_F(OrxcamTest, WheelStepDragsHoldsAndDrawsTheControl) {
  orxcam::Args args = ArgsHere();
  // In the first step each move covers 59 pixels, which turns this wheel by one radian: at 0.5 per
  // radian the value goes 0, 0.5, 1. The second step holds the pointer at x 300, far past the
  // wheel, where the ticks raise the value until the maximum stops them, long before the 50 asked
  // for. The third gives a path to an insensitive wheel, which must notify nobody.
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "wheel", "output": "wheels/drag.png", "min": -2, "max": 2, "increment": 0.5,
     "path": [60, 119, 178], "scale": 2},
    {"step": "wheel", "output": "run.png", "min": 0, "max": 1, "value": 0.5, "path": [60, 300],
     "holdTicks": 50, "resetButton": false, "scale": 1},
    {"step": "wheel", "output": "grey.png", "sensitive": false, "path": [60, 90],
     "width": 60, "height": 10, "decimals": 1, "value": 3.14159}])"));
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  ExpectLines(
      out,
      {"orxcam: session[0] wheel: slider-spinner 120x16, limits -2 to 2, 0.5 per radian, value 0",
       "orxcam: session[0] wheel: dragged from x 60 to x 178 in 2 moves: 2 drag notifications "
       "(0.5, 1), 1 modify notification (1)",
       "orxcam: session[0] wheel: value 1, the spinner shows \"1.000\"",
       "orxcam: session[0] wheel: wrote the control's picture, 2 times enlarged, to " +
           PathOf("wheels/drag.png"),
       // 0.5 + 60 / 500 a tick: the maximum at the fifth, which ends the run.
       "orxcam: session[1] wheel: dragged from x 60 to x 300 in 1 move, then held there for 50 "
       "ticks: 5 drag notifications (0.62, 0.74, 0.86, 0.98, 1), 1 modify notification (1)",
       "orxcam: session[2] wheel: slider-spinner 60x10, limits -10 to 10, 1 per radian, value "
       "3.14159, insensitive",
       "orxcam: session[2] wheel: dragged from x 60 to x 90 in 1 move: the wheel is insensitive "
       "and did not move",
       // The spinner holds the value given, and rounds what it shows.
       "orxcam: session[2] wheel: value 3.14159, the spinner shows \"3.1\""});
  // The wheel's viewer (126 x 22), the reset button (22 x 22) and the spinner (8 characters and
  // its arrows: 78 x 22), side by side.
  EXPECT_EQ(SizeOf(PathOf("wheels/drag.png")), (std::pair{2 * (126 + 4 + 22 + 4 + 78), 2 * 22}));
  // Without the reset button its 22 pixels and one 4-pixel gap go too, leaving 208 by 22.
  EXPECT_EQ(SizeOf(PathOf("run.png")), (std::pair{126 + 4 + 78, 22}));
  // This step names no scale, so the picture comes out 4 times enlarged: 4 * 174 = 696 by 88. The
  // viewer is again 6 pixels wider than its wheel, 66 for 60, and the row stays 22 high although
  // the wheel is only 10.
  EXPECT_EQ(SizeOf(PathOf("grey.png")), (std::pair{4 * (66 + 4 + 22 + 4 + 78), 4 * 22}));
}

TEST_F(OrxcamTest, WheelStepNamesItsBadInput) {
  // Each row is a whole session of one step with one thing wrong, and the message it must give
  // starts with the place of the fault, such as session[0].path[1] for the second entry of the
  // path. Some rows stop at the property's name and leave the wording after it open. Equal limits
  // (3 and 3) count as the wrong way round.
  struct Case {
    const char* name;
    const char* steps;
    const char* message;
  } cases[] = {
      {"no output", R"([{"step": "wheel"}])", "session[0].output: missing"},
      {"limits the wrong way", R"([{"step": "wheel", "output": "w.png", "min": 3, "max": 3}])",
       "session[0].max: must be above min (3), got 3"},
      {"no increment", R"([{"step": "wheel", "output": "w.png", "increment": 0}])",
       "session[0].increment: must be above 0"},
      {"a word in the path", R"([{"step": "wheel", "output": "w.png", "path": [1, "x"]}])",
       "session[0].path[1]: must be a pointer x in the wheel's pixels"},
      {"far too far", R"([{"step": "wheel", "output": "w.png", "path": [1e9]}])",
       "session[0].path[0]: must be a pointer x"},
      {"held without a path", R"([{"step": "wheel", "output": "w.png", "holdTicks": 2}])",
       "session[0].holdTicks: needs a path"},
      {"negative ticks", R"([{"step": "wheel", "output": "w.png", "path": [1], "holdTicks": -1}])",
       "session[0].holdTicks: must be a whole number of ticks from 0 to 100000"},
      {"scale", R"([{"step": "wheel", "output": "w.png", "scale": 20}])", "session[0].scale"},
      {"tiny wheel", R"([{"step": "wheel", "output": "w.png", "width": 2}])", "session[0].width"},
      {"unknown field", R"([{"step": "wheel", "output": "w.png", "colour": 1}])",
       "session[0].colour: unknown property"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ExpectSessionFails(c.steps, c.message);
  }
}

TEST_F(OrxcamTest, DefaultSessionShowsTheWheelAtZeroAndAfterADrag) {
  // No scene is set here, so the run falls back on its built-in scene and session.
  ASSERT_EQ(Run(ArgsHere()), 0) << err;
  EXPECT_TRUE(std::filesystem::exists(PathOf("session-wheel-value-0.png")));
  EXPECT_TRUE(std::filesystem::exists(PathOf("session-wheel-after-drag.png")));
  // The three moves are 10 pixels each, and 59 pixels make a radian, so the values are 10/59,
  // 20/59 and 30/59. Every move sends a drag notification, while the modify notification comes
  // once, with the final value.
  EXPECT_NE(
      out.find(" wheel: dragged from x 63 to x 93 in 3 moves: 3 drag notifications (0.169492, "
               "0.338983, 0.508475), 1 modify notification (0.508475)\n"),
      std::string::npos)
      << out;
}

} // namespace
