// The session steps that couple cameras and the main viewer: "edit" (a double-click on a camera,
// which synchronises the viewer with it) and "update-from-view", and the pictures drawn after
// them.
#include "ORXCamToolTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

TEST_F(OrxcamTest, EditSynchronisesTheViewerAndLaterPicturesShowTheCamerasView) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "edit", "camera": "Cam2"},
    {"step": "render", "output": "through-cam2.png"},
    {"step": "dump-reps", "output": "through-cam2.json"},
    {"step": "tree"},
    {"step": "hide", "camera": "Cam2"}])"));
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  // The double-click selects Cam2 alone, then the module brings the viewer to Cam2's view.
  EXPECT_NE(out.find("orxcam: session[0] select: selected Cam2; states changed: Cam1, Cam2\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("orxcam: session[0] edit: edited Cam2: the main viewer is synchronised with "
                     "it (its view and its rendering settings)\n"),
            std::string::npos)
      << out;
  EXPECT_TRUE(std::filesystem::exists(PathOf("through-cam2.png")));
  const nlohmann::json dump = ReadJson(PathOf("through-cam2.json"));
  EXPECT_EQ(dump["scene"], *args.scene + ", synchronised with Cam2");
  // Synchronised is not active: Cam2 keeps its symbol and its node no active mark, and it can be
  // hidden.
  EXPECT_EQ(out.find("active camera"), std::string::npos) << out;
  EXPECT_NE(out.find("orxcam: session[4] hide: Cam2 is hidden\n"), std::string::npos) << out;
  // Cam2's full symbol (parallel: eye and lines, no rays), Cam1 a pyramid.
  const nlohmann::json& symbols = dump["reps"][0]["children"];
  ASSERT_EQ(symbols.size(), 2u);
  EXPECT_EQ(symbols[0]["children"][0]["kind"], "ORX3DFixedSizeNodeGroupRep");
  EXPECT_EQ(symbols[1]["children"].size(), 2u);
}

TEST_F(OrxcamTest, UpdateFromViewMovesTheCameraToTheMainViewersView) {
  orxcam::Args args = ArgsHere();
  // Cam2 is updated twice with an edit of Cam1 in between, which shows that the step reads the
  // viewer at the moment it runs: the eye goes from (0, -6000, 2500) to (-2000, -2000, 1000).
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "update-from-view", "camera": "Cam2"},
    {"step": "edit", "camera": "Cam1"},
    {"step": "update-from-view", "camera": "Cam2"}])"));
  ASSERT_EQ(Run(args), 0) << err;
  // The viewer's own viewpoint first, then the view through Cam1.
  EXPECT_NE(out.find("orxcam: session[0] update-from-view: Cam2 took the main viewer's view: eye "
                     "at (0, -6000, 2500)\n"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("orxcam: session[2] update-from-view: Cam2 took the main viewer's view: eye "
                     "at (-2000, -2000, 1000)\n"),
            std::string::npos)
      << out;
}

TEST_F(OrxcamTest, LookingThroughStepsNameTheirBadInput) {
  // A message may be just the field's path, as for a missing camera, or go on with the reason, as
  // for an unknown one.
  struct Case {
    const char* name;
    const char* steps;
    const char* message;
  } cases[] = {
      {"edit: unknown camera", R"([{"step": "edit", "camera": "Cam9"}])",
       "session[0].camera: no camera named \"Cam9\" (cameras: Cam1, Cam2)"},
      {"edit: no camera", R"([{"step": "edit"}])", "session[0].camera"},
      {"update: unknown camera", R"([{"step": "update-from-view", "camera": "Cam9"}])",
       "session[0].camera: no camera named \"Cam9\""},
      {"update: unknown field", R"([{"step": "update-from-view", "camera": "Cam1", "to": 1}])",
       "session[0].to"},
  };
  for (const Case& c : cases) {
    // Names the row in any failure raised within ExpectSessionFails.
    SCOPED_TRACE(c.name);
    ExpectSessionFails(c.steps, c.message);
  }
}

TEST_F(OrxcamTest, DefaultSessionEndsSynchronisedWithCam1) {
  ASSERT_EQ(Run(ArgsHere()), 0) << err;
  EXPECT_TRUE(std::filesystem::exists(PathOf("session-synchronised-cam1.png")));
  EXPECT_NE(out.find("edit: edited Cam1: the main viewer is synchronised with it (its view and "
                     "its rendering settings)\n"),
            std::string::npos)
      << out;
}

} // namespace
