// Bad input ends the run with one line on stderr naming the file and the field, and exit 1.
#include "ORXCamScene.h"
#include "ORXCamToolTest.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>

namespace {

// A scene of one camera with the given extra fields.
std::string OneCamera(const std::string& fields) {
  return R"({"cameras": [{"name": "A", "origin": [0, -1000, 0], "target": [0, 0, 0])" + fields +
         "}]}";
}

// Arrays inside one another, levels deep: "[[...]]".
std::string Nested(std::size_t levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// Objects inside one another, levels deep: {"a": {"a": ... 1}}.
std::string NestedObjects(std::size_t levels) {
  std::string text;
  for (std::size_t i = 0; i < levels; ++i)
    text += R"({"a": )";
  return text + "1" + std::string(levels, '}');
}

// The path of the first array nested too deep below a top-level field: 15 levels under it.
std::string TooDeep(const std::string& field) {
  std::string path = field;
  for (int i = 1; i < orxcam::kMaxNesting; ++i)
    path += "[0]";
  return path + ": nests arrays and objects deeper than 16 levels (a scene file needs 5)";
}

struct BadInput {
  const char* name;
  std::optional<std::string> content; // none: the file does not exist
  std::string message;                // what follows "orxcam: <file>: "
  bool writesNothing = true;          // fails before the picture is written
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
     "session[0].ouptut: unknown property (did you mean \"output\"? known here: ", false},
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
     "cameras[0].viewAngle: must be between 0 and 90 degrees, got 95"},
    {"ViewAngle90", OneCamera(R"(, "viewAngle": 90)"),
     "cameras[0].viewAngle: must be between 0 and 90 degrees, got 90"},
    {"ViewAngleZero", OneCamera(R"(, "viewAngle": 0)"),
     "cameras[0].viewAngle: must be between 0 and 90 degrees, got 0"},
    {"UnknownProjection", OneCamera(R"(, "projection": "fisheye")"),
     "cameras[0].projection: must be \"perspective\" or \"parallel\", got \"fisheye\""},
    {"SelectedNotBoolean", OneCamera(R"(, "selected": "yes")"),
     "cameras[0].selected: must be true or false, got \"yes\""},
    {"ZeroZoom", OneCamera(R"(, "zoom": 0)"), "cameras[0].zoom: must be above 0, got 0"},
    {"ModeTwo", OneCamera(R"(, "mode": 2)"),
     "cameras[0].mode: must be 0 (placed by origin, target and up) or 1 (placed by its "
     "placement), got 2"},
    {"ModeNotANumber", OneCamera(R"(, "mode": "fixed")"),
     "cameras[0].mode: must be a number, got \"fixed\""},
    {"TargetAtOrigin", R"({"cameras": [{"name": "A", "origin": [5, 5, 5], "target": [5, 5, 5]}]})",
     "cameras[0].target: must differ from origin"},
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
     "viewer.viewpoint.viewAngle: must be between 0 and 90 degrees, got -5"},
    {"BoxInsideOut", R"({"boxes": [{"min": [0, 0, 0], "max": [1, -1, 1]}]})",
     "boxes[0].max: must not be below min on any axis"},
    {"ImportGltfNotAString", R"({"importGltf": ["a.gltf"]})",
     "importGltf: must be a string, got [\"a.gltf\"]"},
    {"ImportGltfEmpty", R"({"importGltf": ""})",
     "importGltf: must name a glTF file (.gltf or .glb), got \"\""},
    {"SessionNotAList", WithSession(R"({"step": "render"})"), "session: must be an array ([...])"},
    {"StepNotAnObject", WithSession(R"(["render"])"),
     "session[0]: must be an object ({...}), got \"render\""},
    {"UnknownStep", WithSession(R"([{"step": "render", "output": "a.png"}, {"step": "zoom"}])"),
     "session[1].step: unknown step \"zoom\" (steps: "},
    {"StepKindMissing", WithSession(R"([{"cameras": ["Cam1"]}])"), "session[0].step: missing"},
    {"SelectUnknownCamera", WithSession(R"([{"step": "select", "cameras": ["Cam1", "Cam9"]}])"),
     "session[0].cameras[1]: no camera named \"Cam9\" (cameras: Cam1, Cam2)", false},
    {"SelectWithoutCameras", WithSession(R"([{"step": "select"}])"), "session[0].cameras: missing",
     false},
    {"UnknownStepField", WithSession(R"([{"step": "select", "cameras": [], "colour": 1}])"),
     "session[0].colour: unknown property (known here: cameras, step)", false},
    {"RenderWithoutOutput", WithSession(R"([{"step": "render"}])"), "session[0].output: missing",
     false},
    {"OutputOutsideTheDirectory", WithSession(R"([{"step": "dump-reps", "output": "../x.json"}])"),
     "session[0].output: must be a file name inside the output directory (relative, without "
     "\"..\"), got \"../x.json\"",
     false},
    {"StepPictureAsJpeg", WithSession(R"([{"step": "render", "output": "a.jpg"}])"),
     "session[0].output: \"a.jpg\": orxcam writes a PNG picture there, so the name must end in "
     ".png",
     false},
    {"AbsoluteOutput", WithSession(R"([{"step": "export", "output": "/tmp/x.gltf"}])"),
     "session[0].output: must be a file name inside the output directory", false},
    // Refused before anything recursive (building, copying or printing the value) touches it.
    {"DeepViewer", "{\"viewer\": " + Nested(60000) + "}", TooDeep("viewer")},
    {"DeepSessionStep", WithSession("[" + Nested(5000) + "]"), TooDeep("session")},
    {"DeepObjects", R"({"viewer": )" + NestedObjects(30) + "}",
     "viewer.a.a.a.a.a.a.a.a.a.a.a.a.a.a.a: nests arrays and objects deeper than 16 levels"},
    // Numbers as the file gives them, and a default named when it is the one at fault.
    {"ViewAngleJustAbove90", OneCamera(R"(, "viewAngle": 90.000001)"),
     "cameras[0].viewAngle: must be between 0 and 90 degrees, got 90.000001"},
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
     "session[0].cameras[0]: no camera named \"Cam\\n9\\x1B]0;x\\x07\" (cameras: Cam1, Cam2)",
     false},
    {"NulInAnOutputName", WithSession(R"([{"step": "render", "output": "a\u0000b.png"}])"),
     "session[0].output: must not hold a NUL character, got \"a\\u0000b.png\"", false},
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
    const std::string expected = "orxcam: " + file + ": " + row.message;
    EXPECT_EQ(err.substr(0, expected.size()), expected) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_EQ(err.find('\x1b'), std::string::npos) << "no escape sequence: " << err;
    if (row.writesNothing) {
      EXPECT_FALSE(std::filesystem::exists(args.output));
    }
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
                                 "pipe or a socket): a scene is read from a file";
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
