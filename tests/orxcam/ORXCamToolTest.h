// The fixture of orxcam's tests: each test gets an empty directory of its own for the files it
// writes and reads, runs orxcam in process (orxcam::Run, which loads the module itself), and
// fails when the run leaves live components or reps behind.
#pragma once

#include "ORXCamTool.h"
#include "ORXGoldenPicture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

// At most 0.2% of the pixels of an orxcam picture may differ by more than a small amount.
inline constexpr ORXPictureTolerance kPictureTolerance{24, 800 * 600 / 500};

class OrxcamTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A file of the test's directory (path only).
  std::string PathOf(const std::string& name) const { return (_dir / name).string(); }
  // Writes a file of the test's directory and gives its path.
  std::string Write(const std::string& name, const std::string& content) const;
  // Arguments whose outputs land in the test's directory.
  orxcam::Args ArgsHere() const;
  // Runs; the text written on each stream is kept in out and err.
  int Run(const orxcam::Args& args);
  // Runs the two-camera scene with that session and expects it to fail with the message on err.
  void ExpectSessionFails(const std::string& steps, const std::string& message);

  std::string out, err;

private:
  std::filesystem::path _dir;
  long _liveComponents = 0;
  long _liveReps = 0;
};

// A scene file's text: two cameras (Cam1 perspective and selected, Cam2 parallel), one box, a
// 640×480 viewer looking at them; extra is spliced in at the top level.
std::string TwoCameraScene(const std::string& extra = "");
// The two-camera scene with that session (a JSON array of steps).
std::string WithSession(const std::string& steps);
// The scene (TwoCameraScene's, or WithSession's) with Cam1, its selected camera, active too: the
// main viewer looks through it.
std::string WithCam1Active(std::string scene);
// Fails with the whole output when one of the lines is missing from it.
void ExpectLines(const std::string& out, const std::vector<std::string>& lines);
// Each number of got within tolerance of the same one of expected (arrays of numbers).
void ExpectNear(const nlohmann::json& got, const nlohmann::json& expected, double tolerance);
// A JSON file's content.
nlohmann::json ReadJson(const std::string& path);
