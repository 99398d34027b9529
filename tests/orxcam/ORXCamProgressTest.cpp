// What a long run shows on stderr: nothing for a small scene, a line per phase in a log, one line
// rewritten in place on a terminal; and the summary lines stay short whatever the number of
// cameras.
#include "ORXCamProgress.h"
#include "ORXCamGltfImport.h"
#include "ORXCamToolTest.h"

#include <algorithm>
#include <sstream>

namespace {

// Two phases as a run has them: one counted over every camera, one not.
std::string TwoPhases(std::size_t cameras, bool terminal) {
  std::ostringstream err;
  {
    orxcam::Progress progress(err, terminal, cameras);
    progress.Phase("writing glTF", cameras, "symbols");
    for (std::size_t i = 1; i <= cameras; ++i)
      progress.Done(i);
    progress.Phase("running the session");
  }
  return err.str();
}

} // namespace

TEST(OrxcamProgressTest, ShowsPhasesOfLargeScenesOnly) {
  const std::size_t large = orxcam::Progress::kLargeScene;
  for (bool terminal : {false, true}) {
    SCOPED_TRACE(terminal ? "terminal" : "log");
    EXPECT_EQ(TwoPhases(large - 1, terminal), "");
  }
  // A log: each phase once, when it starts.
  EXPECT_EQ(TwoPhases(large, false), "orxcam: 10000 cameras: writing glTF\n"
                                     "orxcam: 10000 cameras: running the session\n");
  // A terminal: one line, rewritten at each whole percent and cleared at the end.
  const std::string shown = TwoPhases(large, true);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 0);
  EXPECT_EQ(std::count(shown.begin(), shown.end(), '\r'), 1 + 101 + 1 + 1) << shown;
  EXPECT_NE(shown.find("\r\x1B[Korxcam: 10000 cameras: writing glTF: 37% of the symbols\r"),
            std::string::npos);
  EXPECT_TRUE(shown.ends_with("\r\x1B[Korxcam: 10000 cameras: running the session\r\x1B[K"))
      << shown;
}

// Past ten cameras a summary names the first ten and counts the others.
TEST_F(OrxcamTest, SummaryNamesTenCamerasAtMost) {
  std::string cameras;
  for (int i = 0; i < 12; ++i)
    cameras += std::string(i ? "," : "") + R"({"name": "C)" + std::to_string(i) +
               R"(", "origin": [)" + std::to_string(1000 * i) +
               R"(, 0, 1000], "target": [0, 3000, 0], "selected": true})";
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json",
                     R"({"viewer": {"width": 64, "height": 64}, "cameras": [)" + cameras + "]}");
  ASSERT_EQ(Run(args), 0) << err;
  EXPECT_EQ(err, "");
  const std::string ten = "C0, C1, C2, C3, C4, C5, C6, C7, C8, C9 and 2 more";
  ExpectLines(out, {"orxcam: scene " + *args.scene + ": 0 boxes, 12 cameras (selected: " + ten +
                    "; active: none), main viewer 64x64 framing the whole scene"});
  EXPECT_NE(out.find("cameras container: 12 camera symbols (" + ten + "); "), std::string::npos)
      << out;
}

// A large import says so, and a camera deep in a chain of nodes gets its parents' transforms
// composed once for the whole chain (each camera walked its whole chain: 10,000 deep took 31 s).
TEST_F(OrxcamTest, LargeImportShowsItsProgressAndPlacesADeepChain) {
  const std::size_t large = orxcam::Progress::kLargeScene;
  nlohmann::json nodes = nlohmann::json::array();
  for (std::size_t i = 0; i < large; ++i) {
    nodes.push_back({{"camera", 0}, {"translation", {0, 0.001, 0}}});
    if (i + 1 < large) nodes.back()["children"] = {i + 1};
  }
  const nlohmann::json gltf = {
      {"asset", {{"version", "2.0"}}},
      {"nodes", nodes},
      {"cameras", {{{"type", "perspective"}, {"perspective", {{"yfov", 0.7}, {"znear", 0.01}}}}}}};
  const std::string file = Write("chain.gltf", gltf.dump());
  std::ostringstream progress;
  const std::vector<orxcam::CameraDesc> cameras =
      orxcam::ReadGltfCameras(file, orxcam::SceneDesc{}, nullptr, &progress);
  EXPECT_EQ(progress.str(), "orxcam: 10000 cameras: importing the cameras of " + file + "\n");
  ASSERT_EQ(cameras.size(), large);
  // Node k stands (k + 1) mm up glTF's Y, our Z.
  for (std::size_t k : {std::size_t{0}, std::size_t{1}, large / 2, large - 1})
    EXPECT_NEAR(cameras[k].origin.z, static_cast<double>(k + 1), 1e-6) << k;
}
