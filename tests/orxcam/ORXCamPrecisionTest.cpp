// Coordinates as orxcam keeps them: the dump gives the module's points exactly, and the range in
// which the module's single-precision symbols keep their shape is measured, stated
// (kShapeKeepingCoordinate) and warned about.
#include "ORXCamJson.h"
#include "ORXCamScene.h"
#include "ORXCamToolTest.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

std::string CameraAt(const std::string& origin, const std::string& target, bool selected) {
  return R"({"viewer": {"viewpoint": {"origin": [0, -6000, 2500], "target": [0, 0, 0]}},
  "cameras": [{"name": "A", "origin": )" +
         origin + R"(, "target": )" + target + (selected ? R"(, "selected": true)" : "") + "}]}";
}

TEST_F(OrxcamTest, DumpGivesThePointsExactly) {
  orxcam::Args args = ArgsHere();
  args.scene = Write(
      "scene.json", CameraAt("[1234.5678, -987.6543, 321.0987]", "[0.0001, 0.0002, 0.0003]", true));
  args.dumpReps = PathOf("reps.json");
  ASSERT_EQ(Run(args), 0) << err;
  const nlohmann::json eye = ReadJson(args.dumpReps)["reps"][0]["children"][0]["children"][0];
  ASSERT_EQ(eye["kind"], "ORX3DPointRep");
  const double given[3] = {1234.5678, -987.6543, 321.0987};
  for (std::size_t i = 0; i < 3; ++i)
    EXPECT_EQ(static_cast<float>(eye["points"][0][i].get<double>()), static_cast<float>(given[i]))
        << i;
  // In the shortest form that reads back as the same single-precision number.
  std::ifstream in(args.dumpReps);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("[1234.5677, -987.6543, 321.0987]"), std::string::npos) << text;
}

class OrxcamPrecisionTest : public OrxcamTest {
protected:
  // The pyramid of an unselected camera whose eye is at (m, m, m), as offsets from its apex.
  std::vector<ORXMathVector> PyramidAt(double m) {
    char origin[96], target[96];
    std::snprintf(origin, sizeof origin, "[%.17g, %.17g, %.17g]", m, m, m);
    std::snprintf(target, sizeof target, "[%.17g, %.17g, %.17g]", m + 1000, m + 700, m + 300);
    orxcam::Args args = ArgsHere();
    args.scene = Write("far.json", CameraAt(origin, target, false));
    args.dumpReps = PathOf("far-reps.json");
    if (Run(args) != 0) return {};
    const nlohmann::json group = ReadJson(args.dumpReps)["reps"][0]["children"][0]["children"][0];
    const ORXMathPoint apex{m, m, m};
    std::vector<ORXMathVector> offsets;
    for (const nlohmann::json& primitive : group["children"][0]["primitives"])
      for (const nlohmann::json& p : primitive["points"])
        offsets.push_back(ORXMathPoint{p[0].get<double>(), p[1].get<double>(), p[2].get<double>()} -
                          apex);
    return offsets;
  }

  // How far the pyramid's points are from where they belong (the same camera at the world
  // origin), as a share of its size.
  double ShapeError(double m) {
    const std::vector<ORXMathVector> ideal = PyramidAt(0), far = PyramidAt(m);
    if (ideal.empty() || ideal.size() != far.size()) return INFINITY;
    double size = 0, worst = 0;
    for (std::size_t i = 0; i < ideal.size(); ++i) {
      size = std::max(size, ideal[i].Norm());
      worst = std::max(worst, (far[i] - ideal[i]).Norm());
    }
    return worst / size;
  }
};

// Up to kShapeKeepingCoordinate the pyramid's points stay within 1% of its size of their place;
// ten times farther out they do not, and near the largest coordinate a scene may give the glyph is
// gone.
TEST_F(OrxcamPrecisionTest, SymbolsKeepTheirShapeUpToTheStatedRange) {
  for (double m = 1e3; m <= orxcam::kShapeKeepingCoordinate; m *= 10) {
    const double error = ShapeError(m);
    RecordProperty("ShapeErrorAt" + orxcam::Format(m), std::to_string(error));
    EXPECT_LT(error, 0.01) << m;
  }
  for (double m : {10 * orxcam::kShapeKeepingCoordinate, 9e8}) {
    const double error = ShapeError(m);
    RecordProperty("ShapeErrorAt" + orxcam::Format(m), std::to_string(error));
    EXPECT_GT(error, 0.01) << m;
  }
}

TEST_F(OrxcamTest, CameraBeyondTheRangeWhereSymbolsKeepTheirShapeIsWarnedAbout) {
  struct Case {
    const char* name;
    std::string origin;
    std::string warning; // empty: none
  };
  const Case cases[] = {
      {"within", "[1000000, -1000000, 0]", ""},
      {"beyond", "[0, -2000000, 0]",
       "cameras[0].origin[1]: -2e+06 mm: beyond 1e+06 mm from the world origin the camera "
       "symbols, which the module draws in single precision, lose their shape"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    orxcam::Args args = ArgsHere();
    args.scene = Write("scene.json", CameraAt(c.origin, "[0, 0, 0]", false));
    ASSERT_EQ(Run(args), 0) << err;
    EXPECT_EQ(err,
              c.warning.empty() ? "" : "orxcam: warning: " + *args.scene + ": " + c.warning + "\n");
  }
}

} // namespace
