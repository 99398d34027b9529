// The property dialog's steps: a camera's pages opened, a field typed in, a wheel turned, a
// radio clicked, the preview navigated, OK, Apply and Cancel; the pictures of both pages; and the
// bad input the steps refuse.
#include "ORXCamToolTest.h"

#include "ORXCamScene.h"
#include "ORXGoldenPicture.h"

#include <filesystem>

namespace {

// One session opens the dialog twice: steps 0 to 4 edit Cam1 and cancel, steps 5 to 9 edit it
// again, apply and press OK. The number in session[n] is the step's place in the array, counted
// from 0, so adding or moving a step shifts the texts expected below.
TEST_F(OrxcamTest, PropertiesStepsEditCommitAndCancel) {
  orxcam::Args args = ArgsHere();
  // The output name is a stem for two pictures: pages/p.png gives pages/p-lens.png and
  // pages/p-position.png. SetUp does not create the pages folder, so the run has to.
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "properties", "camera": "Cam1", "output": "pages/p.png"},
    {"step": "set", "field": "focalWheel", "value": "35"},
    {"step": "set", "field": "xOriginWheel", "path": [60, 90]},
    {"step": "navigate-preview", "orbit": 30},
    {"step": "cancel"},
    {"step": "properties", "camera": "Cam1", "output": "again.png"},
    {"step": "set", "field": "cylindricalRadio"},
    {"step": "apply"},
    {"step": "set", "field": "updateFromViewBut"},
    {"step": "ok"}])"));
  ASSERT_EQ(Run(args), 0) << err;
  ExpectLines(
      out, {"orxcam: session[0] properties: opened on Cam1: editors "
            "ORXCamLensPropertyEditor, ORXCamPositionPropertyEditor, ORXFeatPropEditor, "
            "ORXGraphicPropertiesEditor",
            "orxcam: session[0] properties: wrote the lens page to " + PathOf("pages/p-lens.png"),
            "orxcam: session[0] properties: wrote the position page to " +
                PathOf("pages/p-position.png")});
  // The text ends at focalWheel's label, before its value, so this checks the states of the two
  // radios and the order of the fields.
  EXPECT_NE(out.find("session[0] properties: page \"Lens\" (ORXCamLensPropertyEditor): "
                     "conicalRadio on, cylindricalRadio off, focalWheel "),
            std::string::npos)
      << out;
  // The angle follows from the typed focal length: tan 18.9246° is 12/35, a half angle over a half
  // height of 12 mm. The scene gives Cam1 15°, so an ignored edit would not match. \xC2\xB0 is the
  // degree sign in UTF-8.
  EXPECT_NE(out.find("session[1] set: typed 35 in focalWheel (the field shows 35 mm): Cam1 "
                     "conical, view angle 18.9246\xC2\xB0"),
            std::string::npos)
      << out;
  // A path holds pointer x positions, so this edit turns the wheel instead of typing. The text
  // matched gives the two ends of the path, not the value the wheel reached.
  EXPECT_NE(out.find("session[2] set: turned xOriginWheel's wheel from x 60 to x 90"),
            std::string::npos)
      << out;
  // Cam1 was conical before the edits too, so this shows that the dialog closed, not that the
  // values came back; CancelGivesTheCameraBack compares those.
  EXPECT_NE(out.find("session[4] cancel: closed: Cam1 conical"), std::string::npos) << out;
  // A button is clicked by naming it without a value; a value for one is refused, as
  // PropertiesStepsNameTheirBadInput checks.
  EXPECT_NE(out.find("session[6] set: clicked cylindricalRadio (now on): Cam1 cylindrical"),
            std::string::npos)
      << out;
  // Apply has to leave the dialog open, because the set and ok steps after it fail without one.
  EXPECT_NE(out.find("session[7] apply: the dialog stays open: Cam1 cylindrical"),
            std::string::npos)
      << out;
  // The step before clicked updateFromViewBut; the cylindrical projection has to outlast both that
  // and OK.
  EXPECT_NE(out.find("session[9] ok: closed: Cam1 cylindrical"), std::string::npos) << out;
  // Step 5 opened the dialog again after the Cancel and wrote its pictures under its own stem.
  EXPECT_TRUE(std::filesystem::exists(PathOf("again-lens.png")));
}

// The reference is a Cancel with nothing edited, so no camera values need to be written here: the
// second Cancel, after a typed eye z and a dolly, must print the same text.
TEST_F(OrxcamTest, CancelGivesTheCameraBack) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "properties", "camera": "Cam2", "output": "a.png"},
    {"step": "cancel"},
    {"step": "properties", "camera": "Cam2", "output": "b.png"},
    {"step": "set", "field": "zOriginWheel", "value": "777"},
    {"step": "navigate-preview", "dolly": 100},
    {"step": "cancel"}])"));
  ASSERT_EQ(Run(args), 0) << err;
  // Gives the output from the step's text to the end of its line, without the newline, or an empty
  // string when the text is not there.
  const auto line = [&](const char* step) {
    const std::size_t at = out.find(step);
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  const std::string first = line("session[1] cancel: closed: ");
  // Stops here when the first Cancel is missing: there would be nothing to compare with, and
  // first.substr below would throw on an empty string.
  ASSERT_FALSE(first.empty()) << out;
  // The two lines should differ in their step number alone, so the ten characters of session[5]
  // and session[1] are cut off before comparing.
  EXPECT_EQ(line("session[5] cancel: closed: ").substr(std::string("session[5]").size()),
            first.substr(std::string("session[1]").size()));
}

// The documented session: navigating in the preview first thing, a focal length and an eye's y
// typed, then Cancel: the camera is printed as the first Cancel, without edits, printed it. And
// after a navigation kept with OK, a focal length typed and cancelled gives back what OK kept.
TEST_F(OrxcamTest, NavigatingTypingThenCancellingGivesTheCameraBack) {
  nlohmann::json scene = nlohmann::json::parse(orxcam::DefaultSceneText());
  // Replaces the default scene's own session and keeps the rest of the scene, its cameras
  // included.
  scene["session"] = nlohmann::json::parse(R"([
    {"step": "properties", "camera": "Cam1", "output": "a.png"},
    {"step": "cancel"},
    {"step": "properties", "camera": "Cam1", "output": "props.png"},
    {"step": "navigate-preview", "orbit": 40, "dolly": 500},
    {"step": "set", "field": "focalWheel", "value": "35"},
    {"step": "set", "field": "yOriginWheel", "value": "-2500"},
    {"step": "cancel"},
    {"step": "properties", "camera": "Cam1", "output": "b.png"},
    {"step": "navigate-preview", "orbit": -25},
    {"step": "ok"},
    {"step": "properties", "camera": "Cam1", "output": "c.png"},
    {"step": "set", "field": "focalWheel", "value": "50"},
    {"step": "cancel"}])");
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", scene.dump());
  ASSERT_EQ(Run(args), 0) << err;
  // Cuts the line from ": Cam1 " on, because the words before the camera's name differ from one
  // kind of step to another while the values after it can be compared.
  const auto camera = [&](const std::string& step) {
    const std::size_t at = out.find(step);
    if (at == std::string::npos) return std::string();
    const std::size_t from = out.find(": Cam1 ", at);
    return out.substr(from, out.find('\n', at) - from);
  };
  const std::string before = camera("session[1] cancel: closed");
  ASSERT_FALSE(before.empty()) << out;
  // These three inequalities give the Cancel below something to undo: if the steps had changed
  // nothing, its equality would hold anyway.
  EXPECT_NE(camera("session[3] navigate-preview"), before) << "the navigation moved the camera";
  EXPECT_NE(camera("session[4] set"), camera("session[3] navigate-preview"));
  EXPECT_NE(camera("session[5] set"), camera("session[4] set"));
  EXPECT_EQ(camera("session[6] cancel: closed"), before) << out;
  const std::string kept = camera("session[9] ok: closed");
  // The kept state has to differ from the first one, or the last check could not tell a Cancel
  // that returns to the last OK from one that returns to the camera before any edit.
  EXPECT_NE(kept, before);
  EXPECT_EQ(camera("session[12] cancel: closed"), kept) << out;
}

// A message starts with the place of the bad input: session[1].value for a property, session[1]
// for the step as a whole. Where the input needs an open dialog, step 0 opens it and the bad step
// is number 1.
TEST_F(OrxcamTest, PropertiesStepsNameTheirBadInput) {
  struct Case {
    const char* name;
    // The session array as JSON text. In the last case no dialog is open either, yet the report
    // must name the unknown property.
    const char* steps;
    // A part of the error text: "session[1].arrow: must be" accepts whatever follows. The
    // irisWheel case spells out the whole list of fields, so adding or renaming a field on the
    // pages changes that text too.
    const char* message;
  } cases[] = {
      {"set without the dialog", R"([{"step": "set", "field": "focalWheel", "value": "1"}])",
       "session[0]: set needs the property dialog open"},
      {"ok without the dialog", R"([{"step": "ok"}])", "session[0]: ok needs the property dialog"},
      {"an unknown camera", R"([{"step": "properties", "camera": "Cam9", "output": "p.png"}])",
       "session[0].camera: no camera named \"Cam9\""},
      {"no output", R"([{"step": "properties", "camera": "Cam1"}])", "session[0].output: missing"},
      {"opened twice",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "properties", "camera": "Cam2", "output": "q.png"}])",
       "session[1]: the property dialog is open already"},
      {"an unknown field",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "irisWheel", "value": "1"}])",
       "session[1].field: no radio button, check button or value field named \"irisWheel\" on "
       "the open pages (fields: conicalRadio, cylindricalRadio, focalWheel, zoomWheel, "
       "xOriginWheel, yOriginWheel, zOriginWheel, xTargetWheel, yTargetWheel, zTargetWheel, "
       "updateFromViewBut)"},
      {"no number",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "focalWheel", "value": "wide"}])",
       "session[1].value: must be a number, got \"wide\""},
      {"value and path",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "focalWheel", "value": "1", "path": [1, 2]}])",
       "session[1]: set takes one of \"value\", \"path\" and \"arrow\""},
      {"an arrow with a value",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "focalWheel", "value": "1", "arrow": "up"}])",
       "session[1]: set takes one of \"value\", \"path\" and \"arrow\""},
      {"an arrow that points nowhere",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "focalWheel", "arrow": "left"}])",
       "session[1].arrow: must be"},
      {"a button with a value",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "conicalRadio", "value": "1"}])",
       "session[1].value: \"conicalRadio\" is a button"},
      {"a path of one point",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "focalWheel", "path": [1]}])",
       "session[1].path: needs at least two pointer x"},
      {"a word in the path",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "focalWheel", "path": [1, "x"]}])",
       "session[1].path[1]: must be a pointer x"},
      {"neither value nor path",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "set", "field": "focalWheel"}])",
       "session[1]: set needs \"value\""},
      {"no navigation",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "navigate-preview"}])",
       "session[1]: navigate-preview needs \"orbit\""},
      {"a navigation beyond the scene's range",
       R"([{"step": "properties", "camera": "Cam1", "output": "p.png"},
           {"step": "navigate-preview", "dolly": -1e12}])",
       "session[1].dolly: would put the eye at ("},
      {"an unknown property", R"([{"step": "cancel", "now": true}])",
       "session[0].now: unknown property"},
  };
  for (const Case& c : cases) {
    // The checks sit in a shared helper, so without the trace a failure would not tell which case
    // it came from.
    SCOPED_TRACE(c.name);
    ExpectSessionFails(c.steps, c.message);
  }
}

TEST_F(OrxcamTest, DefaultSessionShowsCam1sPages) {
  // No scene is given, so the default scene runs with its own session.
  ASSERT_EQ(Run(ArgsHere()), 0) << err;
  // The texts leave out the step numbers, so they still match when the default session's steps are
  // renumbered.
  EXPECT_NE(out.find("cancel: closed: Cam1 conical, view angle 12\xC2\xB0"), std::string::npos)
      << out;
  EXPECT_NE(out.find("apply: the dialog stays open: Cam2 conical"), std::string::npos) << out;
  // The session names these pictures itself and they land in the test's directory; a visible
  // change to a page needs a new reference picture.
  EXPECT_TRUE(
      ORXMatchesReference(PathOf("session-properties-cam1-lens.png"), "page-lens-cam1.png"));
  EXPECT_TRUE(ORXMatchesReference(PathOf("session-properties-cam1-position.png"),
                                  "page-position-cam1.png"));
}

} // namespace

// The dialog keeps the camera it was opened on, not its name: a rename while it is open broke it
// ("the edited camera is gone").
TEST_F(OrxcamTest, RenamingTheEditedCameraKeepsItsDialog) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "properties", "camera": "Cam1", "output": "p.png"},
    {"step": "rename", "camera": "Cam1", "name": "Door"},
    {"step": "set", "field": "focalWheel", "value": "35"},
    {"step": "ok"}])"));
  ASSERT_EQ(Run(args), 0) << err;
  // Step 2 comes after the rename, so this edit reaches the camera through a dialog opened under
  // its old name.
  EXPECT_NE(out.find("orxcam: session[2] set: typed 35 in focalWheel (the field shows "),
            std::string::npos)
      << out;
  // OK reports the camera under its new name, so the name is read after the rename and not kept
  // from the opening.
  EXPECT_NE(out.find("orxcam: session[3] ok: closed: Door conical"), std::string::npos) << out;
}

// Navigating in the preview of a mode-1 camera turns its sight about its target, as navigating
// in its camera window does and as the preview does for mode 0 (the eye orbited, and the target
// went along with it, keeping the old sight).
TEST_F(OrxcamTest, PreviewNavigationTurnsAModeOneCameraAsItsWindowDoes) {
  orxcam::Args args = ArgsHere();
  // The three cameras start with the same eye and target. P (mode 1) and Z (mode left out) are
  // navigated in the preview, W (mode 1) in its window, all by the same orbit and dolly, so they
  // must end in the same place.
  args.scene = Write("scene.json", R"({"viewer": {"width": 64, "height": 48},
    "cameras": [{"name": "P", "origin": [0, -2000, 300], "target": [0, 0, 300], "mode": 1},
                {"name": "W", "origin": [0, -2000, 300], "target": [0, 0, 300], "mode": 1},
                {"name": "Z", "origin": [0, -2000, 300], "target": [0, 0, 300]}],
    "session": [{"step": "properties", "camera": "P", "output": "p.png"},
                {"step": "navigate-preview", "orbit": 90, "dolly": 1000}, {"step": "ok"},
                {"step": "properties", "camera": "Z", "output": "z.png"},
                {"step": "navigate-preview", "orbit": 90, "dolly": 1000}, {"step": "ok"},
                {"step": "window-open", "camera": "W"},
                {"step": "window-navigate", "camera": "W", "orbit": 90, "dolly": 1000}]})");
  ASSERT_EQ(Run(args), 0) << err;
  // Each camera's line, wherever its report goes on after the eye and target.
  const auto line = [this](const std::string& start) {
    const std::size_t at = out.find(start);
    return at == std::string::npos ? std::string() : out.substr(at, out.find('\n', at) - at);
  };
  // The orbit of 90° takes the eye from (0, -2000, 300) to (2000, 0, 300), and the dolly of 1000
  // towards the target leaves it at (1000, 0, 300). The target must not move.
  for (const char* start : {"orxcam: session[1] navigate-preview: navigated in the preview: P ",
                            "orxcam: session[4] navigate-preview: navigated in the preview: Z "})
    EXPECT_NE(line(start).find("eye (1000, 0, 300), target (0, 0, 300)"), std::string::npos)
        << start << "\n"
        << out;
  // The window words its report differently, so the text differs, but the eye and target are those
  // of the preview.
  EXPECT_NE(line("orxcam: session[7] window-navigate: ")
                .find("W took the window's view, eye at (1000, 0, 300), target at (0, 0, 300)"),
            std::string::npos)
      << out;
}
