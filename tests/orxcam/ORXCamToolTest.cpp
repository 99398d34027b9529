/*
 * Sets up a directory for each test, runs orxcam in process and supplies the scene texts and
 * comparisons the tests share. SetUp notes how many components and reps are alive, and TearDown
 * expects the same numbers after the test. In between, a test writes its scene into the directory,
 * runs it, and reads the status, out and err, which hold the last run's text.
 */
#include "ORXCamToolTest.h"

#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXVisualization/ORXRep.h"

#include <unistd.h>

#include <fstream>
#include <sstream>

void OrxcamTest::SetUp() {
  const ::testing::TestInfo* pInfo = ::testing::UnitTest::GetInstance()->current_test_info();
  // The process id keeps runs of two checkouts (or two builds) on one machine apart.
  _dir = std::filesystem::path(::testing::TempDir()) /
         ("orxcam-" + std::string(pInfo->test_suite_name()) + "-" + pInfo->name() + "-" +
          std::to_string(::getpid()));
  // A directory left by an earlier run with the same process id would let old files pass for new
  // ones.
  std::filesystem::remove_all(_dir);
  std::filesystem::create_directories(_dir);
  _liveComponents = ORXLiveComponentCount();
  _liveReps = ORXRep::LiveCount();
}

void OrxcamTest::TearDown() {
  EXPECT_EQ(ORXLiveComponentCount(), _liveComponents) << "components left alive";
  EXPECT_EQ(ORXRep::LiveCount(), _liveReps) << "reps left alive";
  // The directory is kept after a failure, and the leak checks come first so that a leak keeps it
  // too.
  if (!HasFailure()) std::filesystem::remove_all(_dir);
}

std::string OrxcamTest::Write(const std::string& name, const std::string& content) const {
  // The temporary stream is closed at the end of the statement, so the file is complete before a
  // run reads it.
  std::ofstream(_dir / name, std::ios::binary) << content;
  return PathOf(name);
}

orxcam::Args OrxcamTest::ArgsHere() const {
  orxcam::Args args;
  args.output = PathOf("picture.png");
  return args;
}

int OrxcamTest::Run(const orxcam::Args& args) {
  std::ostringstream o, e;
  const int status = orxcam::Run(args, o, e);
  out = o.str();
  err = e.str();
  return status;
}

std::string TwoCameraScene(const std::string& extra) {
  // extra follows the cameras array directly, so it has to begin with a comma, as in WithSession.
  return R"({
  "viewer": {"width": 640, "height": 480,
             "viewpoint": {"origin": [0, -6000, 2500], "target": [0, 0, 300], "viewAngle": 25}},
  "boxes": [{"min": [-300, -300, 0], "max": [300, 300, 600]}],
  "cameras": [
    {"name": "Cam1", "origin": [-2000, -2000, 1000], "target": [0, 0, 300], "viewAngle": 15,
     "selected": true},
    {"name": "Cam2", "origin": [2000, -1500, 800], "target": [0, 0, 300],
     "projection": "parallel"}
  ])" + extra +
         "\n}\n";
}

std::string WithSession(const std::string& steps) {
  return TwoCameraScene(",\n  \"session\": " + steps);
}

std::string WithCam1Active(std::string scene) {
  const std::string selected = "\"selected\": true";
  // Changes the first match, which is Cam1's; replace throws if there is none.
  scene.replace(scene.find(selected), selected.size(), selected + ", \"active\": true");
  return scene;
}

void ExpectLines(const std::string& out, const std::vector<std::string>& lines) {
  for (const std::string& line : lines)
    EXPECT_NE(out.find(line + "\n"), std::string::npos) << "missing: " << line << "\nin:\n" << out;
}

void ExpectNear(const nlohmann::json& got, const nlohmann::json& expected, double tolerance) {
  // Ends this function on a size mismatch, before the loop could index past expected; the calling
  // test goes on.
  ASSERT_EQ(got.size(), expected.size()) << got << " against " << expected;
  for (std::size_t i = 0; i < got.size(); ++i)
    EXPECT_NEAR(got[i].get<double>(), expected[i].get<double>(), tolerance) << "[" << i << "]";
}

nlohmann::json ReadJson(const std::string& path) {
  std::ifstream in(path);
  return nlohmann::json::parse(in);
}

void OrxcamTest::ExpectSessionFails(const std::string& steps, const std::string& message) {
  orxcam::Args args = ArgsHere();
  args.scene = Write("scene.json", WithSession(steps));
  EXPECT_EQ(Run(args), 1);
  EXPECT_NE(err.find(message), std::string::npos) << err;
}
