// Cameras in and out of glTF: the import of tests/fixtures/orxcam-two-cameras.gltf (and its .glb
// form: the same JSON, its buffer in the BIN chunk) against figures worked out by hand, the lens
// in the extras, the export's cameras and the round trip, and bad files.
#include "ORXCamGltfImport.h"
#include "ORXCamToolTest.h"

#include "ORXMath/ORXMath.h"

#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <sys/stat.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace {

const std::string kFixture = ORXCAM_FIXTURE_DIR "/orxcam-two-cameras";

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double Deg(double degrees) { return degrees * ORXDegreeToRadian; }

void ExpectNear(const ORXMathVector& got, const ORXMathVector& expected, double tolerance,
                const char* what) {
  EXPECT_LE(got.DistanceTo(expected), tolerance)
      << what << ": got (" << got.x << ", " << got.y << ", " << got.z << "), expected ("
      << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// The fixture's cameras, placed by hand. The parent "Rig" turns its children by 120° about
// glTF's (1, 1, 1) (the quaternion [0.5, 0.5, 0.5, 0.5]): glTF's (x, y, z) becomes (z, x, y).
// glTF's (x, y, z) metres are our (1000 x, -1000 z, 1000 y) millimetres.
//  - Persp: translation (1.2, -0.4, 3) -> glTF (3, 1.2, -0.4) -> our eye (3000, 400, 1200). Its
//    rotation is the one that, after Rig's, turns 90° about glTF's Y after pitching 15° down: it
//    looks along our -X, 15° down, its up leaning towards -X.
//  - Ortho: its matrix's columns (0, 0, 1), (cos 30°, -sin 30°, 0), (sin 30°, cos 30°, 0) become
//    (1, 0, 0), (0, cos 30°, -sin 30°), (0, sin 30°, cos 30°) under Rig: a 30° pitch down, looking
//    along our +Y. Its translation (2, 2.6, 0.8) -> glTF (0.8, 2, 2.6) -> our eye
//    (800, -2600, 2000).
struct Placed {
  const char* name;
  ORXMathPoint eye;
  ORXMathDirection sight, up;
};
const Placed kPersp{"Persp",
                    {3000, 400, 1200},
                    {-std::cos(Deg(15)), 0, -std::sin(Deg(15))},
                    {-std::sin(Deg(15)), 0, std::cos(Deg(15))}};
const Placed kOrtho{"Ortho",
                    {800, -2600, 2000},
                    {0, std::cos(Deg(30)), -std::sin(Deg(30))},
                    {0, std::sin(Deg(30)), std::cos(Deg(30))}};

TEST_F(OrxcamTest, ImportedCamerasMatchFiguresWorkedOutByHand) {
  struct Case {
    const char* name;
    std::vector<ORXBox> boxes;
    double perspDistance, orthoDistance; // eye to target, mm
  };
  // The product's centre (0, 0, 300) seen from Persp: (-3000, -400, -900) along its sight is
  // 3000 cos 15° + 900 sin 15°; from Ortho: (-800, 2600, -1700) is 2600 cos 30° + 1700 sin 30°.
  // Without a product, or with one behind both, the target is 1 m ahead.
  const Case cases[] = {
      {"product ahead",
       {{{-300, -300, 0}, {300, 300, 600}}},
       3000 * std::cos(Deg(15)) + 900 * std::sin(Deg(15)),
       2600 * std::cos(Deg(30)) + 1700 * std::sin(Deg(30))},
      {"no product", {}, 1000, 1000},
      {"product behind", {{{4900, -5100, -100}, {5100, -4900, 100}}}, 1000, 1000},
  };
  for (const char* extension : {".gltf", ".glb"})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(extension) + ", " + c.name);
      orxcam::SceneDesc scene;
      scene.boxes = c.boxes;
      const std::vector<orxcam::CameraDesc> cameras =
          orxcam::ReadGltfCameras(kFixture + extension, scene);
      ASSERT_EQ(cameras.size(), 2u);
      const orxcam::CameraDesc& persp = cameras[0];
      const orxcam::CameraDesc& ortho = cameras[1];
      for (const auto& [camera, placed, distance] :
           {std::tuple{&persp, &kPersp, c.perspDistance},
            std::tuple{&ortho, &kOrtho, c.orthoDistance}}) {
        EXPECT_EQ(camera->name, placed->name);
        ExpectNear(camera->origin, placed->eye, 1e-9, "eye");
        ExpectNear(camera->target, placed->eye + placed->sight * distance, 1e-9, "target");
        ExpectNear(camera->up, placed->up, 1e-12, "up");
        EXPECT_EQ(camera->mode, 0);
        EXPECT_FALSE(camera->selected);
        EXPECT_FALSE(camera->active);
        // znear 0.01 and zfar 100 metres, as given: not automatic.
        EXPECT_DOUBLE_EQ(camera->nearPlane, 10);
        EXPECT_DOUBLE_EQ(camera->farPlane, 100000);
        EXPECT_FALSE(camera->autoClipping);
      }
      // yfov 0.7 rad is a half angle of 0.35 rad.
      EXPECT_EQ(persp.projection, 0);
      EXPECT_NEAR(persp.viewAngle, 0.35 * 180 / ORXPi, 1e-12);
      EXPECT_DOUBLE_EQ(persp.zoom, 1);
      // ymag 1 m: the shown half height at the target, distance × tan 30° / zoom, is 1000 mm.
      EXPECT_EQ(ortho.projection, 1);
      EXPECT_DOUBLE_EQ(ortho.viewAngle, 30);
      EXPECT_NEAR(ortho.zoom, c.orthoDistance * std::tan(Deg(30)) / 1000, 1e-12);
    }
}

// A file of our own, written in the test, with the glTF text given.
std::string Gltf(const std::string& nodes, const std::string& cameras) {
  return R"({"asset": {"version": "2.0"}, "nodes": )" + nodes + R"(, "cameras": )" + cameras + "}";
}

TEST_F(OrxcamTest, ImportTakesTheLensFromTheExtrasAndMakesNamesUnique) {
  const std::string file = Write("lens.gltf", Gltf(R"([{"camera": 0},
               {"name": "Taken", "camera": 1,
                "matrix": [2, 0, 0, 0, 0, 1, 0.5, 0, 0, 0, 3, 0, 0, 0, -2, 1]}])",
                                                   R"([{"type": "perspective",
                "perspective": {"yfov": 1.0, "znear": 0.05},
                "extras": {"focalLength": 50, "filmHeight": 36, "targetDistance": 2.5,
                           "zoom": 3, "autoClipping": true, "comment": "kept by another tool"}},
               {"type": "orthographic",
                "orthographic": {"xmag": 2, "ymag": 0.5, "znear": 0, "zfar": 10},
                "extras": {"focalLength": 35}}])"));
  orxcam::SceneDesc scene;
  scene.cameras.push_back({});
  scene.cameras.back().name = "Taken";
  const std::vector<orxcam::CameraDesc> cameras = orxcam::ReadGltfCameras(file, scene);
  ASSERT_EQ(cameras.size(), 2u);
  const orxcam::CameraDesc& a = cameras[0];
  EXPECT_EQ(a.name, "camera0"); // an unnamed node: its index
  ExpectNear(a.origin, {0, 0, 0}, 0, "eye");
  ExpectNear(a.target, {0, 2500, 0}, 1e-9, "target");                  // glTF -Z is our +Y
  EXPECT_NEAR(a.viewAngle, std::atan(18.0 / 50) * 180 / ORXPi, 1e-12); // not yfov
  EXPECT_DOUBLE_EQ(a.zoom, 3);
  EXPECT_TRUE(a.autoClipping);
  EXPECT_DOUBLE_EQ(a.nearPlane, 50);
  EXPECT_EQ(a.farPlane, std::numeric_limits<double>::infinity()); // no zfar

  const orxcam::CameraDesc& b = cameras[1];
  EXPECT_EQ(b.name, "Taken-2");
  ExpectNear(b.origin, {0, 2000, 0}, 1e-9, "eye");
  // Scaled and sheared: the sight stays glTF's -Z, our +Y; up, glTF's (0, 1, 0.5), is our
  // (0, -0.5, 1) made perpendicular to it.
  ExpectNear(b.target, {0, 3000, 0}, 1e-9, "target");
  ExpectNear(b.up, {0, 0, 1}, 1e-12, "up");
  // A 24 mm film by default; the target 1 m ahead (no product), where ymag 0.5 m is shown.
  EXPECT_NEAR(b.viewAngle, std::atan(12.0 / 35) * 180 / ORXPi, 1e-12);
  EXPECT_NEAR(b.zoom, 1000 * (12.0 / 35) / 500, 1e-12);
  EXPECT_DOUBLE_EQ(b.nearPlane, 0);
  EXPECT_DOUBLE_EQ(b.farPlane, 10000);
}

// Cameras as the scene gives them: up made perpendicular to the sight.
std::vector<orxcam::CameraDesc> AsPlaced(std::vector<orxcam::CameraDesc> cameras) {
  for (orxcam::CameraDesc& c : cameras) {
    const ORXMathDirection sight = (c.target - c.origin).Normalized();
    c.up = (c.up - sight * c.up.Dot(sight)).Normalized();
  }
  return cameras;
}

// The cameras an import gave against those expected, within the rounding of the way there.
void ExpectSameCameras(const std::vector<orxcam::CameraDesc>& got,
                       const std::vector<orxcam::CameraDesc>& expected) {
  ASSERT_EQ(got.size(), expected.size());
  const auto relative = [](double a, double b) { return std::abs(a - b) / std::abs(b); };
  for (std::size_t i = 0; i < got.size(); ++i) {
    const orxcam::CameraDesc &g = got[i], &e = expected[i];
    SCOPED_TRACE(e.name);
    EXPECT_EQ(g.name, e.name);
    ExpectNear(g.origin, e.origin, 1e-6 * e.origin.Norm(), "origin");
    ExpectNear(g.target, e.target, 1e-6 * std::max(e.target.Norm(), e.origin.Norm()) + 1e-9,
               "target");
    ExpectNear(g.up, e.up, 1e-6, "up");
    EXPECT_EQ(g.projection, e.projection);
    EXPECT_LE(relative(g.viewAngle, e.viewAngle), 1e-6) << g.viewAngle << " " << e.viewAngle;
    EXPECT_LE(relative(g.zoom, e.zoom), 1e-6) << g.zoom << " " << e.zoom;
    EXPECT_LE(relative(g.nearPlane, e.nearPlane), 1e-6);
    EXPECT_LE(relative(g.farPlane, e.farPlane), 1e-6);
    EXPECT_EQ(g.autoClipping, e.autoClipping);
  }
}

const char* const kRoundTripScene = R"({
  "viewer": {"width": 640, "height": 480},
  "boxes": [{"min": [-300, -300, 0], "max": [300, 300, 600]}],
  "cameras": [
    {"name": "Wide", "origin": [-2000, -2000, 1000], "target": [0, 0, 300], "up": [0.3, 0.1, 1],
     "viewAngle": 35, "zoom": 2.5},
    {"name": "Flat", "origin": [2000, -1500, 800], "target": [0, 0, 300],
     "projection": "parallel", "viewAngle": 12, "zoom": 0.4},
    {"name": "Down", "origin": [10, 20, 5000], "target": [10, 20, 0], "up": [0, 1, 0],
     "projection": "parallel"},
    {"name": "Placed", "origin": [1234.5, 2500, 1500], "target": [-100, 50, 200], "mode": 1,
     "viewAngle": 5},
    {"name": "Upside down", "origin": [0, 3000, 300], "target": [0, 0, 300], "up": [0, 0, -1],
     "viewAngle": 60}
  ]
})";

TEST_F(OrxcamTest, ExportThenImportGivesBackEveryCamera) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", kRoundTripScene);
  args.importGltf = {kFixture + ".glb"};
  args.exportGltf = PathOf("cameras.gltf");
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_NE(out.find("orxcam: imported 2 cameras from " + args.importGltf[0] +
                     ": Persp (perspective), Ortho (parallel)\n"),
            std::string::npos)
      << out;

  const orxcam::SceneDesc scene = orxcam::ParseSceneText(kRoundTripScene);
  std::vector<orxcam::CameraDesc> expected = AsPlaced(scene.cameras);
  for (const orxcam::CameraDesc& c : orxcam::ReadGltfCameras(args.importGltf[0], scene))
    expected.push_back(c);
  ExpectSameCameras(orxcam::ReadGltfCameras(args.exportGltf, orxcam::SceneDesc{}), expected);
}

// At the edges of what a scene file accepts, the export writes what the import reads back: a
// camera 1.4e9 mm from its target (its target distance was refused above 1e6 m), a parallel one
// showing more than 1e6 m (its ymag was), the narrowest and widest angles, the smallest and
// largest zooms, the nearest target.
TEST_F(OrxcamTest, CamerasAtTheLimitsSurviveExportAndImport) {
  const std::string text = R"({
  "viewer": {"width": 64, "height": 48},
  "cameras": [
    {"name": "Far", "origin": [9e8, -9e8, 5e8], "target": [0, 0, 0]},
    {"name": "Far parallel", "origin": [1e9, 1e9, 0], "target": [-1e9, 0, 0],
     "projection": "parallel"},
    {"name": "Narrow", "origin": [0, -1000, 0], "target": [0, 0, 0], "viewAngle": 0.0010000001},
    {"name": "Wide", "origin": [0, -1000, 0], "target": [0, 0, 0], "viewAngle": 89.9999999},
    {"name": "Zoomed", "origin": [0, -1000, 0], "target": [0, 0, 0], "projection": "parallel",
     "zoom": 999999999},
    {"name": "Unzoomed", "origin": [0, -1000, 0], "target": [0, 0, 0], "projection": "parallel",
     "zoom": 1.0000001e-9},
    {"name": "Zoomed lens", "origin": [0, -1000, 0], "target": [0, 0, 0], "zoom": 999999999},
    {"name": "Near", "origin": [1, 2, 3], "target": [1.0010001, 2, 3]}
  ]
})";
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", text);
  args.exportGltf = PathOf("cameras.gltf");
  ASSERT_EQ(Run(args), 0) << err;
  ExpectSameCameras(orxcam::ReadGltfCameras(args.exportGltf, orxcam::SceneDesc{}),
                    AsPlaced(orxcam::ParseSceneText(text).cameras));
}

TEST_F(OrxcamTest, ExportWritesCamerasOtherToolsLookThrough) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", kRoundTripScene);
  args.exportGltf = PathOf("cameras.gltf");
  ASSERT_EQ(Run(args), 0) << err;
  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  ASSERT_TRUE(loader.LoadASCIIFromFile(&model, &error, &warning, args.exportGltf)) << error;
  // The symbols' root first, then one unscaled node per camera beside it.
  const std::vector<int>& roots = model.scenes.at(0).nodes;
  ASSERT_EQ(roots.size(), 6u);
  EXPECT_EQ(model.nodes[roots[0]].camera, -1);
  std::map<std::string, const tinygltf::Camera*> cameras;
  for (std::size_t i = 1; i < roots.size(); ++i) {
    const tinygltf::Node& node = model.nodes[roots[i]];
    ASSERT_GE(node.camera, 0) << node.name;
    EXPECT_TRUE(node.scale.empty() && node.matrix.empty()) << node.name;
    cameras[node.name] = &model.cameras[node.camera];
  }
  const double aspect = 640.0 / 480;
  const tinygltf::Camera& wide = *cameras.at("Wide");
  EXPECT_EQ(wide.type, "perspective");
  EXPECT_NEAR(wide.perspective.yfov, 2 * Deg(35), 1e-12);
  EXPECT_NEAR(wide.perspective.aspectRatio, aspect, 1e-12);
  EXPECT_DOUBLE_EQ(wide.perspective.znear, 0.001); // the host's 1 mm and 100 m
  EXPECT_DOUBLE_EQ(wide.perspective.zfar, 100);
  // The lens on the module's 24 mm film: 12 mm / tan(half angle).
  EXPECT_NEAR(wide.extras.Get("focalLength").GetNumberAsDouble(), 12 / std::tan(Deg(35)), 1e-9);
  EXPECT_EQ(wide.extras.Get("filmHeight").GetNumberAsDouble(), 24);

  // Flat shows distance × tan 12° / 0.4 of half height, in metres, and that times the aspect.
  const double distance = ORXMathPoint{2000, -1500, 800}.DistanceTo({0, 0, 300});
  const tinygltf::Camera& flat = *cameras.at("Flat");
  EXPECT_EQ(flat.type, "orthographic");
  EXPECT_NEAR(flat.orthographic.ymag, distance * std::tan(Deg(12)) / 0.4 / 1000, 1e-12);
  EXPECT_NEAR(flat.orthographic.xmag, flat.orthographic.ymag * aspect, 1e-12);
  EXPECT_NEAR(flat.extras.Get("targetDistance").GetNumberAsDouble(), distance / 1000, 1e-12);

  // Down looks along glTF's -Y (our -Z), its top towards glTF's -Z (our +Y).
  for (std::size_t i = 1; i < roots.size(); ++i) {
    const tinygltf::Node& node = model.nodes[roots[i]];
    if (node.name != "Down") continue;
    const std::vector<double>& q = node.rotation;
    const ORXMathTransformation r = ORXMathTransformation::Rotation(
        {}, {q[0], q[1], q[2]}, 2 * std::atan2(std::hypot(q[0], q[1], q[2]), q[3]));
    ExpectNear(r.Rotate({0, 0, -1}), {0, -1, 0}, 1e-12, "sight");
    ExpectNear(r.Rotate({0, 1, 0}), {0, 0, -1}, 1e-12, "up");
    EXPECT_EQ(node.translation, (std::vector<double>{0.01, 5, -0.02}));
  }
}

TEST_F(OrxcamTest, ImportedCamerasJoinTheSceneAndItsPicture) {
  Write("cams.glb", ReadText(kFixture + ".glb"));
  struct Case {
    const char* name;
    std::string scene;
    std::vector<std::string> imports;
    std::string shownAs; // the scene's name in pictures and dumps
  };
  const Case cases[] = {
      {"command line",
       "",
       {kFixture + ".gltf"},
       "default scene with the cameras of "
       "orxcam-two-cameras.gltf"},
      {"scene file, beside it",
       Write("scene.json", TwoCameraScene(R"(, "importGltf": "cams.glb")")),
       {},
       PathOf("scene.json") + " with the cameras of cams.glb"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    args.dumpReps = PathOf("reps.json");
    if (!c.scene.empty()) args.scene = c.scene;
    args.importGltf = c.imports;
    ASSERT_EQ(Run(args), 0) << err;
    EXPECT_NE(out.find(": Persp (perspective), Ortho (parallel)\n"), std::string::npos) << out;
    EXPECT_EQ(ReadJson(args.dumpReps)["scene"], c.shownAs);
    EXPECT_NE(out.find("orxcam: scene " + c.shownAs + ": "), std::string::npos) << out;
    // The imported cameras' pyramids stand at their eyes, after the scene's own cameras.
    const nlohmann::json symbols = ReadJson(args.dumpReps)["reps"][0]["children"];
    ASSERT_GE(symbols.size(), 4u);
    const nlohmann::json& persp = symbols[symbols.size() - 2];
    const nlohmann::json& ortho = symbols[symbols.size() - 1];
    EXPECT_EQ(persp["camera"], "Persp");
    EXPECT_EQ(ortho["camera"], "Ortho");
    EXPECT_EQ(persp["children"][0]["anchor"], (nlohmann::json{3000, 400, 1200}));
    EXPECT_EQ(ortho["children"][0]["anchor"], (nlohmann::json{800, -2600, 2000}));
  }
  // Two files: both named.
  orxcam::Args args = ArgsHere();
  args.dumpReps = PathOf("reps.json");
  args.importGltf = {kFixture + ".gltf", PathOf("cams.glb")};
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(ReadJson(args.dumpReps)["scene"],
            "default scene with the cameras of orxcam-two-cameras.gltf and cams.glb");
}

// The fixture's binary form with another version in its header.
std::string GlbOfVersion(unsigned char version) {
  std::string bytes = ReadText(kFixture + ".glb");
  bytes[4] = static_cast<char>(version);
  return bytes;
}

// A glTF of one camera whose extras nest arrays that deep.
std::string DeepExtras(std::size_t levels) {
  return Gltf(R"([{"camera": 0}])", R"([{"type": "perspective",
    "perspective": {"yfov": 0.7, "znear": 0.01}, "extras": )" +
                                        std::string(levels, '[') + std::string(levels, ']') + "}]");
}

// "/cameras/0/extras" and the array levels under it up to the nesting limit.
std::string DeepExtrasPointer() {
  std::string pointer = "/cameras/0/extras";
  for (int i = 3; i < orxcam::kMaxGltfNesting; ++i)
    pointer += "/0";
  return pointer;
}

// Bad files: a change to the fixture (a JSON patch) or a text of their own.
struct BadGltf {
  const char* name;
  const char* patch; // applied to the fixture's JSON; null: `text` is the file (none if empty)
  std::string text;
  std::string message; // what follows "orxcam: <file>: "
};

const BadGltf kBadGltfs[] = {
    {"MissingFile", nullptr, "", "cannot read the glTF file: No such file or directory"},
    {"NotJson", nullptr, "\x89PNG\r\n\x1a\n binary",
     "is not a glTF file: a .gltf file is JSON text and a .glb file starts with \"glTF\", and "
     "this one is neither (not valid JSON at line 1, column 1)"},
    {"BrokenJson", nullptr, "{\n  \"asset\": {\"version\": \"2.0\"},\n  \"nodes\": [\n}",
     "is not a glTF file: a .gltf file is JSON text and a .glb file starts with \"glTF\", and "
     "this one is neither (not valid JSON at line 4, column 1)"},
    {"SceneFileNotGltf", nullptr, R"({"cameras": []})",
     "is JSON but not glTF: it has no \"asset\" object (a glTF 2.0 file has one, with "
     "\"version\": \"2.0\")"},
    {"NotGlb", nullptr, "glTF but no binary glTF header", "not a binary glTF 2.0 file: "},
    {"GltfOne", R"([{"op": "replace", "path": "/asset/version", "value": "1.0"}])", "",
     "/asset/version: must be 2.x (glTF 2.0), got \"1.0\""},
    {"MissingBuffer", R"([{"op": "replace", "path": "/buffers/0/uri", "value": "marker.bin"}])", "",
     "/buffers/0: cannot load the buffer: File not found : marker.bin"},
    {"MissingYfov", R"([{"op": "remove", "path": "/cameras/0/perspective/yfov"}])", "",
     "/cameras/0: 'yfov' property is missing"},
    {"YfovZero", R"([{"op": "replace", "path": "/cameras/0/perspective/yfov", "value": 0}])", "",
     "/cameras/0/perspective/yfov: must be between 0 and pi (3.14159) radians (the full vertical "
     "angle), got 0"},
    {"YfovPi",
     R"([{"op": "replace", "path": "/cameras/0/perspective/yfov", "value": 3.141592653589793}])",
     "", "/cameras/0/perspective/yfov: must be between 0 and pi (3.14159) radians"},
    {"ZfarBelowZnear",
     R"([{"op": "replace", "path": "/cameras/0/perspective/zfar", "value": 0.001}])", "",
     "/cameras/0/perspective/zfar: must be above znear (0.01) and at most 1e6 metres, got 0.001"},
    {"YmagZero", R"([{"op": "replace", "path": "/cameras/1/orthographic/ymag", "value": 0}])", "",
     "/cameras/1/orthographic/ymag: must be above 0 metres (half the shown height), got 0"},
    {"YmagNegative", R"([{"op": "replace", "path": "/cameras/1/orthographic/ymag", "value": -1}])",
     "", "/cameras/1/orthographic/ymag: must be above 0 metres (half the shown height), got -1"},
    {"YmagTiny", R"([{"op": "replace", "path": "/cameras/1/orthographic/ymag", "value": 1e-300}])",
     "", "/cameras/1/orthographic/ymag: gives a zoom of "},
    {"FocalLengthNotANumber",
     R"([{"op": "add", "path": "/cameras/0/extras", "value": {"focalLength": "long"}}])", "",
     "/cameras/0/extras/focalLength: must be a number of millimetres above 0"},
    // What a scene file's camera must be, an imported one must be too.
    {"TargetOnTheEye",
     R"([{"op": "add", "path": "/cameras/0/extras", "value": {"targetDistance": 1e-300}}])", "",
     "/cameras/0/extras/targetDistance: must be at least 1e-06 metres (the target 0.001 mm from "
     "the eye), got 1e-300"},
    {"TargetOnTheEyeDenormal",
     R"([{"op": "add", "path": "/cameras/0/extras", "value": {"targetDistance": 5e-324}}])", "",
     "/cameras/0/extras/targetDistance: must be at least 1e-06 metres"},
    {"ViewAngleBelowTheScenes",
     R"([{"op": "replace", "path": "/cameras/0/perspective/yfov", "value": 1e-10}])", "",
     "/cameras/0/perspective/yfov: gives a half view angle of 2.8647889756541163e-09 degrees, "
     "which must lie between 0.001 and 90"},
    {"ZoomAboveTheScenes",
     R"([{"op": "add", "path": "/cameras/0/extras", "value": {"zoom": 1e300}}])", "",
     "/cameras/0/extras/zoom: must lie between 1e-09 and 1e+09, got 1e+300"},
    {"SingularMatrix",
     R"([{"op": "replace", "path": "/nodes/2/matrix", "value": [1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]}])",
     "",
     "/nodes/2/matrix: is singular (its 3x3 part has no inverse), so its camera would have no "
     "direction"},
    {"ProjectiveMatrix", R"([{"op": "replace", "path": "/nodes/2/matrix/3", "value": 0.5}])", "",
     "/nodes/2/matrix: must be an affine transform (a last row of 0, 0, 0, 1), got [0, 0, 1, "
     "0.5, "},
    {"ShortMatrix",
     R"([{"op": "replace", "path": "/nodes/2/matrix", "value": [1, 0, 0, 0, 1, 0, 0, 0, 1]}])", "",
     "/nodes/2/matrix: must hold 16 numbers, got 9"},
    {"ParentScaledToNothing", R"([{"op": "add", "path": "/nodes/0/scale", "value": [1, 0, 1]}])",
     "", "/nodes/0/scale: scales the camera of /nodes/1 to nothing, got [1, 0, 1]"},
    {"CameraNodeScaledToNothing",
     R"([{"op": "add", "path": "/nodes/1/scale", "value": [0, 0, 0]}])", "",
     "/nodes/1/scale: scales its camera to nothing, got [0, 0, 0]"},
    {"ScalesUnderflowTogether",
     R"([{"op": "add", "path": "/nodes/0/scale", "value": [1e-200, 1e-200, 1e-200]},
         {"op": "add", "path": "/nodes/1/scale", "value": [1e-200, 1e-200, 1e-200]}])",
     "",
     "/nodes/1: the camera is scaled to nothing by its node's and its parents' transforms "
     "together"},
    {"WorldNotFinite",
     R"([{"op": "add", "path": "/nodes/0/scale", "value": [1e200, 1e200, 1e200]},
         {"op": "replace", "path": "/nodes/1/translation", "value": [1e200, 0, 0]}])",
     "",
     "/nodes/1: the camera's world transform is not finite (its nodes' translations and scales "
     "together overflow)"},
    {"EyeTooFar", R"([{"op": "replace", "path": "/nodes/1/translation", "value": [0, 2e6, 0]}])",
     "", "/nodes/1: puts the camera's eye beyond 1e6 metres (1e9 mm) from the origin"},
    {"ZeroQuaternion", R"([{"op": "replace", "path": "/nodes/0/rotation", "value": [0, 0, 0, 0]}])",
     "", "/nodes/0/rotation: must be a unit quaternion [x, y, z, w], got [0, 0, 0, 0]"},
    {"NoSuchCamera", R"([{"op": "replace", "path": "/nodes/2/camera", "value": 5}])", "",
     "/nodes/2/camera: must be the index of one of the file's 2 cameras, got 5"},
    {"NoSuchChild", R"([{"op": "replace", "path": "/nodes/0/children/1", "value": 9}])", "",
     "/nodes/0/children/1: must be the index of one of the file's 4 nodes, got 9"},
    {"TwoParents", R"([{"op": "add", "path": "/nodes/3/children", "value": [1]}])", "",
     "/nodes/3/children/0: node 1 is already a child of /nodes/0 (a node has one parent)"},
    {"Cycle", R"([{"op": "add", "path": "/nodes/1/children", "value": [0]}])", "",
     "/nodes/1: its parents form a cycle (each is a child of the next)"},
    // Refused before tinygltf, which recurses, parses it (20,000 levels overflowed the stack).
    {"DeepExtras", nullptr, DeepExtras(20000),
     DeepExtrasPointer() + ": nests arrays and objects deeper than 64 levels, the most a glTF "
                           "file may"},
    // A directory as a buffer: an allocation of exabytes, and a message naming neither.
    {"BufferIsADirectory", R"([{"op": "replace", "path": "/buffers/0/uri", "value": "."}])", "",
     "/buffers/0: cannot load the buffer: File read error : "},
    {"BufferIsAnEncodedDirectory",
     R"([{"op": "replace", "path": "/buffers/0/uri", "value": "%2e"}])", "",
     "/buffers/0: cannot load the buffer: File read error : "},
    // Indices tinygltf drops or wraps: the camera "0" or 1e10 imported nothing.
    {"CameraIndexHuge", R"([{"op": "replace", "path": "/nodes/2/camera", "value": 1e10}])", "",
     "/nodes/2/camera: must be the index of one of the file's 2 cameras, got 10000000000.0"},
    {"CameraIndexAString", R"([{"op": "replace", "path": "/nodes/2/camera", "value": "0"}])", "",
     "/nodes/2/camera: must be the index of one of the file's 2 cameras, got \"0\""},
    {"ChildIndexPastAnInt",
     R"([{"op": "replace", "path": "/nodes/0/children/1", "value": 4294967296}])", "",
     "/nodes/0/children/1: must be the index of one of the file's 4 nodes, got 4294967296"},
    {"GlbVersionOne", nullptr, GlbOfVersion(1),
     "not a binary glTF 2.0 file: its header gives version 1, not 2"},
    {"GlbVersion99", nullptr, GlbOfVersion(99),
     "not a binary glTF 2.0 file: its header gives version 99, not 2"},
};

TEST_F(OrxcamTest, BadGltfGetsOneLineNamingFileAndPlace) {
  const nlohmann::json fixture = nlohmann::json::parse(ReadText(kFixture + ".gltf"));
  for (const BadGltf& row : kBadGltfs) {
    SCOPED_TRACE(row.name);
    const std::string content =
        row.patch ? fixture.patch(nlohmann::json::parse(row.patch)).dump() : row.text;
    orxcam::Args args = ArgsHere();
    const std::string file = std::string(row.name) + ".gltf";
    args.importGltf = {content.empty() ? PathOf(file) : Write(file, content)};
    std::filesystem::remove(args.output);
    EXPECT_EQ(Run(args), 1);
    const std::string expected = "orxcam: " + args.importGltf[0] + ": " + row.message;
    EXPECT_EQ(err.substr(0, expected.size()), expected) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "one line: " << err;
    EXPECT_FALSE(std::filesystem::exists(args.output));
  }
}

// The glTF and the buffers it names are read only when they are regular files, without blocking
// (a FIFO held the run for ever); images are not read at all, since the cameras need none.
TEST_F(OrxcamTest, GltfSideFilesThatAreNoRegularFilesAreRefusedAndImagesNotRead) {
  const std::string fifo = PathOf("a-fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const nlohmann::json fixture = nlohmann::json::parse(ReadText(kFixture + ".gltf"));
  const auto patched = [&fixture](const char* patch) {
    return fixture.patch(nlohmann::json::parse(patch)).dump();
  };
  const struct {
    const char* name;
    std::string file;    // the glTF imported
    std::string message; // empty: the import goes
  } cases[] = {
      {"the glTF a FIFO", fifo,
       "cannot read the glTF file: not a regular file (a device, a pipe or a socket)"},
      {"a buffer a FIFO",
       Write("buffer-fifo.gltf",
             patched(R"([{"op": "replace", "path": "/buffers/0/uri", "value": "a-fifo"}])")),
       "/buffers/0: cannot load the buffer: File read error : " + fifo +
           " : not a regular file (a device, a pipe or a socket)"},
      {"an image a FIFO", Write("image-fifo.gltf", patched(R"([{"op": "add", "path": "/images",
                                             "value": [{"uri": "a-fifo"}]}])")),
       ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    args.importGltf = {c.file};
    if (c.message.empty()) {
      EXPECT_EQ(Run(args), 0) << err;
      continue;
    }
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(err.rfind("orxcam: " + c.file + ": " + c.message, 0), 0u) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  }
}

// A rotation is made a unit quaternion without overflow: [1e308, 1e308, 0, 0] became the identity.
TEST_F(OrxcamTest, HugeQuaternionTurnsAsItsUnitForm) {
  const auto sight = [this](const char* rotation) {
    const std::string file =
        Write("q.gltf", Gltf(std::string(R"([{"camera": 0, "rotation": )") + rotation + "}]",
                             R"([{"type": "perspective",
        "perspective": {"yfov": 0.7, "znear": 0.01}}])"));
    const std::vector<orxcam::CameraDesc> cameras =
        orxcam::ReadGltfCameras(file, orxcam::SceneDesc{});
    return cameras.at(0).target - cameras.at(0).origin;
  };
  const ORXMathVector unit = sight("[0.7071067811865476, 0.7071067811865476, 0, 0]");
  ExpectNear(sight("[1e308, 1e308, 0, 0]"), unit, 1e-9, "huge");
  ExpectNear(sight("[1e-300, 1e-300, 0, 0]"), unit, 1e-9, "tiny");
  ExpectNear(unit, {0, -1000, 0}, 1e-9, "a half turn about glTF's (1, 1, 0)");
}

TEST_F(OrxcamTest, FilesTheRunReadsAreNeverWritten) {
  const std::string gltf = ReadText(kFixture + ".gltf");
  const std::string sceneText = WithSession(R"([{"step": "export", "output": "cams.gltf"}])");
  const std::string imported = PathOf("cams.gltf"), scene = PathOf("scene.json");
  struct Case {
    const char* name;
    std::string orxcam::Args::*option; // null: the session's export step alone
    std::string path;
    std::string message; // after "orxcam: "
  };
  const Case cases[] = {
      {"--export over the glTF", &orxcam::Args::exportGltf, imported,
       "--export: " + imported + " is a file this run reads"},
      {"--output over the glTF", &orxcam::Args::output, imported,
       "--output: " + imported + " is a file this run reads"},
      {"--dump-reps over the scene", &orxcam::Args::dumpReps, scene,
       "--dump-reps: " + scene + " is a file this run reads"},
      {"the export step over the glTF", nullptr, "",
       scene + ": session[0].output: " + imported + " is a file this run reads"},
      // The files the glTF names: its buffer, read, and an image, not read but the file's.
      {"--output over the glTF's buffer", &orxcam::Args::output, PathOf("side.bin"),
       "--output: " + PathOf("side.bin") + " is a file this run reads"},
      {"--dump-reps over the glTF's image", &orxcam::Args::dumpReps, PathOf("texture.png"),
       "--dump-reps: " + PathOf("texture.png") + " is a file this run reads"},
  };
  // The fixture's buffer as a file beside it, and an image.
  const std::string side = nlohmann::json::parse(gltf)
                               .patch(nlohmann::json::parse(R"([
      {"op": "replace", "path": "/buffers/0/uri", "value": "side.bin"},
      {"op": "add", "path": "/images", "value": [{"uri": "texture.png"}]}])"))
                               .dump();
  const std::string buffer("\0\0\0\0\0\0\0\0\0\0\0\0\xcd\xcc\xcc\x3d\0\0\0\0\0\0\0\0\0\0\0\0"
                           "\xcd\xcc\xcc\x3d\0\0\0\0",
                           36);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool sideFiles = std::string(c.name).find("glTF's") != std::string::npos;
    Write("cams.gltf", sideFiles ? side : gltf);
    Write("side.bin", buffer);
    Write("texture.png", "not read");
    Write("scene.json", sceneText);
    orxcam::Args args = ArgsHere();
    args.scene = scene;
    args.importGltf = {imported};
    if (c.option) args.*c.option = c.path;
    EXPECT_EQ(Run(args), 1);
    EXPECT_EQ(err.rfind("orxcam: " + c.message, 0), 0u) << err;
    EXPECT_EQ(ReadText(imported), sideFiles ? side : gltf);
    EXPECT_EQ(ReadText(scene), sceneText);
    EXPECT_EQ(ReadText(PathOf("side.bin")), buffer);
    EXPECT_EQ(ReadText(PathOf("texture.png")), "not read");
  }
}

} // namespace
