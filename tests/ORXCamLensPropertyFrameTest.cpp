// The lens page: the conversions between half angle, focal length and zoom, the edits written at
// once with an ORXModify and shown in the preview, the preview written back into the camera,
// commit and cancel, and the cases where a conversion has no finite answer.
#include "ORXCamControlTest.h"

#include "ORXCamLensConversion.h"
#include "ORXCamLensPropertyFrame.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXFrame/ORXEditorPage.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXHostCamera.h"
#include "ORXHost/ORXHostScene.h"
#include "ORXHost/ORXHostSession.h"
#include "ORXManipulation/ORX3DIndicator.h"
#include "ORXVisualization/ORXViewpoint.h"
#include "ORXVisualization/ORXVisManager.h"

#include <cmath>
#include <functional>
#include <optional>

namespace {

// The half angle is measured against a fixed 12 mm: the focal length in metres is 12 / tan(angle)
// / 1000, so 45 degrees give 0.012. Zoom is 1 / (tan(angle) * focus distance), so 45 degrees at
// 1000 mm give 0.001. An input that would divide by zero must return an empty optional, never an
// infinity.
TEST(ORXCamLensConversionTest, BothWays) {
  struct Case {
    const char* name;
    // A parameterless callable lets conversions with one and with two arguments share the table.
    std::function<std::optional<double>()> convert;
    std::optional<double> expected;
  };
  const Case cases[] = {
      {"45 degrees show 12 mm", [] { return ORXCamLensConversion::FocalFromAngle(45); }, 0.012},
      {"12 mm give 45 degrees", [] { return ORXCamLensConversion::AngleFromFocal(0.012); }, 45},
      {"35 mm", [] { return ORXCamLensConversion::AngleFromFocal(0.035); },
       std::atan2(12.0, 35.0) * 180 / ORXPi},
      {"30 degrees", [] { return ORXCamLensConversion::FocalFromAngle(30); },
       12 / std::tan(ORXPi / 6) / 1000},
      {"45 degrees at 1000 mm: zoom 0.001",
       [] { return ORXCamLensConversion::ZoomFromAngle(45, 1000); }, 0.001},
      {"zoom 0.001 at 1000 mm: 45 degrees",
       [] { return ORXCamLensConversion::AngleFromZoom(0.001, 1000); }, 45},
      {"focus distance 0: no zoom", [] { return ORXCamLensConversion::ZoomFromAngle(30, 0); },
       std::nullopt},
      {"focus distance 0: no angle", [] { return ORXCamLensConversion::AngleFromZoom(1, 0); },
       std::nullopt},
      {"zoom 0: no angle", [] { return ORXCamLensConversion::AngleFromZoom(0, 1000); },
       std::nullopt},
      {"angle 0: no focal length", [] { return ORXCamLensConversion::FocalFromAngle(0); },
       std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<double> actual = c.convert();
    // Fatal on purpose: both optionals are known to be filled or empty together from here on, so
    // testing actual alone is enough before both are dereferenced.
    ASSERT_EQ(actual.has_value(), c.expected.has_value());
    if (actual) {
      EXPECT_NEAR(*actual, *c.expected, 1e-12);
    }
  }
}

// A finite vector is divided by its length, so (0, 3, 4) with length 5 becomes (0, 0.6, 0.8). The
// zero vector has no direction and falls back to the x axis, while an infinite or NaN component
// gives an empty optional that the caller has to handle.
TEST(ORXCamLensConversionTest, UnitDirections) {
  struct Case {
    const char* name;
    ORXMathDirection given;
    std::optional<ORXMathDirection> expected;
  };
  const double inf = INFINITY;
  const Case cases[] = {
      {"a unit kept", {0, 0, 1}, ORXMathDirection(0, 0, 1)},
      {"divided by its length", {0, 3, 4}, ORXMathDirection(0, 0.6, 0.8)},
      {"exactly 0 gives (1, 0, 0)", {0, 0, 0}, ORXMathDirection(1, 0, 0)},
      {"not finite: nothing", {inf, 0, 0}, std::nullopt},
      {"NaN: nothing", {NAN, 0, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ORXCamLensConversion::UnitDirection(c.given), c.expected);
  }
}

// Stands in for the editor that owns the frame and counts the calls, so that a test can tell one
// notification from none or from two.
struct ORXTestLensOwner : ORXCamPropertyFrameOwner {
  void ForgetFrame() override { ++forgotten; }
  int forgotten = 0;
};

class ORXCamLensPropertyFrameTest : public ORXCamControlTest {
protected:
  // Camera A is consistent: 45 degrees at 1000 mm is exactly zoom 0.001. Camera B is cylindrical
  // and deliberately not: the tests expect its angle to be 30, which does not belong to zoom 2, so
  // an angle recomputed without need shows up at once.
  void SetUp() override {
    ORXCamControlTest::SetUp();
    ORXCameraState a;
    a.name = "A";
    a.viewAngle = 45;
    a.zoom = 0.001;
    a.focusDistance = 1000;
    a.updateFlag = 1;
    pA = Scene().AddCamera(a);
    ORXCameraState b;
    b.name = "B";
    b.projection = 1;
    b.zoom = 2;
    pB = Scene().AddCamera(b);
  }

  // A page in the window holding a new frame; the preview made at once unless asked otherwise.
  ORXCamLensPropertyFrame* MakeFrame(std::vector<ORXHostCamera*> cameras, bool realize = true) {
    // Each call overwrites pPage and pFrame, so a test that makes several frames ends the current
    // page with End(pPage) first.
    pPage = new ORXEditorPage(&Window(), "page", 0);
    pFrame = new ORXCamLensPropertyFrame(pPage, "frame", &owner, 0xC0000);
    // The camera is handed over before the preview is realized, so the preview's set-up already
    // has a camera to show.
    pFrame->SetEditedObjects(Objects(cameras));
    // As the host makes the window: one request, the preview's set-up announced after it.
    if (realize) Call([this] { Preview().Realize(); });
    // Drops whatever the set-up recorded, so that the events a test compares come from its own
    // edits alone.
    Recorder().modelEvents.clear();
    return pFrame;
  }
  ORXListValORXBaseUnknown_var Objects(std::vector<ORXHostCamera*> cameras) {
    ORXListValORXBaseUnknown_var objects;
    for (ORXHostCamera* pCamera : cameras) {
      // The frame takes its objects as paths, so each camera is wrapped in a path of one element.
      // The cast names ORXComponent as the base through which the camera becomes an
      // ORXBaseUnknown. With no cameras the result is an empty list, which the test of the empty
      // selection relies on.
      ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(
          std::vector<ORXBaseUnknown*>{static_cast<ORXComponent*>(pCamera)});
      objects.emplace_back(static_cast<ORXComponent*>(spPath.get()));
    }
    return objects;
  }
  ORXNavigation3DViewer& Preview() {
    // Looked up anew at each call, so it follows the latest frame. Once the viewer or the page has
    // ended it can't be used, which is why tests that look further keep their own pointer to the
    // viewpoint.
    return *dynamic_cast<ORXNavigation3DViewer*>(pFrame->FindChild("viewer"));
  }
  ORX3DViewpoint& Viewpoint() { return Preview().GetViewer()->GetMain3DViewpoint(); }
  ORXDlgFrame& FocalFrame() { return *dynamic_cast<ORXDlgFrame*>(pFrame->FindChild("focalFrame")); }
  ORXCamSliderSpinner* Wheel(const char* name) {
    return dynamic_cast<ORXCamSliderSpinner*>(FocalFrame().FindChild(name));
  }
  ORXDlgSpinner* Spinner(const char* wheel) {
    // The parts of a wheel are named after it: "focalWheel" holds "focalWheelSpinner" and
    // "focalWheelSlider".
    return dynamic_cast<ORXDlgSpinner*>(Wheel(wheel)->FindChild(std::string(wheel) + "Spinner"));
  }
  ORXDlgRadioButton* Radio(const char* name) {
    return dynamic_cast<ORXDlgRadioButton*>(pFrame->FindChild("typeRadioFrame")->FindChild(name));
  }
  // The user's navigation in the preview.
  void Navigate(const ORXMathPointf& origin) { Viewpoint().SetOrigin(origin); }
  static ORXRecordedModelEvent Modify(const std::string& name) {
    // The one event expected for an edit, however many camera values that edit changes. The
    // camera's name fills both the first and the third field.
    return {name, "ORXModify", name, "ORXBaseUnknown", 1};
  }
  std::vector<ORXRecordedModelEvent> Modifies(const std::string& name, std::size_t n) {
    // With n = 0 this is an empty list, so edits that must send nothing go through the same
    // comparison as the others.
    return std::vector<ORXRecordedModelEvent>(n, Modify(name));
  }

  ORXHostCamera* pA = nullptr;
  ORXHostCamera* pB = nullptr;
  ORXEditorPage* pPage = nullptr;
  ORXCamLensPropertyFrame* pFrame = nullptr;
  ORXTestLensOwner owner;
};

TEST_F(ORXCamLensPropertyFrameTest, ShowsTheCameraInTheControlsAndThePreview) {
  MakeFrame({pA});
  // The wheel's value is in metres while its text is in millimetres, hence 0.012 here and "12 mm"
  // on the next line.
  EXPECT_DOUBLE_EQ(Wheel("focalWheel")->GetValue(), 0.012) << "45 degrees show 12 mm";
  EXPECT_EQ(Spinner("focalWheel")->GetText(), "12 mm");
  EXPECT_EQ(Wheel("focalWheel")->GetVisibility(), ORXDlgShow);
  EXPECT_EQ(Wheel("zoomWheel")->GetVisibility(), ORXDlgHide);
  EXPECT_EQ(Radio("conicalRadio")->GetState(), ORXDlgChecked);
  EXPECT_EQ(Radio("cylindricalRadio")->GetState(), ORXDlgUnchecked);
  // The camera numbers the projections the other way round, conical 0 and cylindrical 1, so the
  // frame has to swap the number whenever it passes from one to the other.
  EXPECT_EQ(Viewpoint().GetProjectionType(), 1) << "the viewpoint numbers conical 1";
  EXPECT_FLOAT_EQ(Viewpoint().GetAngle(), 45);
  EXPECT_EQ(ORXMathPoint(Viewpoint().GetOrigin()), pA->State().origin);
  EXPECT_STREQ(pFrame->IsA(), "ORXCamLensPropertyFrame");
  auto* pPreview = dynamic_cast<ORXNavigation3DViewer*>(pFrame->FindChild("viewer"));
  ASSERT_NE(pPreview, nullptr);
  ASSERT_NE(pPreview->GetIndicator(), nullptr);
  EXPECT_EQ(pPreview->GetIndicator()->GetName(), "fgIndicator");
  EXPECT_EQ(pPreview->GetIndicator()->GetViewpoint(), &Viewpoint());
  EXPECT_EQ(pPreview->GetIndicatorPlacement(), 1);
}

TEST_F(ORXCamLensPropertyFrameTest, BothWheelsTakeTheirLimitsDecimalsUnitAndWidth) {
  MakeFrame({pA});
  struct Case {
    const char* wheel;
    double step;
    int unit;
  };
  const Case cases[] = {{"focalWheel", 0.01, 45}, {"zoomWheel", 0.001, ORXDlgControl::NO_UNIT}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wheel);
    double min = 0, max = 0, step = 0;
    Wheel(c.wheel)->GetMinMaxStep(min, max, step);
    // The lower limit is above zero, which keeps the wheel away from zoom 0, a value that has no
    // angle.
    EXPECT_EQ(min, 1e-7);
    EXPECT_EQ(max, 1e9);
    EXPECT_EQ(step, c.step);
    auto* pTurned =
        dynamic_cast<ORXCamWheel*>(Wheel(c.wheel)->FindChild(std::string(c.wheel) + "Slider"));
    ASSERT_NE(pTurned, nullptr);
    pTurned->GetMinMaxStep(min, max, step);
    EXPECT_EQ(step, c.step) << "the wheel turns by the same step";
    EXPECT_EQ(Spinner(c.wheel)->GetDecimals(), 4);
    EXPECT_FALSE(Spinner(c.wheel)->IsFixedPrecision());
    EXPECT_EQ(Spinner(c.wheel)->GetUnit(), c.unit);
    EXPECT_EQ(Wheel(c.wheel)->GetVisibleTextWidth(), 12) << "wide enough for \"56.456 mm\"";
  }
}

// The preview takes every view mode of the current viewer, 8192 included; a preview without a
// viz viewer has no environment and its own modes 8 and 2 instead. Either is cut by no plane from
// the start: the page removes them before the preview is made.
TEST_F(ORXCamLensPropertyFrameTest, ThePreviewsViewModesWithAndWithoutVizViewer) {
  struct Case {
    const char* name;
    bool vizViewer;
    int mode8, mode2;
  };
  const Case cases[] = {{"viz viewer", true, 0, 1}, {"no viz viewer", false, 1, 0}};
  // Modes 8 and 2 are set to the opposite of what a preview without a viz viewer uses for itself,
  // so the expected values tell copied modes from its own.
  Scene().Viewer().SetViewMode(8192, 1);
  Scene().Viewer().SetViewMode(8, 0);
  Scene().Viewer().SetViewMode(2, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A static switch that outlives the frame. It is put back right after the frame is made,
    // before any expectation, so that viewers made later are not affected.
    ORXViewer::SetVizViewersMade(c.vizViewer);
    MakeFrame({pA}, false);
    ORXViewer::SetVizViewersMade(true);
    ORX3DViewer& preview = *Preview().GetViewer();
    EXPECT_EQ(preview.ViewMode(8192), 1);
    EXPECT_EQ(preview.ViewMode(8), c.mode8);
    EXPECT_EQ(preview.ViewMode(2), c.mode2);
    EXPECT_EQ(bool(ORXQuery<ORXICamInfinitEnvironment>(&preview)), c.vizViewer);
    const float* pPoints = nullptr;
    const float* pNormals = nullptr;
    int mode = 0;
    EXPECT_EQ(preview.GetSupport().IsClipped(pPoints, pNormals, mode), 0);
    // An unclipped viewer alone could just be the default. The single change proves that the
    // planes were removed, and removed once.
    EXPECT_EQ(preview.GetSupport().GetClippingChanges(), 1);
    End(pPage);
  }
}

// Typing 35 gives atan(12 / 35), about 18.92 degrees, and with it zoom 1 / (0.342857 * 1000),
// about 0.002917. Typing zoom 0.002 gives atan(1 / 2), about 26.57 degrees. Both values go out in
// a single event. A value the camera already has sends nothing and leaves the page unmodified.
TEST_F(ORXCamLensPropertyFrameTest, FocalAndZoomEdits) {
  struct Case {
    const char* name;
    bool cylindrical; // camera B, else A
    const char* wheel;
    const char* typed;
    double angle, zoom;
    std::size_t modifies;
  };
  const double angle35 = std::atan2(12.0, 35.0) * 180 / ORXPi;
  const Case cases[] = {
      {"35 mm: the angle and the zoom with it", false, "focalWheel", "35", angle35,
       1 / (std::tan(angle35 * ORXPi / 180) * 1000), 1},
      {"the focal length of the camera's angle: nothing", false, "focalWheel", "12", 45, 0.001, 0},
      {"zoom 0.002: the angle with it", true, "zoomWheel", "0.002",
       std::atan(1 / (1000 * 0.002)) * 180 / ORXPi, 0.002, 1},
      {"the camera's zoom: nothing", true, "zoomWheel", "2", 30, 2, 0},
  };
  const ORXCameraState a = pA->State(), b = pB->State();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cameras are shared by all cases, so their states are put back before the frame is made,
    // because the frame reads its camera when it is given one.
    pA->State() = a;
    pB->State() = b;
    ORXHostCamera* pCamera = c.cylindrical ? pB : pA;
    MakeFrame({pCamera});
    ORXHostDialog::Type(*Spinner(c.wheel), c.typed);
    EXPECT_NEAR(pCamera->State().viewAngle, c.angle, 1e-9);
    EXPECT_NEAR(pCamera->State().zoom, c.zoom, 1e-12);
    EXPECT_EQ(Recorder().modelEvents,
              Modifies(pCamera->State().name.ConvertToStdString(), c.modifies));
    EXPECT_EQ(pPage->IsModified(), c.modifies > 0);
    End(pPage);
  }
}

TEST_F(ORXCamLensPropertyFrameTest, ProjectionSwitchBothWays) {
  MakeFrame({pA});
  // Both wheels are fetched first, because their pointers are compared with the attachments after
  // the switch.
  ORXDialog* pFocalWheel = Wheel("focalWheel");
  ORXDialog* pZoomWheel = Wheel("zoomWheel");
  ASSERT_TRUE(ORXHostDialog::Click(*Radio("cylindricalRadio")));
  EXPECT_EQ(pA->State().projection, 1);
  EXPECT_EQ(Viewpoint().GetProjectionType(), 0);
  // The viewpoint works in single precision, so the expected value is a float as well.
  EXPECT_FLOAT_EQ(Viewpoint().GetZoom(), 0.001f);
  EXPECT_EQ(pZoomWheel->GetVisibility(), ORXDlgShow);
  EXPECT_EQ(pFocalWheel->GetVisibility(), ORXDlgHide);
  auto* pZoomLabel = dynamic_cast<ORXDialog*>(FocalFrame().FindChild("zoomLabel"));
  EXPECT_EQ(FocalFrame().GetAttachments()[0].controls,
            (std::vector<ORXDialog*>{pZoomLabel, pZoomWheel}))
      << "the zoom controls take the focal pair's place";
  EXPECT_DOUBLE_EQ(Wheel("zoomWheel")->GetValue(), 0.001);
  EXPECT_EQ(Recorder().modelEvents, Modifies("A", 1));

  // Changed behind the frame's back: switching back to conical must read the camera again. 30
  // degrees give about 20.78 mm, far enough from the stale 12 mm for the tolerance of 0.1 mm to
  // tell them apart.
  pA->State().viewAngle = 30;
  ASSERT_TRUE(ORXHostDialog::Click(*Radio("conicalRadio")));
  EXPECT_EQ(pA->State().projection, 0);
  EXPECT_EQ(Viewpoint().GetProjectionType(), 1);
  EXPECT_EQ(pFocalWheel->GetVisibility(), ORXDlgShow);
  EXPECT_EQ(pZoomWheel->GetVisibility(), ORXDlgHide);
  EXPECT_NEAR(Wheel("focalWheel")->GetValue(), 12 / std::tan(ORXPi / 6) / 1000, 1e-4)
      << "the focal length of the current angle";
  // The recorder is not cleared between the two switches, so this is one event for each.
  EXPECT_EQ(Recorder().modelEvents, Modifies("A", 2));
}

TEST_F(ORXCamLensPropertyFrameTest, TheNotificationOfThePreviewsSetUpIsSwallowed) {
  MakeFrame({pA});
  // The counter is static and must be back at 0 here, so that the next notification, the user's
  // navigation below, is taken as an edit and not skipped.
  EXPECT_EQ(ORXCamLensPropertyFrame::previewInitialising, 0) << "the set-up's came and went";
  EXPECT_TRUE(Recorder().modelEvents.empty());
  EXPECT_FALSE(pPage->IsModified());
  // Cleared by hand to show that writing the preview back into the camera sets it again.
  pA->State().updateFlag = 0;
  Navigate({200, -800, 50});
  EXPECT_EQ(pA->State().origin, ORXMathPoint(200, -800, 50));
  EXPECT_EQ(pA->State().updateFlag, 1);
  EXPECT_EQ(Recorder().modelEvents, Modifies("A", 1));
  EXPECT_TRUE(pPage->IsModified());
}

// While the viewpoint is animated its moves are not written into the camera. The stop writes the
// last position once and sets the flag again.
TEST_F(ORXCamLensPropertyFrameTest, AnimationStartClearsTheUpdateFlagAndItsStopWritesTheCamera) {
  MakeFrame({pA});
  Viewpoint().StartAnimation();
  EXPECT_EQ(pA->State().updateFlag, 0);
  Navigate({300, -900, 50});
  EXPECT_NE(pA->State().origin, ORXMathPoint(300, -900, 50)) << "nothing while animated";
  Viewpoint().StopAnimation();
  EXPECT_EQ(pA->State().origin, ORXMathPoint(300, -900, 50));
  EXPECT_EQ(pA->State().updateFlag, 1);
}

TEST_F(ORXCamLensPropertyFrameTest, ZeroLengthPreviewDirectionsNeverBecomeNaN) {
  MakeFrame({pA});
  // Dividing a zero vector by its length would be 0 / 0. The sight direction falls back to (1, 0,
  // 0) instead; for the up direction the test asks only that it is finite.
  Viewpoint().SetSightDirection({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(pA->State().sight, ORXMathDirection(1, 0, 0));
  const ORXMathDirection up = pA->State().up;
  EXPECT_TRUE(std::isfinite(up.x) && std::isfinite(up.y) && std::isfinite(up.z));
}

// The typed value is still written, but the one derived from it is left as it was, because a focus
// distance of 0 makes the conversion return nothing. Computed blindly, the zoom would be infinite
// and the angle 90 degrees.
TEST_F(ORXCamLensPropertyFrameTest, ZeroFocusDistanceLeavesTheDependentValueAlone) {
  pA->State().focusDistance = 0;
  pB->State().focusDistance = 0;
  MakeFrame({pA});
  ORXHostDialog::Type(*Spinner("focalWheel"), "35");
  EXPECT_NEAR(pA->State().viewAngle, std::atan2(12.0, 35.0) * 180 / ORXPi, 1e-9);
  EXPECT_EQ(pA->State().zoom, 0.001) << "no infinite zoom";
  End(pPage);
  MakeFrame({pB});
  ORXHostDialog::Type(*Spinner("zoomWheel"), "3");
  EXPECT_EQ(pB->State().zoom, 3);
  EXPECT_EQ(pB->State().viewAngle, 30) << "no 90 degree angle";
}

// 12 / tan(0) has no finite value, so the conversion returns nothing and the wheel must not be
// given an infinity.
TEST_F(ORXCamLensPropertyFrameTest, AngleZeroKeepsTheWheelShowingTheCamerasValue) {
  pA->State().viewAngle = 0;
  MakeFrame({pA});
  EXPECT_TRUE(std::isfinite(Wheel("focalWheel")->GetValue()));
}

TEST_F(ORXCamLensPropertyFrameTest, CancelAfterSeveralEditsRestoresAllSevenValuesAtOnce) {
  MakeFrame({pA});
  // Taken after the frame has received the camera, so it equals the values the frame keeps for
  // cancelling.
  const ORXCameraState before = pA->State();
  ORXHostDialog::Type(*Spinner("focalWheel"), "35");
  Navigate({200, -800, 60});
  Viewpoint().SetSightDirection({0, 1, 1}, {0, -1, 1});
  ASSERT_TRUE(ORXHostDialog::Click(*Radio("cylindricalRadio")));
  // From here on only the cancel is counted: the values come back in one event, not one for each
  // value.
  Recorder().modelEvents.clear();
  pFrame->RestoreCameraValues();
  EXPECT_EQ(Recorder().modelEvents, Modifies("A", 1));
  EXPECT_EQ(pA->State().projection, before.projection);
  EXPECT_EQ(pA->State().viewAngle, before.viewAngle);
  EXPECT_EQ(pA->State().zoom, before.zoom);
  EXPECT_EQ(pA->State().focusDistance, before.focusDistance);
  EXPECT_EQ(pA->State().origin, before.origin);
  EXPECT_EQ(pA->State().sight, before.sight);
  EXPECT_EQ(pA->State().up, before.up);
  // The count is not reset in this test, so it also shows that the edits before the cancel asked
  // for no redraw of this kind.
  EXPECT_EQ(pA->GetRedrawCount(), 1);
}

// After the commit at 35 mm the cancel returns to about 18.92 degrees, not to the 45 the frame
// started with. The comparison is exact because the kept value is put back, not computed again.
TEST_F(ORXCamLensPropertyFrameTest, CommitMakesTheCurrentValuesTheReference) {
  MakeFrame({pA});
  ORXHostDialog::Type(*Spinner("focalWheel"), "35");
  const double angle = pA->State().viewAngle;
  pFrame->AcceptCameraValues();
  EXPECT_FALSE(pPage->IsModified());
  ORXHostDialog::Type(*Spinner("focalWheel"), "50");
  pFrame->RestoreCameraValues();
  EXPECT_EQ(pA->State().viewAngle, angle);
}

TEST_F(ORXCamLensPropertyFrameTest, TakingCameras) {
  struct Case {
    const char* name;
    std::function<void()> take;
    bool sensitive;
    double focal;
  };
  const Case cases[] = {
      {"two objects: insensitive, the first camera shown",
       [this] {
         MakeFrame({pA, pB});
       },
       false, 0.012},
      {"the same camera again: nothing read again",
       [this] {
         MakeFrame({pA});
         // If the frame read the camera again, the wheel would move to about 20.78 mm; the
         // expected 12 mm shows that it did not.
         pA->State().viewAngle = 30;
         pFrame->SetEditedObjects(Objects({pA}));
       },
       true, 0.012},
      {"no camera: the controls as they are (at their minimum)", [this] { MakeFrame({}); }, false,
       1e-7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.take();
    EXPECT_EQ(ORXHostDialog::IsSensitive(*Spinner("focalWheel")), c.sensitive);
    EXPECT_NEAR(Wheel("focalWheel")->GetValue(), c.focal, 1e-12);
    End(pPage);
  }
}

// The insensitivity covers the controls only: navigating in the preview still writes into the
// camera.
TEST_F(ORXCamLensPropertyFrameTest, ModeOneCameraIsInsensitiveButStillPreviewed) {
  pA->State().mode = 1;
  MakeFrame({pA});
  EXPECT_FALSE(Wheel("focalWheel")->IsSetSensitivity());
  EXPECT_FALSE(Wheel("zoomWheel")->IsSetSensitivity());
  EXPECT_FALSE(Radio("conicalRadio")->IsSetSensitivity());
  EXPECT_FALSE(Radio("cylindricalRadio")->IsSetSensitivity());
  Navigate({200, -800, 60});
  EXPECT_EQ(ORXMathPoint(pA->State().origin), ORXMathPoint(200, -800, 60));
}

// Until the preview is realized, a typed value reaches neither the camera nor the recorder.
TEST_F(ORXCamLensPropertyFrameTest, InertUntilThePreviewIsMade) {
  MakeFrame({pA}, false);
  ORXHostDialog::Type(*Spinner("focalWheel"), "35");
  EXPECT_EQ(pA->State().viewAngle, 45);
  EXPECT_TRUE(Recorder().modelEvents.empty());
}

TEST_F(ORXCamLensPropertyFrameTest, TheFrameTellsItsEditorWhenItEnds) {
  MakeFrame({pA});
  End(pPage);
  EXPECT_EQ(owner.forgotten, 1);
}

} // namespace

namespace {

// The wheel turns to a value whose angle (or zoom) is the camera's own exactly: nothing is sent.
TEST_F(ORXCamLensPropertyFrameTest, AValueGivingTheCamerasOwnExactlySendsNothing) {
  MakeFrame({pA});
  // Set after the frame was made, so the wheel still shows 12 mm and typing 35 really turns it.
  // The edit is dropped because the converted angle equals the camera's, not because the wheel
  // stood still. Recomputed, the zoom would be about 0.002917.
  pA->State().viewAngle = *ORXCamLensConversion::AngleFromFocal(0.035);
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("focalWheel"), "35"));
  EXPECT_EQ(pA->State().zoom, 0.001) << "the zoom is not recomputed";
  EXPECT_TRUE(Recorder().modelEvents.empty());
  EXPECT_FALSE(pPage->IsModified());
  End(pPage);

  MakeFrame({pB});
  // 0.5 is exact in binary, so the typed number and the camera's are equal without any tolerance.
  pB->State().zoom = 0.5;
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("zoomWheel"), "0.5"));
  EXPECT_EQ(pB->State().viewAngle, 30) << "the angle is not recomputed";
  EXPECT_TRUE(Recorder().modelEvents.empty());
}

} // namespace

namespace {

TEST_F(ORXCamLensPropertyFrameTest, ThePreviewShowsTheUIActiveProductUntilTheFrameEnds) {
  ASSERT_NE(ORXHostSession::Get().GetUIActiveProduct(), nullptr);
  MakeFrame({pA});
  // Holds its own reference, so that the viewpoint can still be asked about after the page has
  // ended.
  ORXSp<ORX3DViewpoint> spViewpoint(&Viewpoint());
  EXPECT_EQ(ORXVisManager::GetVisManager()->CountAttachedPaths(spViewpoint.get()), 1u);
  End(pPage);
  EXPECT_EQ(ORXVisManager::GetVisManager()->CountAttachedPaths(spViewpoint.get()), 0u);
}

TEST_F(ORXCamLensPropertyFrameTest, WithoutUIActiveProductThePreviewShowsNoSceneAndStillWorks) {
  // Must come before the frame is made, since the product's path is attached while the preview is
  // set up.
  ORXHostSession::Get().SetUIActiveProduct(nullptr);
  MakeFrame({pA});
  EXPECT_EQ(ORXVisManager::GetVisManager()->CountAttachedPaths(&Viewpoint()), 0u);
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("focalWheel"), "35"));
  EXPECT_EQ(Recorder().modelEvents, Modifies("A", 1));
}

} // namespace

namespace {

TEST_F(ORXCamLensPropertyFrameTest, TheViewersEndDisarmsThePreview) {
  MakeFrame({pA});
  ORXSp<ORX3DViewpoint> spViewpoint(&Viewpoint());
  // Ends the viewer alone and leaves the frame alive, so the frame has to let go of the viewpoint
  // and go on without it.
  End(&Preview());
  EXPECT_EQ(ORXVisManager::GetVisManager()->CountAttachedPaths(spViewpoint.get()), 0u)
      << "the product path is detached";
  // The spinner still accepts the text, but nothing reaches the camera.
  ASSERT_TRUE(ORXHostDialog::Type(*Spinner("focalWheel"), "35"));
  // The viewpoint lives on through the test's reference; moving it must no longer be reported to
  // the frame.
  spViewpoint->SetOrigin({5, 5, 5});
  EXPECT_EQ(pA->State().viewAngle, 45) << "edits need the viewpoint";
  EXPECT_TRUE(Recorder().modelEvents.empty());
  // Cancel writes to the camera directly and needs no viewpoint. It sends its event even though no
  // value differs from the kept ones.
  pFrame->RestoreCameraValues();
  EXPECT_EQ(Recorder().modelEvents, Modifies("A", 1)) << "cancel still works";
}

} // namespace

namespace {

TEST_F(ORXCamLensPropertyFrameTest, ThePreviewTakesTheCurrentViewersModesAndEnvironment) {
  Scene().Viewer().SetViewMode(16, 1);
  Scene().Viewer().SetViewMode(4096, 1);
  MakeFrame({pA});
  ORX3DViewer& preview = *Preview().GetViewer();
  EXPECT_EQ(preview.ViewMode(16), 1);
  EXPECT_EQ(preview.ViewMode(4096), 1);
  EXPECT_EQ(preview.ViewMode(8), Scene().Viewer().ViewMode(8));
  ORXSp<ORXICamInfinitEnvironment> spEnvironment =
      ORXSp<ORXICamInfinitEnvironment>::Attach(preview.GetCloneOfInfiniteEnvironment());
  EXPECT_NE(spEnvironment, nullptr) << "a clone of the current viewer's environment";
  End(pPage);

  // The viewer that had mode 16 switched on is taken away, so a 0 below shows that nothing was
  // carried over from it.
  Scene().Window().SetViewer(nullptr);
  MakeFrame({pA});
  EXPECT_EQ(Preview().GetViewer()->ViewMode(16), 0) << "without a current viewer: its own";
}

} // namespace
