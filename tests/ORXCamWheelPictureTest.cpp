// The wheel as a person sees it: drawn by the host from the wheel's reps, pixel for pixel (no
// antialiasing, so the comparison is exact), enlarged four times without smoothing. The wheels
// have no reset button, whose title would bring the machine's fonts into the picture.
#include "ORXCamControlTest.h"
#include "ORXGoldenPicture.h"

#include <filesystem>

namespace {

using ORXCamWheelPictureTest = ORXCamControlTest;

TEST_F(ORXCamWheelPictureTest, WheelAtZeroTurnedAndInsensitive) {
  struct Case {
    const char* reference;
    double value;
    bool insensitive;
  };
  const Case cases[] = {
      // The zero mark in the middle, 21 grooves, the shading over their ends.
      {"wheel-value-0.png", 0, false},
      // Turned 0.6 radian: the zero mark right of the middle, the grooves closer at the right.
      {"wheel-turned.png", 0.6, false},
      // Greyed over; the value set after the veil still lies under it.
      {"wheel-insensitive.png", 0.6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reference);
    ORXCamWheel* pWheel = MakeWheel(ORXCamWheel::NO_RESET_BUTTON);
    if (c.insensitive) pWheel->SetSensitivity(ORXDlgDisable);
    pWheel->SetValue(c.value, 0);
    const std::string picture =
        (std::filesystem::path(::testing::TempDir()) / c.reference).string();
    ASSERT_EQ(ORXHostDialog::WritePicture(*pWheel, picture, 4), "");
    EXPECT_TRUE(ORXMatchesReference(picture, c.reference));
    End(pWheel);
  }
}

} // namespace
