// Bad input ends the run with one line on stderr naming the file and the field, and exit 1.
#include "ORXCamScene.h"
#include "ORXCamToolTest.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace {

// A scene of one camera with the given extra fields.
std::string OneCamera(const std::string& fields) {
  // The raw string leaves the camera object open after "target", so fields must be empty or start
  // with a comma, as in `, "zoom": 0`; the tail then closes the camera, the list and the scene.
  // The line of sight runs along +y, from y = -1000 to 0, which is why the row UpAlongSight can
  // use [0, 2, 0] as an up vector parallel to it.
  return R"({"cameras": [{"name": "A", "origin": [0, -1000, 0], "target": [0, 0, 0])" + fields +
         "}]}";
}

// Arrays inside one another, levels deep: "[[...]]".
std::string Nested(std::size_t levels) {
  // The innermost array is empty: Nested(2) is "[[]]". Brackets alone reach a great depth with
  // little text, so 60000 levels take 120000 characters.
  return std::string(levels, '[') + std::string(levels, ']');
}

// Objects inside one another, levels deep: {"a": {"a": ... 1}}.
std::string NestedObjects(std::size_t levels) {
  // Each pass opens one object and leaves its value to the next; the 1 is the innermost value, and
  // as many braces follow as were opened. NestedObjects(2) gives {"a": {"a": 1}}.
  std::string text;
  for (std::size_t i = 0; i < levels; ++i)
    text += R"({"a": )";
  return text + "1" + std::string(levels, '}');
}

// The path of the first array nested too deep below a top-level field: 15 levels under it.
std::string TooDeep(const std::string& field) {
  // The scene object itself is level 1 and the value of the field level 2, so the field followed
  // by n times "[0]" is level n + 2. With a limit of 16, the first array too deep is at n = 15,
  // level 17.
  std::string path = field;
  // Counting from 1 gives kMaxNesting - 1 index steps. The path follows the constant, but the 16
  // in the message below is plain text, so a change of the limit needs an edit there and in the
  // row DeepObjects.
  for (int i = 1; i < orxcam::kMaxNesting; ++i)
    path += "[0]";
  return path + ": nests arrays and objects deeper than 16 levels (a scene file needs 5)";
}

struct BadInput {
  const char* name;
  std::optional<std::string> content; // none: the file does not exist
  std::string message;                // what follows "orxcam: <file>: "
};

const BadInput kBadInputs[] = {
    {"MissingFile", std::nullopt, "cannot read the scene file: No such file or directory"},
    {"MalformedJson", R"({"cameras": [)", "not valid JSON at line 1, column 14: "},
    {"NaNLiteral", R"({"cameras": [{"name": "A", "origin": [NaN, 0, 0]}]})",
     "not valid JSON at line 1, column 39: "},
    {"InfiniteNumber", "{\n  \"boxes\": [{\"min\": [-1e400, 0, 0], \"max\": [0, 0, 0]}]}",
     "number -1e400 at line 2, column 22 is out of range (numbers must be finite)"},
    {"HugeCoordinate", OneCamera(R"(, "up": [0, 1e300, 1])"),
     "cameras[0].up[1]: must be a finite number of at most 1e9 in magnitude, got 1e+300"},
    {"NotAnObject", "[1, 2]", "must be an object ({...}), got [1,2]"},
    {"UnknownTopLevelProperty", R"({"camera": []})", "camera: unknown property"},
    {"CamerasNotAList", R"({"cameras": {"name": "A"}})", "cameras: must be an array ([...])"},
    {"MissingName", R"({"cameras": [{"origin": [0, 0, 0], "target": [1, 0, 0]}]})",
     "cameras[0].name: missing"},
    // A slip in a required key is the unknown key it is, not a missing one.
    {"MisspeltRequiredKey",
     R"({"cameras": [{"name": "A", "origin": [0, -1000, 0], "targte": [0, 0, 0]}]})",
     "cameras[0].targte: unknown property (did you mean \"target\"? known here: name, origin, "
     "target)"},
    {"MisspeltStepField", WithSession(R"([{"step": "render", "ouptut": "a.png"}])"),
     "session[0].ouptut: unknown property (did you mean \"output\"? known here: "},
    {"WrongType", OneCamera(R"(, "viewAngle": "wide")"),
     "cameras[0].viewAngle: must be a number, got \"wide\""},
    {"ShortVector", R"({"cameras": [{"name": "A", "origin": [0, 0], "target": [1, 0, 0]}]})",
     "cameras[0].origin: must be an array of 3 numbers [x, y, z], got [0,0]"},
    {"StringCoordinate",
     R"({"cameras": [{"name": "A", "origin": [0, "NaN", 0], "target": [1, 0, 0]}]})",
     "cameras[0].origin[1]: must be a number, got \"NaN\""},
    {"UnknownCameraProperty",
     R"({"cameras": [{"name": "A", "origin": [0, -1000, 0], "target": [0, 0, 0]},
                     {"name": "B", "origin": [0, -1000, 0], "target": [0, 0, 0], "colour": 3}]})",
     "cameras[1].colour: unknown property (known here: active, mode, name, origin, projection, "
     "selected, target, up, viewAngle, zoom)"},
    {"ViewAngleAbove90", OneCamera(R"(, "viewAngle": 95)"),
     "cameras[0].viewAngle: must be between 0.001 and 90 degrees, got 95"},
    {"ViewAngle90", OneCamera(R"(, "viewAngle": 90)"),
     "cameras[0].viewAngle: must be between 0.001 and 90 degrees, got 90"},
    {"ViewAngleZero", OneCamera(R"(, "viewAngle": 0)"),
     "cameras[0].viewAngle: must be between 0.001 and 90 degrees, got 0"},
    {"UnknownProjection", OneCamera(R"(, "projection": "fisheye")"),
     "cameras[0].projection: must be \"perspective\" or \"parallel\", got \"fisheye\""},
    {"SelectedNotBoolean", OneCamera(R"(, "selected": "yes")"),
     "cameras[0].selected: must be true or false, got \"yes\""},
    {"ZeroZoom", OneCamera(R"(, "zoom": 0)"),
     "cameras[0].zoom: must be between 1e-09 and 1e+09 times, got 0"},
    // The limits that the export and the import keep too: a view angle of 1e-300 was written as a
    // focal length of 6.9e302 mm, a zoom of 1e300 as a ymag the import refused, a target 1e-300
    // from the eye as a target distance of 0.
    {"ViewAngleTiny", OneCamera(R"(, "viewAngle": 1e-300)"),
     "cameras[0].viewAngle: must be between 0.001 and 90 degrees, got 1e-300"},
    {"ZoomHuge", OneCamera(R"(, "projection": "parallel", "zoom": 1e300)"),
     "cameras[0].zoom: must be between 1e-09 and 1e+09 times, got 1e+300"},
    {"TargetAHairFromTheEye",
     R"({"cameras": [{"name": "A", "origin": [5, 5, 5], "target": [5, 5, 5.000000001]}]})",
     "cameras[0].target: must be at least 0.001 mm from origin"},
    {"ModeTwo", OneCamera(R"(, "mode": 2)"),
     "cameras[0].mode: must be 0 (placed by origin, target and up) or 1 (placed by its "
     "placement), got 2"},
    {"ModeNotANumber", OneCamera(R"(, "mode": "fixed")"),
     "cameras[0].mode: must be a number, got \"fixed\""},
    {"TargetAtOrigin", R"({"cameras": [{"name": "A", "origin": [5, 5, 5], "target": [5, 5, 5]}]})",
     "cameras[0].target: must be at least 0.001 mm from origin"},
    {"UpAlongSight", OneCamera(R"(, "up": [0, 2, 0])"),
     "cameras[0].up: must not be zero or along the line of sight (origin to target)"},
    {"SameName",
     R"({"cameras": [{"name": "A", "origin": [0, -1, 0], "target": [0, 0, 0]},
                     {"name": "A", "origin": [0, -2, 0], "target": [0, 0, 0]}]})",
     "cameras[1].name: another camera is already named \"A\""},
    {"TwoActiveCameras",
     R"({"cameras": [{"name": "A", "origin": [0, -1, 0], "target": [0, 0, 0], "active": true},
                     {"name": "B", "origin": [0, -2, 0], "target": [0, 0, 0], "active": true}]})",
     "cameras[1].active: only one camera can be active, and A is"},
    {"ViewerTooSmall", R"({"viewer": {"width": 0}})",
     "viewer.width: must be a whole number of pixels from 16 to 8192, got 0"},
    {"ViewerFractionalSize", R"({"viewer": {"height": 600.5}})",
     "viewer.height: must be a whole number of pixels from 16 to 8192, got 600.5"},
    {"ViewpointAngle",
     R"({"viewer": {"viewpoint": {"origin": [0, -1, 0], "target": [0, 0, 0], "viewAngle": -5}}})",
     "viewer.viewpoint.viewAngle: must be between 0.001 and 90 degrees, got -5"},
    {"BoxInsideOut", R"({"boxes": [{"min": [0, 0, 0], "max": [1, -1, 1]}]})",
     "boxes[0].max: must not be below min on any axis"},
    {"ImportGltfNotAString", R"({"importGltf": ["a.gltf"]})",
     "importGltf: must be a string, got [\"a.gltf\"]"},
    {"ImportGltfEmpty", R"({"importGltf": ""})",
     "importGltf: must name a glTF file (.gltf or .glb), got \"\""},
    // "cams\u0000.gltf" read the file cams.
    {"NulInImportGltf", R"({"importGltf": "cams\u0000.gltf"})",
     "importGltf: must not hold a NUL character, got \"cams\\u0000.gltf\""},
    {"SessionNotAList", WithSession(R"({"step": "render"})"), "session: must be an array ([...])"},
    {"StepNotAnObject", WithSession(R"(["render"])"),
     "session[0]: must be an object ({...}), got \"render\""},
    {"UnknownStep", WithSession(R"([{"step": "render", "output": "a.png"}, {"step": "zoom"}])"),
     "session[1].step: unknown step \"zoom\" (steps: "},
    {"StepKindMissing", WithSession(R"([{"cameras": ["Cam1"]}])"), "session[0].step: missing"},
    {"SelectUnknownCamera", WithSession(R"([{"step": "select", "cameras": ["Cam1", "Cam9"]}])"),
     "session[0].cameras[1]: no camera named \"Cam9\" (cameras: Cam1, Cam2)"},
    {"SelectWithoutCameras", WithSession(R"([{"step": "select"}])"), "session[0].cameras: missing"},
    {"UnknownStepField", WithSession(R"([{"step": "select", "cameras": [], "colour": 1}])"),
     "session[0].colour: unknown property (known here: cameras, step)"},
    {"RenderWithoutOutput", WithSession(R"([{"step": "render"}])"), "session[0].output: missing"},
    {"OutputOutsideTheDirectory", WithSession(R"([{"step": "dump-reps", "output": "../x.json"}])"),
     "session[0].output: must be a file name inside the output directory (relative, without "
     "\"..\"), got \"../x.json\""},
    {"StepPictureAsJpeg", WithSession(R"([{"step": "render", "output": "a.jpg"}])"),
     "session[0].output: \"a.jpg\": orxcam writes a PNG picture there, so the name must end in "
     ".png"},
    {"AbsoluteOutput", WithSession(R"([{"step": "export", "output": "/tmp/x.gltf"}])"),
     "session[0].output: must be a file name inside the output directory"},
    // Refused before anything recursive (building, copying or printing the value) touches it.
    {"DeepViewer", "{\"viewer\": " + Nested(60000) + "}", TooDeep("viewer")},
    {"DeepSessionStep", WithSession("[" + Nested(5000) + "]"), TooDeep("session")},
    {"DeepObjects", R"({"viewer": )" + NestedObjects(30) + "}",
     "viewer.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a: nests arrays and objects deeper than 16 levels"},
    // Numbers as the file gives them, and a default named when it is the one at fault.
    {"ViewAngleJustAbove90", OneCamera(R"(, "viewAngle": 90.000001)"),
     "cameras[0].viewAngle: must be between 0.001 and 90 degrees, got 90.000001"},
    {"CoordinateAsGiven", OneCamera(R"(, "up": [0, 1000000000.5, 1])"),
     "cameras[0].up[1]: must be a finite number of at most 1e9 in magnitude, got 1000000000.5"},
    {"DefaultUpAlongTheSight",
     R"({"cameras": [{"name": "A", "origin": [0, 0, 0], "target": [0, 0, 1000]}]})",
     "cameras[0].up: not given, so the default [0, 0, 1] was used, and it is along the line of "
     "sight (origin to target): give an up across it"},
    {"DefaultViewpointUpAlongTheSight",
     R"({"viewer": {"viewpoint": {"origin": [0, 0, 5000], "target": [0, 0, 0]}}})",
     "viewer.viewpoint.up: not given, so the default [0, 0, 1] was used"},
    // What the file says is echoed with its control characters escaped, on one line.
    {"ControlCharactersInAKey", R"({"came\nras\u001b[2J": []})",
     "came\\nras\\x1B[2J: unknown property (known here: "},
    {"C1ControlInAKey", R"({"\u009b31m": []})", "\\u009B31m: unknown property"},
    {"ControlCharactersInACameraName",
     WithSession(R"([{"step": "select", "cameras": ["Cam\n9\u001b]0;x\u0007"]}])"),
     "session[0].cameras[0]: no camera named \"Cam\\n9\\x1B]0;x\\x07\" (cameras: Cam1, Cam2)"},
    // The steps before the bad one have run and written their files, which wait for the end.
    {"BadFieldOfALateStep", WithSession(R"([{"step": "render", "output": "early.png"},
                     {"step": "properties", "camera": "Cam1", "output": "early.png"},
                     {"step": "cancel"}, {"step": "select", "cameras": [], "colour": 1}])"),
     "session[3].colour: unknown property (known here: cameras, step)"},
    // A warning (a camera beyond the range where symbols keep their shape) is a line of its own
    // before the error line that ends the run.
    {"WarningThenBadField",
     R"({"cameras": [{"name": "A", "origin": [2e6, 0, 0], "target": [0, 0, 0]}],
         "session": [{"step": "select", "cameras": [], "colour": 1}]})",
     "session[0].colour: unknown property (known here: cameras, step)"},
    {"NulInAnOutputName", WithSession(R"([{"step": "render", "output": "a\u0000b.png"}])"),
     "session[0].output: must not hold a NUL character, got \"a\\u0000b.png\""},
    {"LongValueIsCut", "{\"cameras\": [\"" + std::string(100, 'x') + "\"]}",
     "cameras[0]: must be an object ({...}), got \"" + std::string(59, 'x') +
         "\u2026 (102 characters)"},
};

TEST_F(OrxcamTest, BadInputGetsOneLineNamingFileAndField) {
  for (const BadInput& row : kBadInputs) {
    SCOPED_TRACE(row.name);
    const std::string file =
        row.content ? Write(std::string(row.name) + ".json", *row.content) : PathOf("absent.json");
    orxcam::Args args = ArgsHere();
    args.scene = file;
    std::filesystem::remove(args.output);
    EXPECT_EQ(Run(args), 1);
    // A failure ends with exactly one error line; the lines before it, if any, are warnings.
    ASSERT_TRUE(err.ends_with('\n')) << err;
    const std::size_t lastStart = err.rfind('\n', err.size() - 2) + 1; // 0 for one line
    const std::string expected = "orxcam: " + file + ": " + row.message;
    EXPECT_EQ(err.substr(lastStart, expected.size()), expected) << err;
    for (std::size_t at = 0; at < lastStart; at = err.find('\n', at) + 1)
      EXPECT_EQ(err.compare(at, 17, "orxcam: warning: "), 0) << "a warning line: " << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << "no escape sequence: " << err;
    // A failed run puts no output in place, not even those of the steps before the bad one.
    EXPECT_FALSE(std::filesystem::exists(args.output));
    EXPECT_FALSE(std::filesystem::exists(PathOf("early.png")));
    EXPECT_FALSE(std::filesystem::exists(PathOf("early-lens.png")));
  }
}

// Only a regular file of at most kMaxSceneBytes is read as a scene; anything else is refused in
// one line before it is read (a device was read until memory ran out, a pipe without a writer
// held the run, a directory was reported as a JSON syntax error), and so is an empty file name.
TEST_F(OrxcamTest, SceneThatIsNoRegularFileOrTooLargeIsRefused) {
  const std::string directory = PathOf("a-directory");
  std::filesystem::create_directory(directory);
  const std::string pipe = PathOf("a-pipe");
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string large = Write("large.json", "{}");
  std::filesystem::resize_file(large, orxcam::kMaxSceneBytes + 1);
  const std::string notRegular = "cannot read the scene file: not a regular file (a device, a "
                                 "pipe or a socket): only regular files are read";
  const struct {
    const char* name;
    std::string path;
    std::string message;
  } cases[] = {
      {"directory", directory, "cannot read the scene file: Is a directory"},
      {"endless device", "/dev/zero", notRegular},
      {"random device", "/dev/urandom", notRegular},
      {"pipe without a writer", pipe, notRegular},
      {"too large", large,
       "cannot read the scene file: larger than 16 MiB, the most a scene file may hold"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    args.scene = c.path;
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(err, "orxcam: " + c.path + ": " + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(args.output));
  }

  orxcam::Args args = ArgsHere();
  args.scene = "";
  EXPECT_EQ(Run(args), 1);
  EXPECT_EQ(err, "orxcam: --scene: the file name is empty (without --scene orxcam shows its "
                 "default scene)\n");
  EXPECT_FALSE(std::filesystem::exists(args.output));

  // At the limit the file is read.
  std::string text = "{}";
  text.resize(orxcam::kMaxSceneBytes, ' ');
  args.scene = Write("at-the-limit.json", text);
  EXPECT_EQ(Run(args), 0) << err;
}

TEST_F(OrxcamTest, ModuleThatCannotBeLoadedFailsTheRun) {
  orxcam::Args args = ArgsHere();
  args.module = PathOf("libNoSuchModule.so");
  EXPECT_EQ(Run(args), 1);
  // Searching backwards from position 0 can match only at the start, so this is a starts-with
  // test. The reason after the last colon is left unchecked.
  EXPECT_EQ(err.rfind("orxcam: cannot open module " + args.module + ": ", 0), 0u) << err;
  EXPECT_FALSE(std::filesystem::exists(args.output));
}

TEST_F(OrxcamTest, OutputThatCannotBeWrittenFailsTheRun) {
  Write("file", "not a directory");
  struct Case {
    const char* name;
    void (*set)(orxcam::Args&, const std::string&);
    std::string expected;
  };
  const Case cases[] = {
      {"Picture", [](orxcam::Args& a, const std::string& p) { a.output = p + ".png"; },
       "orxcam: cannot make the directory " + PathOf("file")},
      {"Dump", [](orxcam::Args& a, const std::string& p) { a.dumpReps = p + ".json"; },
       "orxcam: cannot make the directory " + PathOf("file")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    c.set(args, PathOf("file") + "/out");
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(err.rfind(c.expected, 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  }
}

// An output is written in the form its extension names, or refused before anything is written: a
// PNG picture never lands under "x.jpg".
TEST_F(OrxcamTest, OutputWhoseExtensionDoesNotSayWhatIsWrittenIsRefused) {
  struct Case {
    const char* name;
    void (*set)(orxcam::Args&, const std::string&);
    const char* file;
    std::string message;
  };
  const Case cases[] = {
      {"PictureAsJpeg", [](orxcam::Args& a, const std::string& p) { a.output = p; }, "x.jpg",
       "--output: \"%\": orxcam writes a PNG picture there, so the name must end in .png"},
      {"PictureWithoutExtension", [](orxcam::Args& a, const std::string& p) { a.output = p; },
       "picture", "--output: \"%\": orxcam writes a PNG picture there"},
      {"DumpAsText", [](orxcam::Args& a, const std::string& p) { a.dumpReps = p; }, "reps.txt",
       "--dump-reps: \"%\": orxcam writes JSON there, so the name must end in .json"},
      {"ExportAsGlb", [](orxcam::Args& a, const std::string& p) { a.exportGltf = p; }, "c.glb",
       "--export: \"%\": orxcam writes glTF there, so the name must end in .gltf"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    const std::string file = PathOf(c.file);
    c.set(args, file);
    EXPECT_EQ(Run(args), 1);
    std::string expected = "orxcam: " + c.message;
    expected.replace(expected.find('%'), 1, file);
    EXPECT_EQ(err.substr(0, expected.size()), expected) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(std::filesystem::exists(args.output)) << "nothing written";
  }
}

} // namespace

namespace {

// Control characters other than the line ends, and C1 controls (U+0080 to U+009F, "\xC2\x80" to
// "\xC2\x9F" in UTF-8), which some terminals take as the start of a sequence.
bool HasRawControl(const std::string& text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) < 0xA0)
      return true;
  }
  return false;
}

} // namespace

// Names as a scene file or a glTF file gives them reach the terminal escaped, in every line that
// echoes them (the summary of the module's representation passed them raw).
TEST_F(OrxcamTest, EchoedNamesAreEscaped) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", R"({"cameras": [{"name": "A\u001b[2J\u0007",
                                       "origin": [0, -1000, 0], "target": [0, 0, 0]}]})");
  args.importGltf = {Write("names.gltf", R"({"asset": {"version": "2.0"},
      "nodes": [{"name": "N\n\u009b31m", "camera": 0}],
      "cameras": [{"type": "perspective", "perspective": {"yfov": 0.7, "znear": 0.01}}]})")};
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_FALSE(HasRawControl(out)) << out;
  EXPECT_FALSE(HasRawControl(err)) << err;
  EXPECT_NE(out.find("camera symbols (A\\x1B[2J\\x07, N\\n\\u009B31m); "), std::string::npos)
      << out;
}
