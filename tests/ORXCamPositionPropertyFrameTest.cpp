// The position page: the camera's eye and target in metres in the user's length unit, edits
// written at once with an ORXModify, the update-from-view option, commit and cancel, and the grid
// it lays its rows out on.
#include "ORXCamControlTest.h"

#include "ORXCamPositionPropertyFrame.h"
#include "ORXFrame/ORXEditorPage.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXHostCamera.h"
#include "ORXHost/ORXHostScene.h"
#include "ORXServices/ORXParmDictionary.h"
#include "ORXServices/ORXSettingRepository.h"

#include <functional>

namespace {

// Stands for the editor: counts the frame's end.
struct ORXTestFrameOwner : ORXCamPropertyFrameOwner {
  void ForgetFrame() override { ++forgotten; }
  // A count and not a flag, so that a second call for the same frame would be noticed too.
  int forgotten = 0;
};

class ORXCamPositionPropertyFrameTest : public ORXCamControlTest {
protected:
  void SetUp() override {
    ORXCamControlTest::SetUp();
    ORXCameraState a;
    a.name = "A";
    // The camera holds millimetres while the wheels hold metres: this eye is shown as 1, 0, -2.5
    // and the target as 0, 2, 0.
    a.origin = {1000, 0, -2500};
    a.target = {0, 2000, 0};
    a.moveUpdate = 1;
    pA = Scene().AddCamera(a);
    // B keeps the default position, which the wheels show as 0, -1, 0.
    ORXCameraState b;
    b.name = "B";
    pB = Scene().AddCamera(b);
  }

  // A page in the window holding a new frame.
  ORXCamPositionPropertyFrame* MakeFrame() {
    // The page is made under the window and the frame under the page, so a test ends both with
    // End(pPage). Each call makes a new pair, and pPage and pFrame then point to the latest.
    pPage = new ORXEditorPage(&Window(), "page", 0);
    pFrame = new ORXCamPositionPropertyFrame(pPage, "frame", &owner, 0xC0000);
    return pFrame;
  }
  ORXListValORXBaseUnknown_var Objects(std::vector<ORXHostCamera*> cameras) {
    ORXListValORXBaseUnknown_var objects;
    for (ORXHostCamera* pCamera : cameras) {
      // Each camera arrives wrapped in a path of one element. spPath ends with each turn of the
      // loop, so it is the list that has to keep the path alive.
      ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(
          std::vector<ORXBaseUnknown*>{static_cast<ORXComponent*>(pCamera)});
      objects.emplace_back(static_cast<ORXComponent*>(spPath.get()));
    }
    return objects;
  }
  ORXCamSliderSpinner* Wheel(const char* name) {
    return dynamic_cast<ORXCamSliderSpinner*>(pFrame->FindChild(name));
  }
  // The parts of a wheel are named after it: "xOriginWheel" holds "xOriginWheelSpinner" and
  // "xOriginWheelSlider". The wheel itself must exist, as it is used without a check.
  ORXDlgSpinner* Spinner(const char* wheel) {
    return dynamic_cast<ORXDlgSpinner*>(Wheel(wheel)->FindChild(std::string(wheel) + "Spinner"));
  }
  ORXCamWheel* WheelPart(const char* wheel) {
    return dynamic_cast<ORXCamWheel*>(Wheel(wheel)->FindChild(std::string(wheel) + "Slider"));
  }
  ORXDlgCheckButton* Button() {
    return dynamic_cast<ORXDlgCheckButton*>(pFrame->FindChild("updateFromViewBut"));
  }
  // The three wheels of "Origin" or "Target" in the order x, y, z, as the metres they hold and not
  // as the text in the user's unit.
  std::vector<double> Shown(const char* which) {
    std::vector<double> values;
    for (const char* axis : {"x", "y", "z"})
      values.push_back(Wheel((std::string(axis) + which + "Wheel").c_str())->GetValue());
    return values;
  }
  // The event that one write of the named camera leaves. Tests compare it in a list of one, so a
  // second write fails them as well.
  const ORXRecordedModelEvent Modify(const std::string& name) {
    return {name, "ORXModify", name, "ORXBaseUnknown", 1};
  }

  ORXHostCamera* pA = nullptr;
  ORXHostCamera* pB = nullptr;
  ORXEditorPage* pPage = nullptr;
  ORXCamPositionPropertyFrame* pFrame = nullptr;
  ORXTestFrameOwner owner;
};

TEST_F(ORXCamPositionPropertyFrameTest, ShowsTheEyeAndTargetInMetres) {
  MakeFrame()->SetEditedObjects(Objects({pA}));
  EXPECT_EQ(Shown("Origin"), (std::vector<double>{1, 0, -2.5}));
  EXPECT_EQ(Shown("Target"), (std::vector<double>{0, 2, 0}));
  // Checked because A was set up with moveUpdate 1.
  EXPECT_EQ(Button()->GetState(), ORXDlgChecked);
  EXPECT_TRUE(Recorder().modelEvents.empty()) << "showing the camera writes nothing";
  EXPECT_TRUE(ORXHostDialog::IsSensitive(*Wheel("xOriginWheel")));
  EXPECT_STREQ(pFrame->IsA(), "ORXCamPositionPropertyFrame");
  // MakeFrame passes 0xC0000, and the frame adds the lowest bit itself.
  EXPECT_EQ(pFrame->GetStyle(), 0xC0001u);
}

TEST_F(ORXCamPositionPropertyFrameTest, UnitFromTheLengthSettingAndDecimalsFromTheMagnitude) {
  struct Case {
    const char* name;
    std::function<void()> settings;
    int unit;
  };
  // From 3 to 9 the expected unit is the setting plus 43, so 3 gives 46 and 9 gives 52; 1 gives 45
  // and 2 gives 43. A value outside 1 to 9, or no value at all, falls back to 45.
  const Case cases[] = {
      {"no repository", [] {}, 45},
      {"LENGTH 1", [] { ORXSettingRepository::Write("cke", "LENGTH", 1); }, 45},
      {"LENGTH 2", [] { ORXSettingRepository::Write("cke", "LENGTH", 2); }, 43},
      {"LENGTH 3", [] { ORXSettingRepository::Write("cke", "LENGTH", 3); }, 46},
      {"LENGTH 9", [] { ORXSettingRepository::Write("cke", "LENGTH", 9); }, 52},
      {"LENGTH 0", [] { ORXSettingRepository::Write("cke", "LENGTH", 0); }, 45},
      {"LENGTH 10", [] { ORXSettingRepository::Write("cke", "LENGTH", 10); }, 45},
      {"ANGLE alone plays no part", [] { ORXSettingRepository::Write("cke", "ANGLE", 2); }, 45},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the setting of the row before, without which the rows that write no LENGTH would still
    // find one.
    ORXSettingRepository::Clear();
    c.settings();
    // Set before the frame is made, like the unit, so that both are in place when the wheels are
    // set up.
    ORXCkeNumbersDisplay::SetLengthDecimals(5);
    MakeFrame();
    for (const char* name : {"xOriginWheel", "zTargetWheel"}) {
      EXPECT_EQ(Spinner(name)->GetUnit(), c.unit);
      EXPECT_EQ(Spinner(name)->GetDecimals(), 5);
    }
    // Every row makes its own page, so the old one is ended before the next is built.
    End(pPage);
  }
}

// "LENGTH" 4 to 8: km, in, ft, yd and dm. Every wheel of the page shows its decimals in full, six
// characters wide.
TEST_F(ORXCamPositionPropertyFrameTest, EveryWheelTakesTheUnitOfTheSettingFixedDecimalsAndWidth) {
  struct Case {
    int setting;
    int unit;
  };
  const Case cases[] = {{4, 47}, {5, 48}, {6, 49}, {7, 50}, {8, 51}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    ORXSettingRepository::Clear();
    ORXSettingRepository::Write("cke", "LENGTH", c.setting);
    MakeFrame();
    for (const char* name : {"xOriginWheel", "yOriginWheel", "zOriginWheel", "xTargetWheel",
                             "yTargetWheel", "zTargetWheel"}) {
      SCOPED_TRACE(name);
      EXPECT_EQ(Spinner(name)->GetUnit(), c.unit);
      EXPECT_TRUE(Spinner(name)->IsFixedPrecision());
      // The text in the message has 13 characters, so the width leaves room for one more.
      EXPECT_EQ(Wheel(name)->GetVisibleTextWidth(), 14) << "wide enough for \"-99999.999 mm\"";
    }
    End(pPage);
  }
}

// The spinners hold metres and show millimetres (unit 45): typing 500 is half a metre.
TEST_F(ORXCamPositionPropertyFrameTest, EveryStepOfOneOriginWheelWritesAllThreeCoordinates) {
  MakeFrame()->SetEditedObjects(Objects({pA}));
  pA->State().origin = {7, 8, 9}; // moved elsewhere: the wheels still show 1, 0, -2.5
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("yOriginWheel"), "500"));
  // All three coordinates come from the wheels: 1, 0.5 and -2.5 metres are written as 1000, 500
  // and -2500, and nothing of 7, 8, 9 survives.
  EXPECT_EQ(pA->State().origin, ORXMathPoint(1000, 500, -2500));
  EXPECT_EQ(Recorder().modelEvents, std::vector<ORXRecordedModelEvent>{Modify("A")});
  EXPECT_TRUE(pPage->IsModified());

  // Cleared so that the count below covers the drag alone.
  Recorder().modelEvents.clear();
  ASSERT_TRUE(Drag(WheelPart("xOriginWheel"), {60, 70, 80}));
  // Where the drag ends depends on the wheel, so x is only known to have moved. The other two are
  // rewritten with the values their own wheels hold.
  EXPECT_NE(pA->State().origin.x, 1000);
  EXPECT_EQ(pA->State().origin.y, 500);
  EXPECT_EQ(pA->State().origin.z, -2500);
  EXPECT_GE(Recorder().modelEvents.size(), 3u) << "one ORXModify per drag step and the modify";
}

TEST_F(ORXCamPositionPropertyFrameTest, TargetWheelsWriteTheTarget) {
  MakeFrame()->SetEditedObjects(Objects({pA}));
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("zTargetWheel"), "1250"));
  // The typed 1250 millimetres go to z, the other two coordinates come from their wheels, and the
  // eye is left alone.
  EXPECT_EQ(pA->State().target, ORXMathPoint(0, 2000, 1250));
  EXPECT_EQ(pA->State().origin, ORXMathPoint(1000, 0, -2500));
  EXPECT_EQ(Recorder().modelEvents, std::vector<ORXRecordedModelEvent>{Modify("A")});
}

TEST_F(ORXCamPositionPropertyFrameTest, CommitKeepsTheEditsAndCancelWritesTheReferenceBack) {
  MakeFrame()->SetEditedObjects(Objects({pA}));
  // Kept from before the edits, to show that writing the eye and target back leaves the up
  // direction as it was.
  const ORXMathDirection up = pA->State().up;
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("xOriginWheel"), "3000"));
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("xTargetWheel"), "-1000"));
  pFrame->RestoreCameraValues();
  // The reference is what the camera held when the frame took it, so both edits are undone by one
  // cancel.
  EXPECT_EQ(pA->State().origin, ORXMathPoint(1000, 0, -2500));
  EXPECT_EQ(pA->State().target, ORXMathPoint(0, 2000, 0));
  EXPECT_EQ(pA->State().up, up);
  // The two typed edits have not redrawn the camera; the one redraw belongs to the cancel.
  EXPECT_EQ(pA->GetRedrawCount(), 1);

  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("xOriginWheel"), "2000"));
  EXPECT_TRUE(pPage->IsModified());
  // The commit makes the present values the new reference, takes the mark off the page and redraws
  // once more, which brings the count to 2.
  pFrame->AcceptCameraValues();
  EXPECT_FALSE(pPage->IsModified());
  EXPECT_EQ(pA->GetRedrawCount(), 2);
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("yOriginWheel"), "4000"));
  Recorder().modelEvents.clear();
  pFrame->RestoreCameraValues();
  // x stays at the committed 2000 and only the later y of 4000 is undone. Had the commit not moved
  // the reference, x would be 1000 again.
  EXPECT_EQ(pA->State().origin, ORXMathPoint(2000, 0, -2500)) << "back to the commit";
  // The cancel puts eye and target back within a single ORXModify.
  EXPECT_EQ(Recorder().modelEvents, std::vector<ORXRecordedModelEvent>{Modify("A")});
}

TEST_F(ORXCamPositionPropertyFrameTest, UpdateFromViewButtonAcrossCommitAndCancel) {
  MakeFrame()->SetEditedObjects(Objects({pA}));
  ASSERT_TRUE(ORXHostDialog::Click(*Button()));
  EXPECT_EQ(pA->State().moveUpdate, 0) << "changes the camera at once";
  EXPECT_FALSE(pPage->IsModified()) << "never marks the page";
  EXPECT_TRUE(Recorder().modelEvents.empty()) << "sends no ORXModify";
  pFrame->AcceptCameraValues();
  // The commit does not move the reference of this option, unlike that of the points: 1 when the
  // camera was taken, 0 after the click and the commit, 1 again after the cancel.
  pFrame->RestoreCameraValues();
  EXPECT_EQ(pA->State().moveUpdate, 1) << "the state from when the frame took the camera";
}

// Each row gives objects to a fresh frame, then checks whether the controls can be used and which
// eye they show.
TEST_F(ORXCamPositionPropertyFrameTest, TakingCameras) {
  struct Case {
    const char* name;
    std::function<void()> take;
    bool sensitive;
    std::vector<double> origin;
  };
  const Case cases[] = {
      {"one camera", [this] { pFrame->SetEditedObjects(Objects({pA})); }, true, {1, 0, -2.5}},
      {"two objects: insensitive, the first camera shown",
       [this] {
         pFrame->SetEditedObjects(Objects({pA, pB}));
       },
       false,
       {1, 0, -2.5}},
      {"the same camera again: nothing read again",
       [this] {
         pFrame->SetEditedObjects(Objects({pA}));
         // Reading the camera again would show 5, 0, 0, so the old values prove that it was not
         // read. The sensitivity still follows the new list of two objects. A keeps this eye for
         // the rest of the loop, so rows that expect A's first position must stand above this one.
         pA->State().origin = {5000, 0, 0};
         pFrame->SetEditedObjects(Objects({pA, pB}));
       },
       false,
       {1, 0, -2.5}},
      {"no camera: the controls stay as they are",
       [this] { pFrame->SetEditedObjects({}); },
       false,
       {0, 0, 0}},
      {"another camera replaces the first",
       [this] {
         pFrame->SetEditedObjects(Objects({pA}));
         // Unlike the same camera given twice, a different one is read anew, and the wheels change
         // to B's default eye.
         pFrame->SetEditedObjects(Objects({pB}));
       },
       true,
       {0, -1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MakeFrame();
    c.take();
    EXPECT_EQ(ORXHostDialog::IsSensitive(*Spinner("xOriginWheel")), c.sensitive);
    EXPECT_EQ(Shown("Origin"), c.origin);
    End(pPage);
  }
}

TEST_F(ORXCamPositionPropertyFrameTest, ModeOneCameraLeavesTheControlsInsensitive) {
  // Set before the frame takes the camera, since the controls are judged at that moment.
  pA->State().mode = 1;
  MakeFrame()->SetEditedObjects(Objects({pA}));
  for (const char* name : {"xOriginWheel", "yOriginWheel", "zOriginWheel", "xTargetWheel",
                           "yTargetWheel", "zTargetWheel"})
    EXPECT_FALSE(Wheel(name)->IsSetSensitivity()) << name;
  EXPECT_FALSE(Button()->IsSetSensitivity());
  // Insensitive controls still show the camera's values.
  EXPECT_EQ(Shown("Origin"), (std::vector<double>{1, 0, -2.5}));
}

TEST_F(ORXCamPositionPropertyFrameTest, UpdateFromCameraRedisplaysThePointsOnly) {
  MakeFrame()->SetEditedObjects(Objects({pA}));
  pA->State().origin = {2000, 3000, 4000};
  // Makes camera and button disagree, so that a refresh of the button would be seen.
  pA->State().moveUpdate = 0;
  pFrame->UpdateFromCamera();
  EXPECT_EQ(Shown("Origin"), (std::vector<double>{2, 3, 4}));
  EXPECT_EQ(Button()->GetState(), ORXDlgChecked) << "the check button is not touched";
  pFrame->RestoreCameraValues();
  // The cancel goes back to the eye from when the camera was taken and not to the one just
  // displayed.
  EXPECT_EQ(pA->State().origin, ORXMathPoint(1000, 0, -2500)) << "nor the reference";
}

TEST_F(ORXCamPositionPropertyFrameTest, GridOfTenRowsInTwoColumns) {
  MakeFrame();
  struct Cell {
    const char* child;
    // The first two numbers are the row, 0 to 9, and the column, with labels in 0 and wheels in 1.
    // The fourth is 2 only for the three separator frames, which stretch over both columns.
    ORXDlgGridConstraints cell;
  };
  const Cell cells[] = {
      {"originSepFrame", {0, 0, 1, 2, 94}}, {"xOriginLabel", {1, 0, 1, 1, 90}},
      {"xOriginWheel", {1, 1, 1, 1, 94}},   {"yOriginLabel", {2, 0, 1, 1, 90}},
      {"yOriginWheel", {2, 1, 1, 1, 94}},   {"zOriginLabel", {3, 0, 1, 1, 90}},
      {"zOriginWheel", {3, 1, 1, 1, 94}},   {"targetSepFrame", {4, 0, 1, 2, 94}},
      {"xTargetLabel", {5, 0, 1, 1, 90}},   {"xTargetWheel", {5, 1, 1, 1, 94}},
      {"yTargetLabel", {6, 0, 1, 1, 90}},   {"yTargetWheel", {6, 1, 1, 1, 94}},
      {"zTargetLabel", {7, 0, 1, 1, 90}},   {"zTargetWheel", {7, 1, 1, 1, 94}},
      {"optionSepFrame", {8, 0, 1, 2, 94}}, {"updateFromViewBut", {9, 1, 1, 1, 90}},
  };
  // The exact count catches a child that the table does not name, which the loop below would pass
  // over.
  ASSERT_EQ(pFrame->GetChildren().size(), std::size(cells));
  for (const Cell& c : cells) {
    SCOPED_TRACE(c.child);
    auto* pChild = dynamic_cast<ORXDialog*>(pFrame->FindChild(c.child));
    ASSERT_NE(pChild, nullptr);
    // Asked separately, because a child that was never placed could still return constraints.
    EXPECT_TRUE(pChild->HasGridConstraints());
    EXPECT_EQ(pChild->GetGridConstraints(), c.cell);
  }
  auto* pSepFrame = pFrame->FindChild("targetSepFrame");
  EXPECT_NE(dynamic_cast<ORXDlgLabel*>(pSepFrame->FindChild("targetSepLabel")), nullptr);
  EXPECT_NE(dynamic_cast<ORXDlgSeparator*>(pSepFrame->FindChild("targetSep")), nullptr);
}

TEST_F(ORXCamPositionPropertyFrameTest, TheFrameTellsItsEditorWhenItEnds) {
  MakeFrame()->SetEditedObjects(Objects({pA}));
  EXPECT_EQ(owner.forgotten, 0);
  // Only the page is ended here; the frame goes with it and tells its owner exactly once.
  End(pPage);
  EXPECT_EQ(owner.forgotten, 1);
}

TEST_F(ORXCamPositionPropertyFrameTest, WithoutCameraNothingIsWritten) {
  // No SetEditedObjects follows, so typing, commit and cancel all have to cope without a camera,
  // and the typed value does not mark the page either.
  MakeFrame();
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("xOriginWheel"), "3000"));
  pFrame->AcceptCameraValues();
  pFrame->RestoreCameraValues();
  EXPECT_TRUE(Recorder().modelEvents.empty());
  EXPECT_FALSE(pPage->IsModified());
}

} // namespace
