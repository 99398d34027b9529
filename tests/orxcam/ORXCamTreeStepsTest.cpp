// The session steps of the tree, menus and commands: "command", "tree", "menu", "hide" and
// "show", what they print, and what the pictures and dumps after them show.
#include "ORXCamToolTest.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// The steps share one session, so their order matters: the command makes Cam1 active, which is why
// hiding it is refused one step later, and Cam2 is hidden before the tree and the first dump so
// that both show it. Steps count from 0; the dumps are session[6] and session[9], for which no
// line is listed below.
TEST_F(OrxcamTest, CommandTreeMenuAndHideShowSteps) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "command", "name": "ORXCamToggleActiveModeCmd"},
    {"step": "hide", "camera": "Cam1"},
    {"step": "hide", "camera": "Cam2"},
    {"step": "tree"},
    {"step": "menu", "camera": "Cam1"},
    {"step": "menu", "camera": "Cam2", "workbench": "KestrelWorkbench"},
    {"step": "dump-reps", "output": "after.json"},
    {"step": "show", "camera": "Cam2"},
    {"step": "show", "camera": "Cam2"},
    {"step": "dump-reps", "output": "shown-again.json"}])"));
  // A failed run ends the test here, as the checks below read files that the run writes.
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  ExpectLines(
      out,
      {"orxcam: session[0] command: ran ORXCamToggleActiveModeCmd on the selection (Cam1): Cam1 "
       "is now the active camera of the main viewer",
       "orxcam: session[1] hide: refused: Cam1 is the active camera of the main viewer",
       "orxcam: session[2] hide: Cam2 is hidden",
       "orxcam: session[3] tree: the model tree (2 icon updates announced):",
       "    Cameras             [ORXRbaFolder_20x20]",
       "    ├─ Cam1             [I_CameraActive_22x22]  (active camera of the main viewer)",
       "    └─ Cam2             [I_Camera_22x22]  (hidden)",
       "orxcam: session[4] menu: contextual menu of Cam1 (selection: Cam1; workbench "
       "ORXRenderWorkbench):",
       "    Stop Looking Through  I_Camera_22x22        starts ORXCamToggleActiveModeCmd",
       "    Lock                  I_CameraLock_22x22    starts ORXCamToggleLockedCmd",
       "    Focal Length          I_RscCamFocal         starts ViewAngle",
       "    sub-menu: ORXNavigation4DCameraRep",
       // A right click on a camera outside the selection selects it first.
       "orxcam: session[5] select: selected Cam2; states changed: Cam1, Cam2",
       "orxcam: session[5] menu: contextual menu of Cam2 (selection: Cam2; workbench "
       "KestrelWorkbench):",
       "    Manipulator                                 starts VoodooManipulator2",
       "orxcam: session[7] show: Cam2 is shown", "orxcam: session[8] show: Cam2 is already shown"});
  // The camera looked through has no symbol (the host rebuilt the container without it when the
  // viewer started looking through it); the hidden one is not shown.
  const nlohmann::json hidden = ReadJson(PathOf("after.json"))["reps"][0]["children"];
  // Hiding leaves Cam2's entry in the dump with shown false, while the active Cam1 has no entry at
  // all, hence 1. The size is asserted because indexing a const JSON array past its end is
  // undefined behaviour.
  ASSERT_EQ(hidden.size(), 1u);
  EXPECT_FALSE(hidden[0]["shown"].get<bool>());
  // Shown again, Cam2 (now selected) draws its full symbol again.
  const nlohmann::json shown = ReadJson(PathOf("shown-again.json"))["reps"][0]["children"];
  // Still one entry: showing Cam2 does not bring back Cam1, which stays the active camera to the
  // end of the session.
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]["camera"], "Cam2");
  EXPECT_TRUE(shown[0]["shown"].get<bool>());
  EXPECT_EQ(shown[0]["children"].size(), 2u); // parallel: eye and lines
}

// A camera looked through when the scene is built draws no symbol; once the viewer stops looking
// through it, it draws its symbol (the full one: it is selected).
TEST_F(OrxcamTest, CameraLookedThroughAtTheStartShowsItsSymbolOnceNoLongerLookedThrough) {
  // The command is a toggle: with Cam1 active from the start, the name that activated it in the
  // test above now releases it. The dumps on either side catch both states.
  const std::string scene = WithCam1Active(WithSession(R"([
    {"step": "dump-reps", "output": "looked-through.json"},
    {"step": "command", "name": "ORXCamToggleActiveModeCmd"},
    {"step": "dump-reps", "output": "no-longer.json"}])"));
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", scene);
  ASSERT_EQ(Run(args), 0) << err;
  ExpectLines(out, {"orxcam: session[1] command: ran ORXCamToggleActiveModeCmd on the selection "
                    "(Cam1): Cam1 is no longer the active camera"});
  const nlohmann::json before = ReadJson(PathOf("looked-through.json"))["reps"][0]["children"];
  ASSERT_EQ(before.size(), 1u);
  EXPECT_EQ(before[0]["camera"], "Cam2");
  const nlohmann::json after = ReadJson(PathOf("no-longer.json"))["reps"][0]["children"];
  // Cam1's symbol comes back ahead of Cam2's, so the entry at index 0 before the command is now at
  // index 1.
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[0]["camera"], "Cam1");
  EXPECT_EQ(after[0]["children"].size(), 3u) << "eye, lines, rays";
  EXPECT_EQ(after[1]["camera"], "Cam2");
}

// The menu is opened on Cam2, which is already selected, so the selection of both cameras is kept;
// the last command still reports (Cam1, Cam2).
TEST_F(OrxcamTest, LockCommandAndTheMenuThatShowsIt) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "select", "cameras": ["Cam1", "Cam2"]},
    {"step": "command", "name": "ORXCamToggleLockedCmd"},
    {"step": "menu", "camera": "Cam2"},
    {"step": "command", "name": "ORXCamToggleActiveModeCmd"}])"));
  ASSERT_EQ(Run(args), 0) << err;
  ExpectLines(out, {"orxcam: session[1] command: ran ORXCamToggleLockedCmd on the selection "
                    "(Cam1, Cam2): Cam1 locked, Cam2 locked",
                    "    Unlock                I_CameraUnlock_22x22  starts ORXCamToggleLockedCmd",
                    // Two cameras selected: no active-mode entry, and the command does nothing.
                    "orxcam: session[3] command: ran ORXCamToggleActiveModeCmd on the selection "
                    "(Cam1, Cam2): nothing changed"});
  // The whole output is searched, so no step may print these words. "Stop Looking Through" would
  // not match, since "Look" is followed by "ing" there.
  EXPECT_EQ(out.find("Look Through"), std::string::npos) << out;
}

// Each case is a session of its own with a single step, so the paths in the messages start at
// session[0].
TEST_F(OrxcamTest, TreeAndMenuStepsNameTheirBadInput) {
  struct Case {
    const char* name;
    const char* steps;
    // Where only a path such as session[0].depth is given, the case pins the field that is blamed
    // and leaves the reason open.
    const char* message;
  } cases[] = {
      {"unknown command", R"([{"step": "command", "name": "ORXCamNope"}])",
       "session[0].name: no command named \"ORXCamNope\" (commands: ORXCamToggleActiveModeCmd, "
       "ORXCamToggleLockedCmd)"},
      {"command without name", R"([{"step": "command"}])", "session[0].name"},
      {"menu: unknown camera", R"([{"step": "menu", "camera": "Cam9"}])",
       "session[0].camera: no camera named \"Cam9\" (cameras: Cam1, Cam2)"},
      {"menu: workbench not a string", R"([{"step": "menu", "camera": "Cam1", "workbench": 3}])",
       "session[0].workbench"},
      {"hide: unknown camera", R"([{"step": "hide", "camera": "Cam9"}])",
       "session[0].camera: no camera named \"Cam9\""},
      {"show: unknown field", R"([{"step": "show", "camera": "Cam1", "all": true}])",
       "session[0].all"},
      {"tree: unknown field", R"([{"step": "tree", "depth": 2}])", "session[0].depth"},
  };
  for (const Case& c : cases) {
    // Adds the case's name to a failure raised inside ExpectSessionFails, where the source
    // position is the same for every case.
    SCOPED_TRACE(c.name);
    ExpectSessionFails(c.steps, c.message);
  }
}

TEST_F(OrxcamTest, DefaultSessionMakesCam3ActiveAndHidesCam2) {
  ASSERT_EQ(Run(ArgsHere()), 0) << err;
  EXPECT_TRUE(std::filesystem::exists(PathOf("session-cam3-active-cam2-hidden.png")));
  ExpectLines(out, {"    └─ Cam3             [I_CameraActive_22x22]  (active camera of the main "
                    "viewer)",
                    "    ├─ Cam2             [I_Camera_22x22]  (hidden)"});
  // The step's number is left out of the search, so it does not depend on where the step stands in
  // the default session; the newline pins the end of the message.
  EXPECT_NE(out.find("hide: refused: Cam3 is the active camera of the main viewer\n"),
            std::string::npos)
      << out;
}

} // namespace
