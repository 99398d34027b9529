// The direct-manipulation steps: "drag" of a camera's handle, "compass-move", "snap", "undo",
// "redo" and "undo-stack", what they print, and the handles and compass in the dumps after them.
#include "ORXCamToolTest.h"

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <map>
#include <sstream>

namespace {

// The symbol of the camera in a dump (the container's child that names it).
nlohmann::json SymbolOf(const nlohmann::json& dump, const std::string& camera) {
  // The dump must hold at least one entry in "reps"; a child without a "camera" field reads as the
  // empty name and is passed over, and the first child that matches wins.
  for (const nlohmann::json& child : dump["reps"][0]["children"])
    if (child.value("camera", "") == camera) return child;
  // This becomes a JSON null, so an unknown camera shows up in the caller's comparison and not as
  // an exception here.
  return nullptr;
}

// The three numbers after "prefix (" in the text.
std::vector<double> PointAfter(const std::string& text, const std::string& prefix) {
  // The first match in the text counts, so a caller looking for a short prefix such as "to" has to
  // cut the text down to the right line beforehand.
  const std::size_t at = text.find(prefix + " (");
  // An empty result lets the caller assert on the size before it indexes the numbers.
  if (at == std::string::npos) return {};
  // The 2 skips the space and the opening bracket. From "to (1.5, 0, 300) in" with the prefix "to"
  // the stream starts at "1.5, 0, 300) in"; each comma goes into a throwaway char, blanks are
  // skipped by the extraction, and reading ends before the closing bracket.
  std::istringstream in(text.substr(at + prefix.size() + 2));
  double x = 0, y = 0, z = 0;
  char comma = 0;
  in >> x >> comma >> y >> comma >> z;
  return {x, y, z};
}

// Cam1 looks at (0, 0, 300), where the main viewer looks too: its target is at the picture's
// centre.
TEST_F(OrxcamTest, DragMovesTheTargetAndUndoBringsTheCameraBackExactly) {
  // The path starts at (320, 240), the middle of the 640x480 main viewer, because that is where
  // the target is seen. A change to the viewer's size or to Cam1's target needs a new starting
  // pixel.
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "dump-reps", "output": "before.json"},
    {"step": "drag", "camera": "Cam1", "handle": "target",
     "path": [[320, 240], [340, 230], [360, 220]]},
    {"step": "dump-reps", "output": "dragged.json"},
    {"step": "export", "output": "dragged.gltf"},
    {"step": "undo-stack"},
    {"step": "undo"},
    {"step": "dump-reps", "output": "undone.json"},
    {"step": "undo-stack"},
    {"step": "redo"},
    {"step": "dump-reps", "output": "redone.json"}])"));
  // Everything below reads files and text the run leaves behind, so a failed run ends the test
  // here and shows its error output.
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  // The number in session[n] is the step's zero-based place in the array, and dumps and exports
  // count too: the drag is 1, the first undo-stack 4, the undo 5. Inserting a step shifts all
  // later numbers. One drag leaves two entries on the stack, and a single undo or redo step takes
  // both together.
  ExpectLines(out, {"orxcam: session[4] undo-stack: 2 to undo (oldest first), 0 to redo:",
                    "    undo  Start Camera Manipulation", "    undo  Camera Manipulation",
                    "orxcam: session[5] undo: undid \"Start Camera Manipulation\", \"Camera "
                    "Manipulation\"; cameras moved: Cam1",
                    "orxcam: session[7] undo-stack: 0 to undo (oldest first), 2 to redo:",
                    "    redo  Start Camera Manipulation",
                    "orxcam: session[8] redo: redid \"Start Camera Manipulation\", \"Camera "
                    "Manipulation\"; cameras moved: Cam1"});
  // Only the start of the report is fixed text. Where the target ends up follows from the pixels,
  // so that point is read from the report further down and compared with the dump.
  const std::string dragged = "orxcam: session[1] drag: dragged Cam1's target from (0, 0, 300) to";
  ASSERT_NE(out.find(dragged), std::string::npos) << out;
  // The path's first pixel is where the drag starts and is not a step itself: three pixels make
  // two steps.
  EXPECT_NE(out.find(" in 2 steps\n"), std::string::npos) << out;

  const nlohmann::json before = ReadJson(PathOf("before.json"));
  const nlohmann::json after = ReadJson(PathOf("dragged.json"));
  const nlohmann::json undone = ReadJson(PathOf("undone.json"));
  // If Cam1 were absent from both dumps, both symbols would be null and equal, and this check
  // would fail. It therefore also backs the equality checks that follow it.
  EXPECT_NE(SymbolOf(after, "Cam1"), SymbolOf(before, "Cam1")) << "the frame follows the target";
  EXPECT_EQ(SymbolOf(undone, "Cam1"), SymbolOf(before, "Cam1"));
  EXPECT_EQ(SymbolOf(ReadJson(PathOf("redone.json")), "Cam1"), SymbolOf(after, "Cam1"));
  EXPECT_FALSE(before.contains("handles"));

  // The two point handles in the editor's set, each with its marker, knob and stem; the target
  // handle stands where the report says the target went.
  const nlohmann::json& handles = after["handles"];
  // This has to be an assertion, since the lines below index both handles and the JSON is const,
  // where an index past the end is undefined behaviour.
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_EQ(handles[0]["name"], "originHandle");
  EXPECT_EQ(handles[1]["name"], "targetHandle");
  EXPECT_EQ(handles[0]["worldPosition"]["origin"], (nlohmann::json{-2000, -2000, 1000}));
  // Cutting the output at the drag's report keeps an earlier "to (" from being picked up. Within
  // the report the first point follows "from", so the first "to (" is the target's end position.
  // The assertion on find above ensures that substr gets a valid start.
  const std::vector<double> target = PointAfter(out.substr(out.find(dragged)), "to");
  ASSERT_EQ(target.size(), 3u);
  // The expected numbers went through printed text, so they are compared within 0.01 and not
  // exactly.
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_NEAR(handles[1]["worldPosition"]["origin"][i].get<double>(), target[i], 0.01) << i;
  // A vector of pairs keeps the children's order, so the comparison fixes the order of the three
  // handles as well as the style each one has.
  std::vector<std::pair<std::string, int>> subHandles;
  for (const nlohmann::json& sub : handles[1]["children"])
    subHandles.emplace_back(sub["name"], sub["style"]);
  EXPECT_EQ(subHandles, (std::vector<std::pair<std::string, int>>{{"planeTranslationHandle", 2},
                                                                  {"pointRotationHandle", 5},
                                                                  {"axisTranslationHandle", 1}}));
  EXPECT_EQ(handles[1]["children"][0]["rep"]["children"][0]["primitives"][0]["attributes"],
            (nlohmann::json{"0xFF042600", "0x00D900FF"}));

  // The glTF's handles: a square and a cross per point, and the two stems.
  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  ASSERT_TRUE(loader.LoadASCIIFromFile(&model, &error, &warning, PathOf("dragged.gltf"))) << error;
  // Vertices are summed by primitive mode over all nodes named "Handles", whether they sit in one
  // primitive or in several. Comparing the whole map also catches a mode that should not be there.
  std::map<int, std::size_t> vertices;
  for (const tinygltf::Node& node : model.nodes)
    if (node.name == "Handles")
      for (const tinygltf::Primitive& p : model.meshes[node.mesh].primitives)
        vertices[p.mode] += model.accessors[p.attributes.at("POSITION")].count;
  // Two stems with two ends each give 4 line vertices; two points with a square and a cross each
  // give 4 point vertices.
  EXPECT_EQ(vertices,
            (std::map<int, std::size_t>{{TINYGLTF_MODE_LINE, 4}, {TINYGLTF_MODE_POINTS, 4}}));
}

TEST_F(OrxcamTest, CompassMoveTurnsAboutTheOriginThenShifts) {
  // The move is a piece of JSON, one or more members of the step without braces or a trailing
  // comma, because the loop splices it into the step's text.
  struct Case {
    const char* name;
    const char* move;
    std::string report;
    nlohmann::json anchor; // of Cam2's pyramid
  };
  // In "rotation" the target lies at (-2000, 1500, -500) from the origin; 90 degrees about z turns
  // that into (-1500, -2000, -500), and adding the origin (2000, -1500, 800) gives (500, -3500,
  // 300). In "both" the turn by -90 gives (1500, 2000, -500), hence (3500, 500, 300), and the
  // shift of -800 then lowers the target to -500 and the origin to 0. The axis there has length 2,
  // which must not change the angle.
  const Case cases[] = {
      {"translation",
       R"("translation": [100, 0, 200])",
       "moved Cam2 with the compass in 10 steps: origin (2000, -1500, 800) to (2100, -1500, "
       "1000), target (0, 0, 300) to (100, 0, 500)",
       {2100, -1500, 1000}},
      {"rotation",
       R"("rotation": {"axis": [0, 0, 1], "degrees": 90})",
       "moved Cam2 with the compass in 10 steps: origin (2000, -1500, 800) to (2000, -1500, "
       "800), target (0, 0, 300) to (500, -3500, 300)",
       {2000, -1500, 800}},
      {"both",
       R"("translation": [0, 0, -800], "rotation": {"axis": [0, 0, 2], "degrees": -90})",
       "moved Cam2 with the compass in 10 steps: origin (2000, -1500, 800) to (2000, -1500, 0), "
       "target (0, 0, 300) to (3500, 500, -500)",
       {2000, -1500, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    // The dump and the export come before the undo, so they show the camera where the compass took
    // it.
    args.scene = Write("scene.json", WithSession(std::string(R"([
      {"step": "compass-move", "camera": "Cam2", )") +
                                                 c.move + R"(},
      {"step": "dump-reps", "output": "moved.json"},
      {"step": "export", "output": "moved.gltf"},
      {"step": "undo"}])"));
    // An assertion leaves the whole test function, so after a failed run the remaining cases are
    // not tried.
    ASSERT_EQ(Run(args), 0) << err;
    // The move is made in 10 steps but is undone as one entry, so a single undo must bring the
    // camera back.
    ExpectLines(out, {"orxcam: session[0] compass-move: " + c.report,
                      "orxcam: session[3] undo: undid \"Move with compass\"; cameras moved: Cam2"});
    // The pyramid was rebuilt where the camera went; the compass went along with it.
    const nlohmann::json dump = ReadJson(PathOf("moved.json"));
    EXPECT_EQ(SymbolOf(dump, "Cam2")["children"][0]["anchor"], c.anchor);
    // Exact in the dump: the turn leaves the compass within rounding of the pyramid's anchor.
    ExpectNear(dump["compass"]["origin"], c.anchor, 1e-9);
    EXPECT_FALSE(dump.contains("handles")) << "the compass's own handles went with the move";
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    ASSERT_TRUE(loader.LoadASCIIFromFile(&model, &error, &warning, PathOf("moved.gltf"))) << error;
    std::size_t compassVertices = 0;
    // Each axis is a line with two ends, so the three axes add up to 6 vertices.
    for (const tinygltf::Node& node : model.nodes)
      if (node.name == "Compass")
        for (const tinygltf::Primitive& p : model.meshes[node.mesh].primitives)
          compassVertices += model.accessors[p.attributes.at("POSITION")].count;
    EXPECT_EQ(compassVertices, 6u) << "three axes";
  }
}

// Cam1 (selected) sees from (-2000, -2000, 1000) to (0, 0, 300); Cam2 is not selected.
TEST_F(OrxcamTest, SnapSettlesTheCompassOnTheOriginMidpointOrTarget) {
  // The first three drop points each lie nearest the place expected for them. (-1900, -1900, 1200)
  // is about 245 from the origin and about 1387 from the midpoint. The midpoint itself is halfway
  // between eye and target, so its height is (1000 + 300) / 2 = 650. The fourth point is exactly
  // Cam2's target, so settling on the origin there cannot come from nearness. The toggle stands
  // after the dump because Cam1 offers no place from then on.
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "snap", "camera": "Cam1", "at": [-1900, -1900, 1200]},
    {"step": "snap", "camera": "Cam1", "at": [-1000, -1000, 0]},
    {"step": "snap", "camera": "Cam1", "at": [-200, -200, 500]},
    {"step": "snap", "camera": "Cam2", "at": [0, 0, 300]},
    {"step": "dump-reps", "output": "snapped.json"},
    {"step": "command", "name": "ORXCamToggleActiveModeCmd"},
    {"step": "snap", "camera": "Cam1", "at": [1, 2, 3]}])"));
  ASSERT_EQ(Run(args), 0) << err;
  ExpectLines(out, {
                       "orxcam: session[0] snap: the compass settled on Cam1's origin at (-2000, "
                       "-2000, 1000)",
                       "orxcam: session[1] snap: the compass settled on Cam1's midpoint at "
                       "(-1000, -1000, 650)",
                       "orxcam: session[2] snap: the compass settled on Cam1's target at (0, 0, "
                       "300)",
                       // An unselected camera takes it to its origin wherever it is dropped.
                       "orxcam: session[3] snap: the compass settled on Cam2's origin at (2000, "
                       "-1500, 800)",
                       // Looked through, the camera offers no place.
                       "orxcam: session[6] snap: the compass was left to the host at (1, 2, 3)",
                   });
  const nlohmann::json compass = ReadJson(PathOf("snapped.json"))["compass"];
  // The dump follows all four settling snaps, so it holds the last result, Cam2's origin, and none
  // of Cam1's places.
  EXPECT_EQ(compass["origin"], (nlohmann::json{2000, -1500, 800}));
  EXPECT_TRUE(compass.contains("third"));
}

// Empty stacks are not an error: the run still returns 0, writes nothing to the error output, and
// each step reports that it had nothing to do.
TEST_F(OrxcamTest, UndoAndRedoWithNothingToDoSaySo) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "undo-stack"}, {"step": "undo"}, {"step": "redo"}])"));
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  ExpectLines(out, {"orxcam: session[0] undo-stack: nothing to undo or redo",
                    "orxcam: session[1] undo: nothing to undo",
                    "orxcam: session[2] redo: nothing to redo"});
}

// The handles belong to the camera last dragged while it stays selected and seen.
TEST_F(OrxcamTest, HandlesStayWithTheDraggedCameraWhileItIsSelectedAndSeen) {
  // Each dump follows one change of owner or visibility. Selecting Cam1 again after Cam2's drag
  // does not bring Cam1's earlier handles back; it takes a new drag, and that drag is also what
  // gives the hide step handles to remove.
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(R"([
    {"step": "drag", "camera": "Cam1", "handle": "origin", "path": [[150, 300], [160, 300]]},
    {"step": "dump-reps", "output": "cam1.json"},
    {"step": "drag", "camera": "Cam2", "handle": "origin", "constrain": "axis",
     "path": [[500, 300], [510, 300]]},
    {"step": "dump-reps", "output": "cam2.json"},
    {"step": "select", "cameras": ["Cam1"]},
    {"step": "dump-reps", "output": "deselected.json"},
    {"step": "drag", "camera": "Cam1", "handle": "target", "constrain": "rotation",
     "path": [[320, 240], [330, 250]]},
    {"step": "hide", "camera": "Cam1"},
    {"step": "dump-reps", "output": "hidden.json"},
    {"step": "drag", "camera": "Cam1", "handle": "target", "path": [[320, 240], [330, 250]]}])"));
  ASSERT_EQ(Run(args), 0) << err;
  // Gives the position of the first handle, the origin's, or a JSON null when the dump has no
  // handles, so one helper serves both the position checks and the checks for absence.
  auto eyeOfHandles = [&](const char* file) {
    const nlohmann::json dump = ReadJson(PathOf(file));
    return dump.contains("handles") ? dump["handles"][0]["worldPosition"]["origin"]
                                    : nlohmann::json();
  };
  // Cam1's eye starts at height 1000, and this drag without a constraint leaves the height
  // unchanged.
  EXPECT_NEAR(eyeOfHandles("cam1.json")[2].get<double>(), 1000, 1e-9);
  // Dragging Cam2 selects it, and Cam1's handles go.
  ExpectLines(out, {"orxcam: session[2] select: selected Cam2; states changed: Cam1, Cam2"});
  // The count has to be checked as well: without handles the height below would be null, which
  // also differs from 1000.
  EXPECT_EQ(ReadJson(PathOf("cam2.json"))["handles"].size(), 2u);
  EXPECT_NE(eyeOfHandles("cam2.json")[2], 1000);
  EXPECT_TRUE(eyeOfHandles("deselected.json").is_null());
  EXPECT_TRUE(eyeOfHandles("hidden.json").is_null());
  // A drag on a hidden camera is reported but does not fail the session, so the run above still
  // returns 0.
  ExpectLines(out, {"orxcam: session[9] drag: Cam1 gets no handles from the module (it is hidden, "
                    "active or not free to change): nothing was dragged"});
}

// A camera placed by its placement: its target stays, its eye moves alone, the compass leaves it.
TEST_F(OrxcamTest, ModeOneCameraKeepsItsTargetAndIsNotMovedByTheCompass) {
  // The target is dragged first and the origin second, with the dump after both, so the dump shows
  // that neither drag moved the target while the second one did move the eye.
  std::string scene = WithSession(R"([
    {"step": "drag", "camera": "Cam2", "handle": "target", "path": [[320, 240], [340, 230]]},
    {"step": "drag", "camera": "Cam2", "handle": "origin", "path": [[500, 300], [520, 290]]},
    {"step": "dump-reps", "output": "after.json"},
    {"step": "compass-move", "camera": "Cam2", "translation": [0, 0, 100]}])");
  // The 24 is the length of the searched text, quotes included: 12 for "projection", 2 for the
  // colon and the blank, 10 for "parallel". The first match is replaced, and it has to be Cam2's
  // entry. If the text is not in the scene, find gives npos and replace throws.
  scene.replace(scene.find("\"projection\": \"parallel\""), 24,
                "\"projection\": \"parallel\", \"mode\": 1");
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", scene);
  ASSERT_EQ(Run(args), 0) << err;
  ExpectLines(out, {"orxcam: session[0] drag: dragged Cam2's target in 1 step: the camera did not "
                    "move (it is placed by its placement, mode 1: its target springs back)",
                    "orxcam: session[3] compass-move: Cam2 did not move (it is placed by its "
                    "placement, mode 1: the compass does not move it)"});
  // Only the starting point is spelled out, as the end depends on the pixels; the dump below shows
  // that the eye left it.
  EXPECT_NE(out.find("orxcam: session[1] drag: dragged Cam2's origin from (2000, -1500, 800) to "),
            std::string::npos)
      << out;
  const nlohmann::json handles = ReadJson(PathOf("after.json"))["handles"];
  ASSERT_EQ(handles.size(), 2u);
  EXPECT_NE(handles[0]["worldPosition"]["origin"], (nlohmann::json{2000, -1500, 800}));
  EXPECT_EQ(handles[1]["worldPosition"]["origin"], (nlohmann::json{0, 0, 300}));
}

TEST_F(OrxcamTest, ManipulationStepsNameTheirBadInput) {
  // Each message begins with the path to the bad value, counted from zero: path[1][0] is the
  // column of the second pixel and path[0][1] the row of the first. In the case of the huge
  // translation, 1e300 is a finite double, so it is the limit of 1e9 that turns it down.
  struct Case {
    const char* name;
    const char* step;
    const char* message;
  } cases[] = {
      {"drag: unknown camera",
       R"({"step": "drag", "camera": "Cam9", "handle": "target", "path": [[1, 1], [2, 2]]})",
       "session[0].camera: no camera named \"Cam9\" (cameras: Cam1, Cam2)"},
      {"drag: no handle", R"({"step": "drag", "camera": "Cam1", "path": [[1, 1], [2, 2]]})",
       "session[0].handle: missing"},
      {"drag: unknown handle",
       R"({"step": "drag", "camera": "Cam1", "handle": "eye", "path": [[1, 1], [2, 2]]})",
       "session[0].handle: must be \"origin\" or \"target\", got \"eye\""},
      {"drag: no path", R"({"step": "drag", "camera": "Cam1", "handle": "target"})",
       "session[0].path: missing"},
      {"drag: path of one pixel",
       R"({"step": "drag", "camera": "Cam1", "handle": "target", "path": [[1, 1]]})",
       "session[0].path: must hold at least 2 pixels [x, y] (where the drag starts and where it "
       "ends), got 1"},
      {"drag: path not a list",
       R"({"step": "drag", "camera": "Cam1", "handle": "target", "path": "up"})",
       "session[0].path: must be an array ([...]), got \"up\""},
      {"drag: pixel of three numbers",
       R"({"step": "drag", "camera": "Cam1", "handle": "target", "path": [[1, 1], [2, 2, 2]]})",
       "session[0].path[1]: must be a pixel [x, y] of the main viewer, got [2,2,2]"},
      {"drag: pixel outside the viewer",
       R"({"step": "drag", "camera": "Cam1", "handle": "target", "path": [[1, 1], [700, 2]]})",
       "session[0].path[1][0]: must be a pixel column of the 640x480 main viewer, from 0 to 640, "
       "got 700"},
      {"drag: negative row",
       R"({"step": "drag", "camera": "Cam1", "handle": "target", "path": [[1, -1], [2, 2]]})",
       "session[0].path[0][1]: must be a pixel row of the 640x480 main viewer, from 0 to 480, "
       "got -1"},
      {"drag: coordinate not a number",
       R"({"step": "drag", "camera": "Cam1", "handle": "target", "path": [[1, 1], [2, "x"]]})",
       "session[0].path[1][1]: must be a number, got \"x\""},
      {"drag: unknown constraint",
       R"({"step": "drag", "camera": "Cam1", "handle": "target", "path": [[1, 1], [2, 2]],
           "constrain": "free"})",
       "session[0].constrain: must be \"plane\" or \"axis\" or \"rotation\", got \"free\""},
      {"drag: unknown field",
       R"({"step": "drag", "camera": "Cam1", "handle": "target", "path": [[1, 1], [2, 2]],
           "speed": 2})",
       "session[0].speed: unknown property (known here: camera, constrain, handle, path, step)"},
      {"compass-move: no movement", R"({"step": "compass-move", "camera": "Cam2"})",
       "session[0].translation: missing (a move needs a translation, a rotation or both)"},
      {"compass-move: translation of strings",
       R"({"step": "compass-move", "camera": "Cam2", "translation": [0, "a", 0]})",
       "session[0].translation[1]: must be a number, got \"a\""},
      {"compass-move: huge translation",
       R"({"step": "compass-move", "camera": "Cam2", "translation": [0, 1e300, 0]})",
       "session[0].translation[1]: must be a finite number of at most 1e9 in magnitude"},
      {"compass-move: rotation not an object",
       R"({"step": "compass-move", "camera": "Cam2", "rotation": 90})",
       "session[0].rotation: must be an object ({...}), got 90"},
      {"compass-move: zero axis",
       R"({"step": "compass-move", "camera": "Cam2",
           "rotation": {"axis": [0, 0, 0], "degrees": 5}})",
       "session[0].rotation.axis: must not be zero"},
      {"compass-move: no degrees",
       R"({"step": "compass-move", "camera": "Cam2", "rotation": {"axis": [0, 0, 1]}})",
       "session[0].rotation.degrees: missing"},
      {"compass-move: degrees not a number",
       R"({"step": "compass-move", "camera": "Cam2",
           "rotation": {"axis": [0, 0, 1], "degrees": "ninety"}})",
       "session[0].rotation.degrees: must be a number, got \"ninety\""},
      {"compass-move: unknown rotation field",
       R"({"step": "compass-move", "camera": "Cam2",
           "rotation": {"axis": [0, 0, 1], "degrees": 5, "about": "target"}})",
       "session[0].rotation.about: unknown property (known here: axis, degrees)"},
      {"snap: no point", R"({"step": "snap", "camera": "Cam1"})", "session[0].at: missing"},
      {"snap: short point", R"({"step": "snap", "camera": "Cam1", "at": [1, 2]})",
       "session[0].at: must be an array of 3 numbers [x, y, z], got [1,2]"},
      {"undo: unknown field", R"({"step": "undo", "count": 2})",
       "session[0].count: unknown property (known here: step)"},
      {"undo-stack: unknown field", R"({"step": "undo-stack", "all": true})",
       "session[0].all: unknown property (known here: step)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    // The step is the only one in its session, which is why all the expected messages start at
    // session[0].
    args.scene = Write("scene.json", WithSession(std::string("[") + c.step + "]"));
    EXPECT_EQ(Run(args), 1);
    // Only the beginning is compared, so an entry in the table may leave out the tail of a
    // message. substr stops at the end of the text, so a shorter error output fails the comparison
    // without throwing.
    const std::string expected = "orxcam: " + *args.scene + ": " + c.message;
    EXPECT_EQ(err.substr(0, expected.size()), expected) << err;
    // The first newline must also be the last character, which allows exactly one line of error
    // output.
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_EQ(out.find(" drag: "), std::string::npos) << "stopped before dragging: " << out;
  }
}

// The handles held when a later step fails are given up all the same (the fixture counts what
// stays alive).
TEST_F(OrxcamTest, AFailingStepAfterADragLeavesNothingBehind) {
  // The second step lacks its output file, and that is reported only once the drag has run, so the
  // failure comes while Cam1's handles are held.
  ExpectSessionFails(R"([
    {"step": "drag", "camera": "Cam1", "handle": "target", "path": [[320, 240], [330, 250]]},
    {"step": "render"}])",
                     "session[1].output: missing");
  // Shows that the drag really took place; had the session failed before it, there would have been
  // no handles to give up.
  EXPECT_NE(out.find("orxcam: session[0] drag: dragged Cam1's target"), std::string::npos) << out;
}

TEST_F(OrxcamTest, DefaultSessionDragsUndoesAndMovesCam2WithTheCompass) {
  // No scene is set, so this runs the session the tool uses by default, and the step numbers below
  // are places in that session. Adding or removing one of its early steps means renumbering them.
  ASSERT_EQ(Run(ArgsHere()), 0) << err;
  EXPECT_EQ(err, "");
  for (const char* picture :
       {"session-drag-cam1-target.png", "session-drag-undone.png", "session-compass-cam2.png"})
    EXPECT_TRUE(std::filesystem::exists(PathOf(picture))) << picture;
  ExpectLines(out, {"    undo  Camera Manipulation",
                    "orxcam: session[21] undo: undid \"Start Camera Manipulation\", \"Camera "
                    "Manipulation\"; cameras moved: Cam1",
                    "orxcam: session[23] show: Cam2 is shown"});
  // The default scene has its own cameras: Cam1's target starts at (-100, 0, 400) here, not at the
  // (0, 0, 300) of the scenes above.
  EXPECT_NE(out.find("orxcam: session[18] drag: dragged Cam1's target from (-100, 0, 400) to "),
            std::string::npos)
      << out;
  // The origin moves by (-600, 400, 500). That is the translation alone, since a turn about the
  // camera's origin leaves the origin in place. The target's part of the report is not checked
  // here.
  EXPECT_NE(out.find("orxcam: session[24] compass-move: moved Cam2 with the compass in 10 steps: "
                     "origin (2700, -1900, 1000) to (2100, -1500, 1500)"),
            std::string::npos)
      << out;
}

} // namespace
