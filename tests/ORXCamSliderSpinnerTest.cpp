// The slider-spinner: a wheel and a spinner kept in step, the spinner the reference, and the
// notifications the parent hears.
#include "ORXCamControlTest.h"

namespace {

using ORXCamSliderSpinnerTest = ORXCamControlTest;

// The tests drive the control from three sides: its own setters, drags on the wheel, and typing or
// arrows in the spinner. After each they compare the values of wheel and spinner with the strings
// in heard, which collects what the parent is told once Listen has been called. Loops that make a
// control per row also end it per row and, where they listen, clear heard first. Drag positions
// are pixels: a move of kR turns the wheel by one radian, which is worth one step.
constexpr float kR = 59; // radius of the 120-pixel wheel

struct Limits {
  double min, max, step;
};

Limits WheelLimits(ORXCamSliderSpinner* pControl) {
  Limits l{};
  WheelOf(pControl)->GetMinMaxStep(l.min, l.max, l.step);
  return l;
}

Limits SpinnerLimits(ORXCamSliderSpinner* pControl) {
  Limits l{};
  SpinnerOf(pControl)->GetMinMaxStep(l.min, l.max, l.step);
  return l;
}

// The bounds must match to the bit, while the step may differ in its last digits, because float
// mode gets it by dividing the range by a number of steps.
void ExpectLimits(const Limits& actual, const Limits& expected) {
  EXPECT_EQ(actual.min, expected.min);
  EXPECT_EQ(actual.max, expected.max);
  EXPECT_DOUBLE_EQ(actual.step, expected.step);
}

TEST_F(ORXCamSliderSpinnerTest, WheelAndSpinnerSideBySideWithTheLimitsOfTheirMode) {
  struct Case {
    const char* name;
    unsigned long style;
    unsigned long spinnerStyle;
    Limits limits;
  };
  // The bit 0x20000 is in the double row only and comes back in the spinner's style. The spinner
  // has 0x40000 in both rows, although neither row's own style contains it.
  const Case cases[] = {
      {"double mode", 0x20000 | 0x800000 | 0x80000, 0x60000, {-1e10, 1e10, 1.0}},
      {"float mode", 0x400000 | 0x80000, 0x40000, {-100000.0, 100000.0, 1.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCamSliderSpinner* pControl = MakeSliderSpinner(c.style);
    EXPECT_STREQ(pControl->IsA(), "ORXDlgFrame");
    EXPECT_EQ(pControl->GetStyle(), c.style) << "the frame takes the whole style";
    ORXCamWheel* pWheel = WheelOf(pControl);
    ORXDlgSpinner* pSpinner = SpinnerOf(pControl);
    ASSERT_NE(pWheel, nullptr);
    ASSERT_NE(pSpinner, nullptr);
    // The wheel gets the wheel's style bits.
    EXPECT_EQ(ResetButtonOf(pWheel) == nullptr, (c.style & 0x800000) != 0);
    float w = 0, h = 0;
    ViewerOf(pWheel).GetGraphicSize(w, h);
    EXPECT_EQ(w, 126);
    EXPECT_EQ(pSpinner->GetStyle(), c.spinnerStyle);
    ExpectLimits(WheelLimits(pControl), c.limits);
    ExpectLimits(SpinnerLimits(pControl), c.limits);

    const std::vector<ORXDlgAttachment>& a = pControl->GetAttachments();
    // Stops the test here on a different count, since the lines below index the four entries
    // directly.
    ASSERT_EQ(a.size(), 4u);
    auto expect = [](const ORXDlgAttachment& at, bool horizontal, int tabulation, int mode,
                     std::vector<ORXDialog*> controls) {
      EXPECT_EQ(at.horizontal, horizontal);
      EXPECT_EQ(at.tabulation, tabulation);
      EXPECT_EQ(at.mode, mode);
      EXPECT_EQ(at.controls, controls);
    };
    // Order counts, both among the attachments and among the controls inside one. The single
    // horizontal entry ties wheel and spinner together; of the others the wheel has one, at
    // tabulation 1, and the spinner two, at 2 and 3.
    expect(a[0], true, 1, 5, {pWheel, pSpinner});
    expect(a[1], false, 1, 1, {pWheel});
    expect(a[2], false, 2, 1, {pSpinner});
    expect(a[3], false, 3, 4, {pSpinner});
    // One row: the wheel on the left, the spinner on its right.
    const std::vector<ORXDlgBox> boxes = ORXHostDialog::LayOut(*pControl);
    auto box = [&](ORXDialog* p) {
      return *std::find_if(boxes.begin(), boxes.end(),
                           [p](const ORXDlgBox& b) { return b.pDialog == p; });
    };
    EXPECT_EQ(box(pWheel).x, 0);
    EXPECT_EQ(box(pSpinner).x, box(pWheel).width + ORXHostDialog::SPACING);
    End(pControl);
  }
}

// The spinner limits the value first and the wheel is given the result, so 12 ends as 10 in both,
// and the parent hears -10, not -12. Precision touches only the text shown: 1.23456 stays whole in
// both with two decimals set.
TEST_F(ORXCamSliderSpinnerTest, SpinnerIsTheReferenceAndTheWheelTakesItsAdjustedValue) {
  struct Case {
    const char* name;
    double value;
    int notify;
    double stored; // spinner and wheel alike
    std::vector<std::string> heard;
  };
  // Limits -10 to 10, two decimals.
  const Case cases[] = {
      {"within", 2.5, 0, 2.5, {}},
      {"notified: one modify", 2.5, 1, 2.5, {"modify 2.5"}},
      {"beyond the limits", 12, 0, 10, {}},
      {"beyond, notified", -12, 1, -10, {"modify -10"}},
      {"held beyond the precision shown", 1.23456, 0, 1.23456, {}},
      {"held beyond the precision, notified", 1.23456, 1, 1.23456, {"modify 1.23456"}},
      {"the value it has: nothing", 0, 1, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    ORXCamSliderSpinner* pControl = MakeSliderSpinner();
    pControl->SetMinMaxStep(-10, 10, 0.5);
    pControl->SetPrecision(2, 1);
    // Listening starts after the limits and the precision are set, so heard holds nothing but what
    // SetValue sends. The draw count is taken this late for the same reason.
    Listen(pControl);
    const int draws = ViewerOf(WheelOf(pControl)).GetDrawCount();
    EXPECT_EQ(pControl->SetValue(c.value, c.notify), S_OK);
    EXPECT_EQ(pControl->GetValue(), c.stored);
    EXPECT_EQ(WheelOf(pControl)->GetValue(), c.stored);
    EXPECT_EQ(heard, c.heard);
    // Both sides are truth values, so this checks two things at once: a new control stands at 0,
    // hence a stored 0 must leave the count alone, and any other stored value must raise it.
    EXPECT_EQ(ViewerOf(WheelOf(pControl)).GetDrawCount() == draws, c.stored == 0)
        << "the wheel is redrawn only for a change";
    End(pControl);
  }
}

// With a step of 0.1 the wheel does not hold 3.3 or -7.8 exactly (its value is a turn times the
// step): setting the control still tells the parent once when asked to, and not at all otherwise.
// (A float value always comes back exactly: float mode can only show the wheel's silence.)
TEST_F(ORXCamSliderSpinnerTest, SettingAValueTheWheelCannotHoldExactlyIsHeardOnce) {
  struct Case {
    const char* name;
    bool doubleMode;
    double value;
    int notify;
    std::vector<std::string> heard;
  };
  const Case cases[] = {
      {"3.3, notified", true, 3.3, 1, {"modify 3.3"}},
      {"-7.8, notified", true, -7.8, 1, {"modify -7.8"}},
      {"3.3, not notified", true, 3.3, 0, {}},
      {"float mode, not notified", false, -7.8, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    ORXCamSliderSpinner* pControl =
        MakeSliderSpinner(c.doubleMode ? ORXCamSliderSpinner::DOUBLE_MODE : 0);
    // Both modes end up with the same step: float mode takes a number of steps instead, and 20 /
    // 200 gives 0.1.
    if (c.doubleMode)
      pControl->SetMinMaxStep(-10, 10, 0.1);
    else
      pControl->SetRange(-10, 10, 200);
    pControl->SetPrecision(2, 1);
    Listen(pControl);
    if (c.doubleMode)
      pControl->SetValue(c.value, c.notify);
    else
      pControl->SetCurrentValue(static_cast<float>(c.value), c.notify);
    EXPECT_EQ(heard, c.heard);
    // The tolerance covers the wheel's rounding and, in the float row, the cast, which moves -7.8
    // by less than 2.4e-7.
    EXPECT_NEAR(WheelOf(pControl)->GetValue(), c.value, 1e-6);
    End(pControl);
  }
}

TEST_F(ORXCamSliderSpinnerTest, TurningTheWheelDragsThenModifiesOnce) {
  ORXCamSliderSpinner* pControl = MakeSliderSpinner();
  pControl->SetMinMaxStep(-10, 10, 0.5);
  pControl->SetPrecision(3, 1);
  Listen(pControl);
  // Three moves, the last at the limit (no change), then the release.
  pControl->SetValue(9, 0);
  // Each move adds one step of 0.5: 9 becomes 9.5, then 10, and the third would pass the limit, so
  // it sends no drag. The release sends the one modify. The SetValue before it leaves no entry
  // because its notify argument is 0.
  ASSERT_TRUE(Drag(WheelOf(pControl), {60, 60 + kR, 60 + 2 * kR, 60 + 3 * kR}));
  EXPECT_EQ(heard, (std::vector<std::string>{"drag 9.5", "drag 10", "modify 10"}));
  EXPECT_EQ(SpinnerOf(pControl)->GetText(), "10.000");

  // A turn of a third of a radian: the spinner holds it whole and shows it to its precision.
  heard.clear();
  pControl->SetValue(0, 0);
  // A third of kR is a third of a step, 0.5 / 3 = 0.1666..., so the wheel does not snap to whole
  // steps.
  ASSERT_TRUE(Drag(WheelOf(pControl), {60, 60 + kR / 3}));
  EXPECT_EQ(heard, (std::vector<std::string>{"drag 0.166667", "modify 0.166667"}));
  EXPECT_NEAR(WheelOf(pControl)->GetValue(), 0.5 / 3, 1e-6);
  EXPECT_EQ(SpinnerOf(pControl)->GetText(), "0.167");
}

TEST_F(ORXCamSliderSpinnerTest, ChangesInTheSpinnerMoveTheWheelWithOneModify) {
  ORXCamSliderSpinner* pControl = MakeSliderSpinner();
  pControl->SetMinMaxStep(-10, 10, 0.5);
  Listen(pControl);
  ORXDlgSpinner& spinner = *SpinnerOf(pControl);
  ASSERT_TRUE(ORXHostDialog::Type(spinner, "3.25"));
  ASSERT_TRUE(ORXHostDialog::PressArrow(spinner, 1));
  ASSERT_TRUE(ORXHostDialog::Type(spinner, "42"));
  // Text that is no number is refused and leaves no entry in heard, unlike 42, which is accepted
  // and limited to 10.
  EXPECT_FALSE(ORXHostDialog::Type(spinner, "forty"));
  // The arrow adds one step to the typed value: 3.25 + 0.5 = 3.75.
  EXPECT_EQ(heard, (std::vector<std::string>{"modify 3.25", "modify 3.75", "modify 10"}));
  EXPECT_EQ(WheelOf(pControl)->GetValue(), 10);

  // The reset button: the wheel's modify, passed on once.
  heard.clear();
  // This change starts at the wheel, so the spinner has to follow it to 0 without sending a second
  // modify of its own.
  ASSERT_TRUE(ORXHostDialog::Push(*ResetButtonOf(WheelOf(pControl))));
  EXPECT_EQ(heard, std::vector<std::string>{"modify 0"});
  EXPECT_EQ(spinner.GetValue(), 0);
}

TEST_F(ORXCamSliderSpinnerTest, SensitivityGreysWheelAndSpinnerButNotTheFrame) {
  ORXCamSliderSpinner* pControl = MakeSliderSpinner();
  pControl->SetSensitivity(ORXDlgDisable);
  EXPECT_EQ(pControl->IsSetSensitivity(), 0);
  EXPECT_EQ(SpinnerOf(pControl)->IsSetSensitivity(), 0);
  EXPECT_EQ(WheelOf(pControl)->IsSetSensitivity(), 0);
  // The qualified call goes past the control's own override to the base class, which shows that
  // the frame stays enabled while the control reports 0.
  EXPECT_EQ(pControl->ORXDialog::IsSetSensitivity(), 1) << "the frame itself";
  // Disabling adds a fourth rep to the wheel; enabling must take it away again, back to three.
  EXPECT_EQ(RepsOf(WheelOf(pControl)).size(), 4u) << "the wheel's veil";
  EXPECT_FALSE(ORXHostDialog::Type(*SpinnerOf(pControl), "1"));
  EXPECT_FALSE(Drag(WheelOf(pControl), {60, 90}));

  pControl->SetSensitivity(ORXDlgEnable);
  EXPECT_EQ(pControl->IsSetSensitivity(), 1);
  EXPECT_EQ(RepsOf(WheelOf(pControl)).size(), 3u);
  EXPECT_TRUE(ORXHostDialog::Type(*SpinnerOf(pControl), "1"));
}

TEST_F(ORXCamSliderSpinnerTest, FloatModeRangeGivesTheWheelItsStep) {
  ORXCamSliderSpinner* pControl = MakeSliderSpinner(0);
  Listen(pControl);
  EXPECT_DOUBLE_EQ(WheelLimits(pControl).step, 1.0) << "the defaults: 200000 steps";
  struct Case {
    const char* name;
    float min, max;
    int steps;
    HRESULT result;
    Limits wheel;
  };
  // The rows share one control and their order matters: the step is (max - min) / steps, so 0 to 1
  // in 4 gives 0.25, and the two refused rows must still find those limits and those 4 steps.
  const Case cases[] = {
      {"the defaults again", -100000, 100000, 200000, S_OK, {-100000, 100000, 1.0}},
      {"0 to 1 in 4", 0, 1, 4, S_OK, {0, 1, 0.25}},
      {"no steps: refused", -5, 5, 0, E_FAIL, {0, 1, 0.25}},
      {"negative steps: refused", -5, 5, -3, E_FAIL, {0, 1, 0.25}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pControl->SetRange(c.min, c.max, c.steps), c.result);
    ExpectLimits(WheelLimits(pControl), c.wheel);
    float min = 0, max = 0;
    int steps = 0;
    pControl->GetRange(min, max, steps);
    EXPECT_EQ(min, c.wheel.min);
    EXPECT_EQ(steps, c.result == S_OK ? c.steps : 4);
  }
  // Float values: the spinner's current value, the wheel after it.
  pControl->SetCurrentValue(0.75f, 1);
  EXPECT_EQ(pControl->GetCurrentValue(), 0.75f);
  EXPECT_EQ(WheelOf(pControl)->GetValue(), 0.75);
  ASSERT_TRUE(Drag(WheelOf(pControl), {60, 60 - kR}));
  // The list starts with the modify for 0.75: none of the SetRange calls above told the parent
  // anything. Turning back by kR takes off one step, 0.75 - 0.25 = 0.5.
  EXPECT_EQ(heard, (std::vector<std::string>{"modify 0.75", "drag 0.5", "modify 0.5"}));
  EXPECT_EQ(pControl->GetCurrentValue(), 0.5f);
}

TEST_F(ORXCamSliderSpinnerTest, TextSettingsGoToTheSpinner) {
  ORXCamSliderSpinner* pControl = MakeSliderSpinner();
  ORXDlgSpinner& spinner = *SpinnerOf(pControl);
  pControl->SetPrecision(4, 0);
  pControl->SetUnit(45);
  EXPECT_EQ(pControl->SetVisibleTextWidth(6), S_OK);
  EXPECT_EQ(pControl->GetVisibleTextWidth(), 6);
  EXPECT_EQ(spinner.GetVisibleTextWidth(), 6);
  pControl->SetValue(0.0501234567, 0);
  // 0.0501234567 times 1000 is 50.1234567, which four decimals round to 50.1235. The value passed
  // to SetValue is in metres whatever unit is shown.
  EXPECT_EQ(spinner.GetText(), "50.1235 mm") << "metres held, millimetres shown";
  EXPECT_EQ(WheelOf(pControl)->GetValue(), 0.0501234567) << "held whole";
  EXPECT_EQ(pControl->SetFormat("%.1f"), S_OK);
  EXPECT_STREQ(pControl->GetFormat(), "%.1f");
  // The format takes over from the four decimals and applies to the converted number; the unit is
  // still added after it.
  EXPECT_EQ(spinner.GetText(), "50.1 mm");
  // A refused format must leave the earlier one in force.
  EXPECT_EQ(pControl->SetFormat("%s"), E_FAIL);
  EXPECT_STREQ(pControl->GetFormat(), "%.1f");
}

} // namespace
