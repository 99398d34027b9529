// The wheel control: what it is made of, how it draws its grooves, shading, bevel and veil, how a
// drag and a run change its value, and what it tells its parent.
#include "ORXCamControlTest.h"

#include "ORXHost/ORXFrame/ORXHostCommands.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXManipulation/ORX2DIndicator.h"
#include "ORXServices/ORXSysColor.h"

#include <cmath>

namespace {

using ORXCamWheelTest = ORXCamControlTest;

// The width less two pixels, halved: (120 - 2) / 2 = 59. The same sum on the height of 16 gives
// the radius 7 expected further down.
constexpr float kR = 59;      // radius of a 120-pixel wheel
// 59 + 3 = 62 is the x of the dark line of the groove at zero. Its light line, which carries the
// marker colour, lies 2 further right at 64.
constexpr float kMiddle = 62; // r + margin: the zero mark at value 0

// What a rep of the wheel is, by its primitives.
std::string KindOf(const ORX2DCustomRep* pRep) {
  // An empty rep has to be caught here, because front() on an empty vector is undefined.
  if (!pRep || pRep->GetPrimitives().empty()) return "other";
  // The first primitive decides the kind: a filled shape is the bevel or the veil, told apart by
  // the count of two, and an unfilled one is shading if its colour is RGBA and grooves if it is a
  // colour map entry. A new rep on the wheel that fits one of these patterns would be taken for
  // the old kind.
  const ORX2DCustomRep::Primitive& first = pRep->GetPrimitives().front();
  if (first.gp->GetShape() == ORX2DGP::Shape::Filled)
    return pRep->GetPrimitives().size() == 2 ? "bevel" : "veil";
  return first.attributes.GetColorIndex() == ORXGraphicAttributeSet::RGBA_COLOR ? "shading"
                                                                                : "grooves";
}

// Keeps the order of the reps, so a comparison with a list of names checks which rep lies over
// which as well as what is there.
std::vector<std::string> Kinds(const std::vector<const ORX2DCustomRep*>& reps) {
  std::vector<std::string> kinds;
  for (const ORX2DCustomRep* p : reps)
    kinds.push_back(KindOf(p));
  return kinds;
}

// Returns the first rep of the kind, or null. It is the rep itself and not a copy, so tests can
// compare pointers to see whether a rep was reused.
const ORX2DCustomRep* Find(const std::vector<const ORX2DCustomRep*>& reps, const char* kind) {
  for (const ORX2DCustomRep* p : reps)
    if (KindOf(p) == kind) return p;
  return nullptr;
}

// One drawn segment flattened to plain numbers, so that grooves and shading can be compared in the
// same way.
struct Line {
  float x0, y0, x1, y1;
  int colour; // entry, or the grey level of an RGBA colour
  int thickness;
};

// Reads the first two points of each primitive, so it suits reps made of segments; a polygon would
// be cut down to its first edge. A null rep gives an empty list, which lets the result of Find be
// passed straight in.
std::vector<Line> LinesOf(const ORX2DCustomRep* pRep) {
  std::vector<Line> lines;
  if (!pRep) return lines;
  for (const ORX2DCustomRep::Primitive& p : pRep->GetPrimitives()) {
    const std::vector<ORXMathPoint2Df>& points = p.gp->GetPoints();
    // For an RGBA colour the red component stands for the grey level, which is enough as long as
    // the shading has equal components.
    const int index = p.attributes.GetColorIndex();
    lines.push_back(
        {points[0].x, points[0].y, points[1].x, points[1].y,
         index == ORXGraphicAttributeSet::RGBA_COLOR ? p.attributes.GetRGBA()[0] : index,
         p.attributes.GetThickness()});
  }
  return lines;
}

// The x of each groove's light line in entry 249 (the zero mark).
std::vector<float> ZeroMarks(ORXCamWheel* pWheel) {
  // An empty result means the zero mark is turned out of sight, or that there is no grooves rep.
  std::vector<float> marks;
  for (const Line& line : LinesOf(Find(RepsOf(pWheel), "grooves")))
    if (line.colour == ORXColorMap::MARKER) marks.push_back(line.x0);
  return marks;
}

// A groove is a dark line followed by a light one, hence the halving: 40 lines are 20 grooves.
std::size_t GrooveCount(ORXCamWheel* pWheel) {
  return LinesOf(Find(RepsOf(pWheel), "grooves")).size() / 2;
}

TEST_F(ORXCamWheelTest, MadeOfAViewerAResetButtonAndAnIndicator) {
  ORXCamWheel* pWheel = MakeWheel(0x20000);
  // No metaclass of its own: the wheel answers as the frame it is.
  EXPECT_STREQ(pWheel->IsA(), "ORXDlgFrame");
  EXPECT_EQ(pWheel->GetStyle(), 0xC0000u) << "the frame's style, whatever the argument";
  EXPECT_EQ(pWheel->GetFather(), &Window());
  int width = 0, height = 0;
  pWheel->GetSize(width, height);
  EXPECT_EQ(width, 120);
  EXPECT_EQ(height, 16);
  // With limits this wide, the tests that leave them alone never reach an end of the range.
  double min = 0, max = 0, step = 0;
  pWheel->GetMinMaxStep(min, max, step);
  EXPECT_EQ(min, -1e10);
  EXPECT_EQ(max, 1e10);
  EXPECT_EQ(step, 1.0);
  EXPECT_EQ(pWheel->GetValue(), 0.0);

  ORX2DViewer& viewer = ViewerOf(pWheel);
  float w = 0, h = 0;
  viewer.GetGraphicSize(w, h);
  // The viewer is the wheel plus the margin of 3 on both sides: 120 + 6 = 126 and 16 + 6 = 22. The
  // window below names the last pixel, hence 125 and 21.
  EXPECT_EQ(w, 126);
  EXPECT_EQ(h, 22);
  EXPECT_EQ(viewer.GetStyle(), 0xC0000u);
  EXPECT_EQ(viewer.GetGraduatedBackground(), 0);
  EXPECT_EQ(viewer.GetWindow(), (std::array<float, 4>{0, 125, 0, 21}));
  // The desktop's button colours, as the host gives them.
  for (auto [entry, index] : {std::pair{0, COLOR_BTNHIGHLIGHT}, std::pair{1, COLOR_BTNSHADOW},
                              std::pair{2, COLOR_BTNFACE}}) {
    // A COLORREF keeps red in its lowest byte, then green, then blue, so 0x00112233 splits into
    // {0x33, 0x22, 0x11}.
    const COLORREF c = GetSysColor(index);
    EXPECT_EQ(viewer.GetColorMap().GetColor(entry),
              (std::array<int, 3>{int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)}))
        << entry;
  }
  EXPECT_EQ(viewer.GetBackgroundColor(),
            (std::array<float, 3>{240 / 255.f, 240 / 255.f, 240 / 255.f}));

  ORX2DIndicator* pIndicator = viewer.GetIndicator();
  ASSERT_NE(pIndicator, nullptr);
  EXPECT_EQ(pIndicator->GetName(), "fgIndicator");
  EXPECT_EQ(pIndicator->GetFather(), pWheel);
  EXPECT_EQ(pIndicator->GetViewpoint(), &viewer.GetMain2DViewpoint());
  EXPECT_EQ(pIndicator->GetStyle(), 1);
  EXPECT_EQ(pIndicator->GetSecondStyle(), 1);
  // The tests below drive the wheel through the indicator's begin, manipulate and end
  // notifications. The registrations must come off again with the wheel, which the test that ends
  // it during a run checks.
  EXPECT_EQ(ORXHostCommands::CountSenderRegistrations(pIndicator), 3u);

  // The reset button beside the viewer, its title from the wheel's catalogue.
  ORXDlgPushButton* pReset = ResetButtonOf(pWheel);
  ASSERT_NE(pReset, nullptr);
  ASSERT_EQ(pWheel->GetAttachments().size(), 1u);
  const ORXDlgAttachment& row = pWheel->GetAttachments()[0];
  EXPECT_TRUE(row.horizontal);
  EXPECT_EQ(row.tabulation, 1);
  EXPECT_EQ(row.mode, 5);
  EXPECT_EQ(row.controls, (std::vector<ORXDialog*>{&viewer, pReset}));
  EXPECT_STREQ(pWheel->GetResourceFilename(0), "ORXCamWheel");
  EXPECT_STREQ(pWheel->GetResourceFilename(-3), "ORXCamWheel");
  EXPECT_EQ(pWheel->GetResourceFilename(1), nullptr) << "the frame has no catalogue of its own";
  // The message is set after the wheel was built, so the title has to follow the catalogue and not
  // a text fixed at construction.
  ORXHostSession::Get().SetMessage("ORXCamWheel", "resetBtn.Title", "Zero");
  EXPECT_EQ(pReset->GetTitle().ConvertToStdString(), "Zero");
}

TEST_F(ORXCamWheelTest, StylesChooseTheResetButtonAndTheRadius) {
  struct Case {
    const char* name;
    unsigned long style;
    bool resetButton;
    float radius;
  };
  // The two style bits are independent, so all four combinations are tried. The reset button must
  // not alter the radius, nor the radius the button.
  const Case cases[] = {
      {"plain", 0, true, 59},
      {"no reset button", ORXCamWheel::NO_RESET_BUTTON, false, 59},
      {"radius from the height", ORXCamWheel::RADIUS_FROM_HEIGHT, true, 7},
      {"both", ORXCamWheel::NO_RESET_BUTTON | ORXCamWheel::RADIUS_FROM_HEIGHT, false, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCamWheel* pWheel = MakeWheel(c.style);
    EXPECT_EQ(ResetButtonOf(pWheel) != nullptr, c.resetButton);
    EXPECT_EQ(pWheel->GetAttachments().empty(), !c.resetButton);
    EXPECT_EQ(ORXHostDialog::LayOut(*pWheel).size(), c.resetButton ? 3u : 2u);
    // The grooves lie along x from the margin over the diameter, the zero mark at its middle.
    float lo = 1e9f, hi = -1e9f;
    // The dark lines alone are measured, since the light ones are shifted by 2. The bounds start
    // far outside the picture so that the first line replaces both.
    for (const Line& line : LinesOf(Find(RepsOf(pWheel), "grooves")))
      if (line.colour == 1) {
        lo = std::min(lo, line.x0);
        hi = std::max(hi, line.x0);
      }
    // The left end gets a bound and not an exact value because the groove at exactly half a turn
    // is not drawn. With radius 59 the leftmost one stands at about 3.73, while the rightmost
    // reaches 3 + 118 = 121.
    EXPECT_GE(lo, 3);
    EXPECT_NEAR(hi, 3 + 2 * c.radius, 1e-4);
    EXPECT_EQ(ZeroMarks(pWheel), std::vector<float>{3 + c.radius + 2});
    // One radian per radius of pointer travel.
    ASSERT_TRUE(Drag(pWheel, {10, 10 + c.radius}));
    // The step is still 1 here, so one radian of turning is one unit of value: 59 pixels of travel
    // with the wide radius, 7 with the small one.
    EXPECT_NEAR(pWheel->GetValue(), 1.0, 1e-6);
    End(pWheel);
  }
}

TEST_F(ORXCamWheelTest, GroovesEveryNineDegreesOnTheHalfFacingTheUserShadingOverThem) {
  ORXCamWheel* pWheel = MakeWheel();
  std::vector<const ORX2DCustomRep*> reps = RepsOf(pWheel);
  EXPECT_EQ(Kinds(reps), (std::vector<std::string>{"grooves", "shading", "bevel"}));

  // At value 0: 20 grooves (the one at the far left, half a turn on, lies a rounding behind the
  // half facing the user), the zero mark in the middle, once.
  const std::vector<Line> grooves = LinesOf(Find(reps, "grooves"));
  ASSERT_EQ(grooves.size(), 40u);
  for (std::size_t i = 0; i < grooves.size(); i += 2) {
    const Line& dark = grooves[i];
    const Line& light = grooves[i + 1];
    // Grooves come in order of angle from the middle. Numbers 0 to 10 run from -90 to 0 degrees,
    // the middle to the right end. The next ones would face away, so 20 places are skipped: number
    // 11 stands at 189 degrees, near the left end, and number 19 at 261, just left of the middle.
    const double a = -ORXPi / 2 + (i / 2 < 11 ? double(i / 2) : double(i / 2) + 20) * ORXPi / 20;
    SCOPED_TRACE(i / 2);
    EXPECT_NEAR(dark.x0, std::cos(a) * kR + kR + 3, 1e-4);
    EXPECT_EQ(dark.x1, dark.x0);
    EXPECT_EQ(dark.y0, 5);
    EXPECT_EQ(dark.y1, 17);
    EXPECT_EQ(dark.colour, 1);
    EXPECT_EQ(dark.thickness, 2);
    EXPECT_EQ(light.x0, dark.x0 + 2);
    // The mark is the groove at angle zero of the wheel, which is the first one built.
    EXPECT_EQ(light.colour, i == 0 ? ORXColorMap::MARKER : 0);
    EXPECT_EQ(light.thickness, 2);
  }
  EXPECT_EQ(ZeroMarks(pWheel), std::vector<float>{kMiddle + 2});
  EXPECT_EQ(grooves[0].x0, kMiddle);

  // Nine rows of shading at the top and bottom, longest and darkest first.
  const std::vector<Line> shading = LinesOf(Find(reps, "shading"));
  ASSERT_EQ(shading.size(), 18u);
  const int greys[9] = {0, 45, 88, 128, 165, 195, 219, 235, 243};
  for (int k = 0; k < 9; ++k) {
    SCOPED_TRACE(k);
    // The rows shorten along a cosine: 118 pixels for k = 0, about 10.9 for k = 8.
    const float length = 2 * kR * static_cast<float>(std::cos(k * ORXPi / 17));
    // Both ends are cut to whole pixels, the right one from the already cut left one. For k = 8,
    // (120 - 10.9) / 2 = 54.5 becomes 54, so the row runs from 57 to 67. Another order of rounding
    // could shift a row by a pixel.
    const float x0 = static_cast<float>(static_cast<int>((120 - length) * 0.5f) + 3);
    for (int row = 0; row < 2; ++row) {
      // The two rows of a length are neighbours in the rep: the one at y 5 at 2k, the one at y 17
      // at 2k + 1.
      const Line& line = shading[static_cast<std::size_t>(2 * k + row)];
      EXPECT_EQ(line.colour, greys[k]);
      EXPECT_EQ(line.thickness, 2);
      EXPECT_EQ(line.x0, x0);
      EXPECT_EQ(line.x1, static_cast<float>(static_cast<int>(x0 + length)));
      EXPECT_EQ(line.y0, row == 0 ? 5 : 17);
      EXPECT_EQ(line.y1, line.y0);
    }
  }
  EXPECT_EQ(shading[0].x0, 4);
  EXPECT_EQ(shading[0].x1, 122);

  // Each drawing rebuilds the grooves only: the shading is the same rep, again over them.
  const ORX2DCustomRep* pShading = Find(reps, "shading");
  pWheel->SetValue(0.3, 0);
  reps = RepsOf(pWheel);
  // The bevel was last after construction and is first now, because grooves and shading were put
  // on again above it. The shading has to follow the grooves each time or they would cover it.
  EXPECT_EQ(Kinds(reps), (std::vector<std::string>{"bevel", "grooves", "shading"}));
  EXPECT_EQ(Find(reps, "shading"), pShading);
}

TEST_F(ORXCamWheelTest, SunkenBevelOfTwoPolygons) {
  ORXCamWheel* pWheel = MakeWheel();
  const ORX2DCustomRep* pBevel = Find(RepsOf(pWheel), "bevel");
  ASSERT_NE(pBevel, nullptr);
  EXPECT_EQ(pBevel->GetControllerId(), nullptr);
  // Point order counts in the comparison. The shadow is an L one pixel thick along x 1 and y 20,
  // the highlight its counterpart along y 1 and x 124, so together they frame the viewer one pixel
  // inside its border.
  const std::vector<ORXMathPoint2Df> shadow = {{2, 2},    {1, 1},    {1, 20},
                                               {124, 20}, {123, 19}, {2, 19}};
  const std::vector<ORXMathPoint2Df> highlight = {{3, 2},    {2, 1},    {124, 1},
                                                  {124, 19}, {123, 18}, {123, 2}};
  ASSERT_EQ(pBevel->GetPrimitives().size(), 2u);
  EXPECT_EQ(pBevel->GetPrimitives()[0].gp->GetPoints(), shadow);
  EXPECT_EQ(pBevel->GetPrimitives()[0].attributes.GetColorIndex(), 1);
  EXPECT_EQ(pBevel->GetPrimitives()[1].gp->GetPoints(), highlight);
  EXPECT_EQ(pBevel->GetPrimitives()[1].attributes.GetColorIndex(), 0);
  for (const ORX2DCustomRep::Primitive& p : pBevel->GetPrimitives())
    EXPECT_EQ(p.attributes.GetThickness(), 1);
}

TEST_F(ORXCamWheelTest, ZeroMarkSlidesWithTheValueAndGoesPastAQuarterTurn) {
  struct Case {
    double value;
    std::vector<float> marks;
    std::size_t grooves;
  };
  // The x of the mark's light line for an angle in radians, which equals the value as the step is
  // 1. For 0.6 the cosine is sin 0.6 = 0.5646, giving 33.3 + 62 + 2 = 97.3.
  auto at = [](double position) {
    return static_cast<float>(std::cos(position - ORXPi / 2)) * kR + kR + 3 + 2;
  };
  // A quarter turn is about 1.571, so the mark is still seen at 1.5 and gone at 1.6 on either
  // side. A full turn brings it back to the middle; there the grooves at both ends count as facing
  // the user, which makes 180 / 9 + 1 = 21.
  const Case cases[] = {
      {0, {kMiddle + 2}, 20},
      {0.6, {at(0.6)}, 20},
      {-0.6, {at(-0.6)}, 20},
      {1.5, {at(1.5)}, 20},
      {1.6, {}, 20},
      {-1.6, {}, 20},
      {2 * ORXPi, {at(2 * ORXPi)}, 21},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    ORXCamWheel* pWheel = MakeWheel();
    pWheel->SetValue(c.value, 0);
    const std::vector<float> marks = ZeroMarks(pWheel);
    // Stops the test if the counts differ, since the loop below indexes both lists by the same
    // number.
    ASSERT_EQ(marks.size(), c.marks.size());
    for (std::size_t i = 0; i < marks.size(); ++i)
      EXPECT_NEAR(marks[i], c.marks[i], 1e-4);
    EXPECT_EQ(GrooveCount(pWheel), c.grooves);
    End(pWheel);
  }
}

TEST_F(ORXCamWheelTest, SetValueDrawsClampsAndNotifiesAsAsked) {
  struct Case {
    const char* name;
    double value;
    int notify;
    double stored;
    std::vector<std::string> heard;
    int draws; // redraws of the viewer
  };
  // An equal value ends the call before drawing and notifying, even with notify set. Otherwise the
  // value is clamped before the parent hears of it, so 40 is reported as 10.
  const Case cases[] = {
      {"equal value: nothing", 0, 1, 0, {}, 0},
      {"within the limits", 2.5, 0, 2.5, {}, 1},
      {"within, notified", 2.5, 1, 2.5, {"modify 2.5"}, 1},
      {"above the maximum", 40, 0, 10, {}, 1},
      {"above, notified", 40, 1, 10, {"modify 10"}, 1},
      {"below the minimum, notified", -40, 1, -10, {"modify -10"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    heard.clear();
    ORXCamWheel* pWheel = MakeWheel();
    pWheel->SetMinMaxStep(-10, 10, 0.5);
    Listen(pWheel);
    // Taken after the set-up, because building the wheel may draw too and just the redraws of
    // SetValue are to be counted.
    const int draws = ViewerOf(pWheel).GetDrawCount();
    pWheel->SetValue(c.value, c.notify);
    EXPECT_EQ(pWheel->GetValue(), c.stored);
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(ViewerOf(pWheel).GetDrawCount() - draws, c.draws);
    End(pWheel);
  }
}

TEST_F(ORXCamWheelTest, SetMinMaxStepStoresWithoutRedrawingAndTheNextDragGoesOnFromTheValue) {
  ORXCamWheel* pWheel = MakeWheel();
  pWheel->SetValue(8, 0);
  const int draws = ViewerOf(pWheel).GetDrawCount();
  pWheel->SetMinMaxStep(-5, 5, 0.01);
  EXPECT_EQ(pWheel->GetValue(), 8) << "outside the new limits until the next drawing";
  EXPECT_EQ(ViewerOf(pWheel).GetDrawCount(), draws);
  // 7 differs from the stored 8, so the call goes on to draw, and that clamps to the maximum of 5.
  pWheel->SetValue(7, 0);
  EXPECT_EQ(pWheel->GetValue(), 5) << "the drawing clamps";

  // A drag after a new step turns on from the value, by the new step.
  pWheel->SetMinMaxStep(-50, 50, 2);
  ASSERT_TRUE(Drag(pWheel, {60, 60 + kR}));
  // One radius is one radian, worth 2 at the new step: 5 + 2 = 7. The value has to be carried over
  // and not the angle: 5 at step 0.01 is 500 radians, which at step 2 would throw the wheel
  // against its maximum.
  EXPECT_NEAR(pWheel->GetValue(), 7, 1e-6);
}

TEST_F(ORXCamWheelTest, DragTurnsOneStepPerRadiusOfPointerTravel) {
  struct Case {
    const char* name;
    double start;
    std::vector<float> xs;
    std::vector<std::string> heard;
  };
  // The first x is where the pointer goes down, the rest are moves. A drag is told when the value
  // changes, so a repeated position or a push against a limit is silent, while the release always
  // tells one modify. Travel past a limit is not saved up: at 10, going 59 right and 59 back gives
  // 9.5, not 10. No x here passes the thresholds at which the wheel starts to run.
  const Case cases[] = {
      {"one radius to the right", 0, {60, 60 + kR}, {"drag 0.5", "modify 0.5"}},
      {"to the left in two moves",
       0,
       {60, 60 - kR, 60 - 2 * kR},
       {"drag -0.5", "drag -1", "modify -1"}},
      {"many moves, one modify",
       0,
       {60, 60 + kR, 60, 60 + kR, 60 + kR, 60},
       {"drag 0.5", "drag 0", "drag 0.5", "drag 0", "modify 0"}},
      {"release without moving", 1, {60}, {"modify 1"}},
      {"at the maximum, further on", 10, {60, 60 + kR, 60 + 2 * kR}, {"modify 10"}},
      {"at the maximum, back", 10, {60, 60 + kR, 60}, {"drag 9.5", "modify 9.5"}},
      {"stopped by the minimum", -9.75, {60, 60 - kR, 60 - 2 * kR}, {"drag -10", "modify -10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCamWheel* pWheel = MakeWheel();
    pWheel->SetMinMaxStep(-10, 10, 0.5);
    pWheel->SetValue(c.start, 0);
    // The list of heard messages outlives a single case, so it is emptied before each wheel is
    // listened to.
    heard.clear();
    Listen(pWheel);
    ASSERT_TRUE(Drag(pWheel, c.xs));
    EXPECT_EQ(heard, c.heard);
    End(pWheel);
  }
}

TEST_F(ORXCamWheelTest, HeldFarBeyondAnEndTheValueRunsAtEachTickUntilALimit) {
  // Width 120: the thresholds are x > 240 and x < -120; a tick adds (x - threshold) * step / 500.
  struct Case {
    const char* name;
    std::vector<float> xs;
    int ticks;
    std::vector<std::string> heard;
  };
  // At x 300 a tick adds (300 - 240) / 500 = 0.12, at -170 it adds -50 / 500 = -0.1. The jump past
  // the threshold does not itself turn the wheel. In the last case 240 is not beyond 240, so the
  // wheel follows from the previous pointer position: (240 - 300) / 59 = -1.01695, and the ticks
  // that come after find no run.
  const Case cases[] = {
      {"upward", {60, 300}, 3, {"drag 0.12", "drag 0.24", "drag 0.36", "modify 0.36"}},
      {"downward", {60, -170}, 2, {"drag -0.1", "drag -0.2", "modify -0.2"}},
      // 4.8 + 0.12 per tick reaches 5 at the second tick, which stops the run.
      {"up to the maximum", {60, 300}, 4, {"drag 4.92", "drag 5", "modify 5"}},
      {"back between the thresholds: the wheel follows again",
       {60, 300, 240},
       2,
       {"drag -1.01695", "modify -1.01695"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCamWheel* pWheel = MakeWheel();
    pWheel->SetMinMaxStep(-5, 5, 1);
    // The start value hangs on the name of the case; renaming it there alone would start the run
    // from 0.
    if (std::string(c.name) == "up to the maximum") pWheel->SetValue(4.8, 0);
    heard.clear();
    Listen(pWheel);
    ASSERT_TRUE(Drag(pWheel, c.xs, c.ticks));
    EXPECT_EQ(heard, c.heard);
    EXPECT_EQ(ORXHostApplication::Get().GetMainApplication()->CountSubscriptions(2), 0)
        << "the run ends with the drag";
    End(pWheel);
  }
}

TEST_F(ORXCamWheelTest, RunStoppedAtALimitStartsAgainAtTheNextMoveBeyond) {
  ORXCamWheel* pWheel = MakeWheel();
  pWheel->SetMinMaxStep(-5, 5, 1);
  pWheel->SetValue(4.9, 0);
  Listen(pWheel);
  ORX2DViewer& viewer = ViewerOf(pWheel);
  ORX2DIndicator* pIndicator = viewer.GetIndicator();
  ORXApplication* pApplication = ORXHostApplication::Get().GetMainApplication();
  // The position is set before the notification goes out, so the wheel's callback finds the new
  // one. The y of 11 is half the viewer's height of 22.
  auto send = [&](ORXNotification* pNotification, float x) {
    pIndicator->SetIndication(ORXMathTransformation2D::Translation({x, 11}));
    Call([&] { pIndicator->SendNotification(pNotification); });
  };
  send(ORXManipulator::GetORXBeginManipulate(), 60);
  send(ORXManipulator::GetORXManipulate(), 300);
  EXPECT_EQ(pApplication->CountSubscriptions(2), 1);
  // 4.9 + 0.12 would be 5.02 and is clamped to 5. Two ticks are asked for but one is delivered,
  // because the run unsubscribes itself during the first.
  EXPECT_EQ(ORXHostApplication::Get().Tick(2), 1) << "the first tick reaches 5 and stops the run";
  EXPECT_EQ(pApplication->CountSubscriptions(2), 0);
  send(ORXManipulator::GetORXManipulate(), 310);
  EXPECT_EQ(pApplication->CountSubscriptions(2), 1) << "beyond the threshold again";
  // The run starts although the value is already at its maximum. Its one tick changes nothing, so
  // no second drag is heard, and it stops again.
  EXPECT_EQ(ORXHostApplication::Get().Tick(1), 1);
  EXPECT_EQ(pApplication->CountSubscriptions(2), 0) << "still at the limit";
  send(ORXManipulator::GetORXEndManipulate(), 310);
  EXPECT_EQ(heard, (std::vector<std::string>{"drag 5", "modify 5"}));
}

TEST_F(ORXCamWheelTest, RunWithoutApplicationHoldsTheValueStill) {
  ORXHostApplication::Get().RemoveMainApplication();
  ORXCamWheel* pWheel = MakeWheel();
  Listen(pWheel);
  // Both moves lie beyond the threshold of 240, where the value changes by ticks and not by
  // travel. With no application to tick, it stays at 0, and the release still tells its modify.
  ASSERT_TRUE(Drag(pWheel, {60, 300, 400}, 3));
  EXPECT_EQ(heard, std::vector<std::string>{"modify 0"});
}

TEST_F(ORXCamWheelTest, WheelEndedDuringARunLeavesNoTickBehind) {
  ORXCamWheel* pWheel = MakeWheel();
  ORX2DIndicator* pIndicator = ViewerOf(pWheel).GetIndicator();
  pIndicator->SetIndication(ORXMathTransformation2D::Translation({300, 11}));
  // The drag begins and moves without an end notification, so the wheel is destroyed while its
  // subscription is live.
  Call([&] {
    pIndicator->SendNotification(ORXManipulator::GetORXBeginManipulate());
    pIndicator->SendNotification(ORXManipulator::GetORXManipulate());
  });
  ORXApplication* pApplication = ORXHostApplication::Get().GetMainApplication();
  // Makes sure a run is really going on; without it the zero expected after the wheel's end would
  // prove nothing.
  ASSERT_EQ(pApplication->CountSubscriptions(2), 1);
  End(pWheel);
  EXPECT_EQ(pApplication->CountSubscriptions(2), 0);
  EXPECT_EQ(ORXHostApplication::Get().Tick(1), 0);
  EXPECT_EQ(ORXHostCommands::GetUnmatchedRemovals(), 0) << "the indicator's callbacks came off";
  EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{"ORX2DIndicator"});
}

TEST_F(ORXCamWheelTest, ResetButtonSetsZeroAndNotifiesOnlyAChange) {
  for (double start : {0.0, 3.5}) {
    SCOPED_TRACE(start);
    heard.clear();
    ORXCamWheel* pWheel = MakeWheel();
    // The start value is set without notifying and before listening, so what is heard comes from
    // the button.
    pWheel->SetValue(start, 0);
    Listen(pWheel);
    ASSERT_TRUE(ORXHostDialog::Push(*ResetButtonOf(pWheel)));
    EXPECT_EQ(pWheel->GetValue(), 0);
    // The reset behaves as SetValue does: from 0 nothing changes and nothing is told, from 3.5 the
    // parent hears a modify and no drag.
    EXPECT_EQ(heard,
              start == 0 ? std::vector<std::string>{} : std::vector<std::string>{"modify 0"});
    End(pWheel);
  }
}

TEST_F(ORXCamWheelTest, InsensitiveWheelIsVeiledAndCannotBeTurned) {
  ORXCamWheel* pWheel = MakeWheel();
  ORX2DViewer& viewer = ViewerOf(pWheel);
  pWheel->SetSensitivity(ORXDlgDisable);
  EXPECT_EQ(pWheel->IsSetSensitivity(), 0);
  std::vector<const ORX2DCustomRep*> reps = RepsOf(pWheel);
  EXPECT_EQ(Kinds(reps).back(), "veil");
  const ORX2DCustomRep* pVeil = reps.back();
  ASSERT_EQ(pVeil->GetPrimitives().size(), 1u);
  const ORX2DCustomRep::Primitive& rectangle = pVeil->GetPrimitives()[0];
  // The veil covers the whole viewer of 126 by 22, margin and bevel included, in a half
  // transparent grey.
  EXPECT_EQ(rectangle.gp->GetPoints(),
            (std::vector<ORXMathPoint2Df>{{0, 0}, {126, 0}, {126, 22}, {0, 22}}));
  EXPECT_EQ(rectangle.attributes.GetRGBA(), (std::array<int, 4>{128, 128, 128, 128}));

  // A value set while insensitive lies under the veil; the wheel cannot be dragged.
  pWheel->SetValue(2, 0);
  // Drawing puts grooves and shading back on top, so the veil has to be put on again after them;
  // otherwise the wheel would look usable while it is not.
  EXPECT_EQ(Kinds(RepsOf(pWheel)),
            (std::vector<std::string>{"bevel", "grooves", "shading", "veil"}));
  EXPECT_FALSE(Drag(pWheel, {60, 100}));
  EXPECT_EQ(pWheel->GetValue(), 2);
  pWheel->SetSensitivity(ORXDlgDisable);
  EXPECT_EQ(RepsOf(pWheel).size(), 4u) << "veiled once";

  // Sensitive again, the veil is kept for the next time.
  const int draws = viewer.GetDrawCount();
  pWheel->SetSensitivity(ORXDlgEnable);
  EXPECT_EQ(pWheel->IsSetSensitivity(), 1);
  EXPECT_EQ(Kinds(RepsOf(pWheel)), (std::vector<std::string>{"bevel", "grooves", "shading"}));
  EXPECT_EQ(viewer.GetDrawCount(), draws + 1);
  EXPECT_TRUE(Drag(pWheel, {60, 100}));
  pWheel->SetSensitivity(ORXDlgDisable);
  // The same pointer as before shows that the veil was taken off and kept, not built anew, and it
  // is again the topmost rep.
  EXPECT_EQ(RepsOf(pWheel).back(), pVeil);
}

} // namespace
