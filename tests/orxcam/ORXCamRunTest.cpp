// Good runs: the files orxcam writes, what they hold, the default scene and its session, and the
// command line.
#include "ORXCamToolTest.h"

#include "ORXMath/ORXMath.h"

#include <CLI/CLI.hpp>

#include <cairo.h>
#include <nlohmann/json.hpp>
#include <tiny_gltf.h>

#include <cmath>
#include <fstream>
#include <map>

namespace {

// Width and height of a PNG, or (0, 0) when it cannot be read.
std::pair<int, int> PngSize(const std::string& path) {
  // Cairo returns a surface in an error state, not a null pointer, when the file is missing or is
  // no PNG. So the status is what to test, and the surface can be destroyed in both cases.
  cairo_surface_t* pSurface = cairo_image_surface_create_from_png(path.c_str());
  std::pair<int, int> size{0, 0};
  if (cairo_surface_status(pSurface) == CAIRO_STATUS_SUCCESS)
    size = {cairo_image_surface_get_width(pSurface), cairo_image_surface_get_height(pSurface)};
  cairo_surface_destroy(pSurface);
  return size;
}

// The symbol of the i-th camera shown, counted among the container's children and not among the
// scene's cameras. The const operator[] does not check its index or key, so tests assert the
// number of children first. The result refers into dump, which has to outlive it.
const nlohmann::json& Symbol(const nlohmann::json& dump, std::size_t i) {
  return dump["reps"][0]["children"][i];
}

// The straight distance between two points given as arrays of three numbers.
double Distance(const nlohmann::json& a, const nlohmann::json& b) {
  double s = 0;
  for (std::size_t i = 0; i < 3; ++i)
    s += (a[i].get<double>() - b[i].get<double>()) * (a[i].get<double>() - b[i].get<double>());
  return std::sqrt(s);
}

TEST_F(OrxcamTest, SceneFileRoundTrip) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", TwoCameraScene());
  // Both extra outputs are asked for in one run, so the dump and the glTF describe the same
  // symbols.
  args.dumpReps = PathOf("reps.json");
  args.exportGltf = PathOf("cameras.gltf");
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  EXPECT_NE(out.find("wrote the picture of the main viewer to " + args.output), std::string::npos)
      << out;

  EXPECT_EQ(PngSize(args.output), std::make_pair(640, 480));

  // The dump: the container's bag holding the full symbol of Cam1 and the pyramid of Cam2.
  const nlohmann::json dump = ReadJson(args.dumpReps);
  // The numbers add up from the tree checked below: five bags are the container, the two symbols,
  // and Cam1's bags of lines and rays; 17 lines are 13 in the first of these and 4 rays; the
  // custom rep holds Cam2's pyramid.
  EXPECT_EQ(dump["counts"], (nlohmann::json{{"ORX3DBagRep", 5},
                                            {"ORX3DCustomRep", 1},
                                            {"ORX3DFixedSizeNodeGroupRep", 1},
                                            {"ORX3DLineRep", 17},
                                            {"ORX3DPointRep", 1}}));
  ASSERT_EQ(dump["reps"].size(), 1u);
  ASSERT_EQ(dump["reps"][0]["children"].size(), 2u);
  const nlohmann::json& full = Symbol(dump, 0);
  EXPECT_EQ(full["camera"], "Cam1");
  ASSERT_EQ(full["children"].size(), 3u); // eye, lines, rays
  EXPECT_EQ(full["children"][0]["kind"], "ORX3DPointRep");
  EXPECT_EQ(full["children"][0]["points"][0], (nlohmann::json{-2000, -2000, 1000}));
  EXPECT_EQ(full["children"][1]["children"].size(), 13u); // 4 frame lines, 9 bracket lines
  EXPECT_EQ(full["children"][2]["children"].size(), 4u);  // rays
  // The frame at the target, tan(view angle) × distance high, as wide as the 640×480 viewer.
  const nlohmann::json& lines = full["children"][1]["children"];
  const double halfHeight = Distance(lines[0]["points"][0], lines[0]["points"][1]) / 2;
  const double halfWidth = Distance(lines[1]["points"][0], lines[1]["points"][1]) / 2;
  // From the eye (-2000, -2000, 1000) to the target (0, 0, 300) it is about 2913.8, so at 15° the
  // half height is about 780.7 and the half width, 4/3 of it, about 1041.
  const double distance = std::sqrt(2000.0 * 2000 + 2000.0 * 2000 + 700.0 * 700);
  EXPECT_NEAR(halfHeight, std::tan(15 * ORXDegreeToRadian) * distance, 0.01);
  EXPECT_NEAR(halfWidth / halfHeight, 640.0 / 480.0, 1e-4);

  const nlohmann::json& simple = Symbol(dump, 1);
  EXPECT_EQ(simple["camera"], "Cam2");
  ASSERT_EQ(simple["children"].size(), 1u);
  const nlohmann::json& group = simple["children"][0];
  EXPECT_EQ(group["kind"], "ORX3DFixedSizeNodeGroupRep");
  // The pyramid keeps a constant size on screen about its anchor, which is Cam2's eye.
  EXPECT_EQ(group["anchor"], (nlohmann::json{2000, -1500, 800}));
  const nlohmann::json& primitives = group["children"][0]["primitives"];
  ASSERT_EQ(primitives.size(), 5u); // four edges, the closed base
  EXPECT_EQ(primitives[4]["closed"], true);
  EXPECT_EQ(primitives[4]["attributes"], (nlohmann::json{"0xFD040410", "0x000000FF"}));

  // The glTF: a node per camera symbol and the product, lines only but Cam1's eye.
  tinygltf::Model model;
  tinygltf::TinyGLTF loader;
  std::string error, warning;
  ASSERT_TRUE(loader.LoadASCIIFromFile(&model, &error, &warning, args.exportGltf)) << error;
  // Vertices are summed per node name and primitive mode, so the check does not depend on how the
  // exporter splits a mesh into primitives.
  std::map<std::string, std::map<int, std::size_t>> vertices; // node -> mode -> count
  for (const tinygltf::Node& node : model.nodes)
    if (node.mesh >= 0)
      for (const tinygltf::Primitive& p : model.meshes[node.mesh].primitives)
        vertices[node.name][p.mode] += model.accessors[p.attributes.at("POSITION")].count;
  // Two vertices a segment: the box's 12 edges give 24, Cam1's 17 lines give 34, and Cam2's
  // pyramid, four edges and a base of four sides, gives 16.
  EXPECT_EQ(vertices, (std::map<std::string, std::map<int, std::size_t>>{
                          {"Product", {{TINYGLTF_MODE_LINE, 24}}},
                          {"Cam1 symbol", {{TINYGLTF_MODE_LINE, 34}, {TINYGLTF_MODE_POINTS, 1}}},
                          {"Cam2 symbol", {{TINYGLTF_MODE_LINE, 16}}}}));
  ASSERT_EQ(model.scenes.size(), 1u);
  const tinygltf::Node& root = model.nodes[model.scenes[0].nodes.at(0)];
  // glTF lengths are in metres, so the root scales the scene's millimetres down and the nodes
  // below it can keep their numbers.
  EXPECT_EQ(root.scale, (std::vector<double>{0.001, 0.001, 0.001})); // millimetres
  // The product and the two camera symbols.
  EXPECT_EQ(root.children.size(), 3u);
}

TEST_F(OrxcamTest, CameraLookedThroughShowsNothing) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithCam1Active(TwoCameraScene()));
  args.dumpReps = PathOf("reps.json");
  ASSERT_EQ(Run(args), 0) << err;
  const nlohmann::json dump = ReadJson(args.dumpReps);
  // The active Cam1 gives no symbol, so Cam2's moves up to index 0.
  ASSERT_EQ(dump["reps"][0]["children"].size(), 1u);
  EXPECT_EQ(Symbol(dump, 0)["camera"], "Cam2");
  // A kind that does not occur has no entry in counts, so the key is looked for instead of a zero.
  // Cam2 is not selected and its pyramid uses no line reps.
  EXPECT_EQ(dump["counts"].count("ORX3DLineRep"), 0u);
}

// Two cameras with the same eye: each symbol is named by its own camera, in the dump, the glTF
// and the summary, also when the first is active and gives no symbol. The main viewer then looks
// from that eye, where the other's constant-size pyramid has no size: the glTF has no mesh for it.
TEST_F(OrxcamTest, CamerasSharingAnEyeKeepTheirOwnSymbols) {
  // cam1Extra is JSON put in after Cam1's selected property, so it has to start with a comma or be
  // empty. The last field lists the nodes expected to have a mesh, the product aside.
  const struct {
    const char* name;
    const char* cam1Extra;
    std::vector<std::string> symbols;
    const char* summary;
    std::vector<std::string> meshes;
  } cases[] = {
      {"both shown",
       "",
       {"Cam1", "Cam2"},
       "2 camera symbols (Cam1, Cam2); ",
       {"Cam1 symbol", "Cam2 symbol"}},
      {"the first active", ", \"active\": true", {"Cam2"}, "1 camera symbols (Cam2); ", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    std::string scene = TwoCameraScene();
    // 16 is the length of "selected": true with its quotes, and 18 below that of Cam2's origin.
    // They have to follow the scene's text, or the replacement leaves broken JSON.
    scene.replace(scene.find("\"selected\": true"), 16,
                  std::string("\"selected\": true") + c.cam1Extra);
    // Gives Cam2 the eye of Cam1, so a symbol matched to its camera by position would get the
    // wrong name.
    scene.replace(scene.find("[2000, -1500, 800]"), 18, "[-2000, -2000, 1000]");
    args.scene = Write("scene.json", scene);
    args.dumpReps = PathOf("reps.json");
    args.exportGltf = PathOf("cameras.gltf");
    ASSERT_EQ(Run(args), 0) << err;
    EXPECT_NE(out.find(c.summary), std::string::npos) << out;
    const nlohmann::json dump = ReadJson(args.dumpReps);
    // A symbol without a camera name is collected as an empty string, which fails the comparison
    // instead of throwing. The order counts too.
    std::vector<std::string> named;
    for (const nlohmann::json& symbol : dump["reps"][0]["children"])
      named.push_back(symbol.value("camera", ""));
    EXPECT_EQ(named, c.symbols);
    tinygltf::Model model;
    tinygltf::TinyGLTF loader;
    std::string error, warning;
    ASSERT_TRUE(loader.LoadASCIIFromFile(&model, &error, &warning, args.exportGltf)) << error;
    std::vector<std::string> meshes;
    for (const tinygltf::Node& node : model.nodes)
      if (node.mesh >= 0 && node.name != "Product") meshes.push_back(node.name);
    // With Cam1 active this list is empty although the dump still holds Cam2's symbol.
    EXPECT_EQ(meshes, c.meshes);
  }
}

TEST_F(OrxcamTest, DefaultSceneAndSession) {
  orxcam::Args args = ArgsHere();
  args.dumpReps = PathOf("reps.json");
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  // Before the session: Cam1 selected (three children), the others pyramids.
  const nlohmann::json before = ReadJson(args.dumpReps);
  ASSERT_EQ(before["reps"][0]["children"].size(), 3u);
  EXPECT_EQ(Symbol(before, 0)["children"].size(), 3u);
  EXPECT_EQ(Symbol(before, 1)["children"][0]["kind"], "ORX3DFixedSizeNodeGroupRep");
  EXPECT_EQ(Symbol(before, 2)["children"][0]["kind"], "ORX3DFixedSizeNodeGroupRep");

  // The session selects Cam2, renders, selects all, renders and dumps: three full symbols, the
  // parallel Cam2 without rays.
  for (const char* name : {"session-cam2-selected.png", "session-all-selected.png"})
    EXPECT_EQ(PngSize(PathOf(name)), std::make_pair(800, 600)) << name;
  const nlohmann::json after = ReadJson(PathOf("session-all-selected-reps.json"));
  ASSERT_EQ(after["reps"][0]["children"].size(), 3u);
  // A full symbol has one eye point, so three points mean three full symbols, and no pyramid group
  // may be left.
  EXPECT_EQ(after["counts"]["ORX3DPointRep"], 3);
  EXPECT_EQ(after["counts"].count("ORX3DFixedSizeNodeGroupRep"), 0u);
  EXPECT_EQ(Symbol(after, 0)["children"].size(), 3u);
  EXPECT_EQ(Symbol(after, 1)["children"].size(), 2u);
  EXPECT_EQ(Symbol(after, 2)["children"].size(), 3u);
  // Both cameras change state, Cam1 by losing the selection and Cam2 by gaining it; the third
  // stays as it was and is not listed.
  EXPECT_NE(out.find("orxcam: session[0] select: selected Cam2; states changed: Cam1, Cam2\n"),
            std::string::npos)
      << out;
}

TEST_F(OrxcamTest, PrintedDefaultSceneRunsAsASceneFile) {
  orxcam::Args print;
  print.printDefaultScene = true;
  ASSERT_EQ(Run(print), 0);
  // Copied because the next Run overwrites out.
  const std::string text = out;
  orxcam::Args args = ArgsHere();
  args.scene = Write("default.json", text);
  args.dumpReps = PathOf("reps.json");
  ASSERT_EQ(Run(args), 0) << err;
  // One eye point means that one camera is selected, as in the built-in default scene.
  EXPECT_EQ(ReadJson(args.dumpReps)["counts"]["ORX3DPointRep"], 1);
  EXPECT_TRUE(std::filesystem::exists(PathOf("session-all-selected.png")));
}

// What main does with the command line.
int Parse(std::vector<std::string> words, std::string& help, orxcam::Args& args) {
  CLI::App app;
  orxcam::Configure(app, args);
  // The first entry is the program's name, which the parser skips. The others point into words,
  // which lives until the function returns.
  std::vector<const char*> argv{"orxcam"};
  for (const std::string& w : words)
    argv.push_back(w.c_str());
  std::ostringstream o, e;
  try {
    app.parse(static_cast<int>(argv.size()), const_cast<char**>(argv.data()));
  } catch (const CLI::ParseError& error) {
    // CLI11 throws for --help as well as for errors; exit prints the text and gives 0 for help and
    // a positive code for an error. Both streams are joined, so the caller need not know which was
    // used.
    const int code = app.exit(error, o, e);
    help = o.str() + e.str();
    return code;
  }
  return -1; // parsed: main would run
}

TEST_F(OrxcamTest, CommandLine) {
  std::string help;
  orxcam::Args args;
  EXPECT_EQ(Parse({"--help"}, help, args), 0);
  for (const char* option :
       {"--scene", "--output", "--dump-reps", "--export", "--import-gltf", "--module",
        "--no-labels", "--quiet", "--print-default-scene", "select", "render",
        "Each step with its fields: docs/scene-format.md, section \"Sessions\""})
    EXPECT_NE(help.find(option), std::string::npos) << option;

  // An unknown option, then an option without its value.
  EXPECT_GT(Parse({"--bogus"}, help, args), 0);
  EXPECT_GT(Parse({"--output"}, help, args), 0);

  EXPECT_EQ(Parse({"--scene", "s.json", "-o", "p.png", "--dump-reps", "r.json", "--export",
                   "c.gltf", "--import-gltf", "a.glb", "--import-gltf", "b.gltf", "--module",
                   "m.so", "--no-labels", "-q"},
                  help, args),
            -1);
  EXPECT_EQ(args.scene, "s.json");
  EXPECT_EQ(args.output, "p.png");
  EXPECT_EQ(args.dumpReps, "r.json");
  EXPECT_EQ(args.exportGltf, "c.gltf");
  // --import-gltf may be repeated, and the files keep the order of the command line.
  EXPECT_EQ(args.importGltf, (std::vector<std::string>{"a.glb", "b.gltf"}));
  EXPECT_EQ(args.module, "m.so");
  // The option is a negative one: giving --no-labels turns labels off.
  EXPECT_FALSE(args.labels);
  EXPECT_TRUE(args.quiet);

  // Quiet: the outputs are written, nothing is printed.
  orxcam::Args quiet = ArgsHere();
  quiet.quiet = true;
  ASSERT_EQ(Run(quiet), 0) << err;
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "");
  EXPECT_TRUE(std::filesystem::exists(quiet.output));
  // A picture of the default session, so quiet silences the session's reports but does not skip
  // its steps.
  EXPECT_TRUE(std::filesystem::exists(PathOf("session-synchronised-cam1.png")));
}

} // namespace
