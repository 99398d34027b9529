// The camera's property dialog as a person uses it, open on both pages at once: navigating in the
// lens page's preview, typing or turning the wheels, clicking the buttons, then OK or Cancel. The
// dialog must keep the camera's values: Cancel gives back exactly the camera it opened on, an
// edit changes only what it edits, each page shows the camera as it is now, and every field
// shows its whole value.
#include "ORXHostTest.h"

#include "ORXCamLensConversion.h"
#include "ORXCamLensPropertyFrame.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXHost/ORXHostCamera.h"
#include "ORXHost/ORXHostDialog.h"
#include "ORXHost/ORXHostPropertyDialog.h"
#include "ORXHost/ORXHostSession.h"
#include "ORXHost/ORXHostWindows.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr const char* Lens = "ORXCamLensPropertyEditor";
constexpr const char* Position = "ORXCamPositionPropertyEditor";

// A camera whose values no float holds exactly, looking down at a target on its sight line; the
// zoom agrees with the angle at the focus distance.
ORXCameraState Tilted() {
  ORXCameraState s;
  s.name = "Cam";
  s.origin = {123.456789012345, -1000.1, 300.3};
  s.target = {223.4, 950.7, 50.05};
  s.sight = (s.target - s.origin).Normalized();
  s.up = {0, 0, 1};
  s.viewAngle = 21.123456789;
  s.focusDistance = 1987.654321;
  s.zoom = *ORXCamLensConversion::ZoomFromAngle(s.viewAngle, s.focusDistance);
  s.moveUpdate = 1;
  return s;
}

std::string Text(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}
std::string Text(const ORXVec3<double>& v) {
  return "(" + Text(v.x) + ", " + Text(v.y) + ", " + Text(v.z) + ")";
}

// Bit for bit, each value that the pages show or write named when it differs.
void ExpectSame(const ORXCameraState& actual, const ORXCameraState& expected) {
  EXPECT_EQ(actual.projection, expected.projection) << "projection";
  EXPECT_EQ(Text(actual.viewAngle), Text(expected.viewAngle)) << "view angle";
  EXPECT_EQ(Text(actual.zoom), Text(expected.zoom)) << "zoom";
  EXPECT_EQ(Text(actual.focusDistance), Text(expected.focusDistance)) << "focus distance";
  EXPECT_EQ(Text(actual.origin), Text(expected.origin)) << "origin";
  EXPECT_EQ(Text(actual.target), Text(expected.target)) << "target";
  EXPECT_EQ(Text(actual.sight), Text(expected.sight)) << "sight";
  EXPECT_EQ(Text(actual.up), Text(expected.up)) << "up";
  EXPECT_EQ(actual.moveUpdate, expected.moveUpdate) << "update option";
  EXPECT_TRUE(actual == expected) << "and every other value";
}

class ORXCamPropertyDialogTest : public ORXHostTest {
protected:
  void SetUp() override {
    ORXHostTest::SetUp();
    ORXHostSession::Get().MakeUIActive(&Scene().Cameras());
  }
  void TearDown() override {
    dialog.Close();
    ORXHostTest::TearDown();
  }

public:
  // What a person does, for the tables' edits too.
  ORXHostCamera* AddCamera(const ORXCameraState& state) {
    pCamera = Scene().AddCamera(state);
    return pCamera;
  }
  void Open() {
    Scene().Select({pCamera});
    ASSERT_EQ(dialog.Open(), "");
    Recorder().modelEvents.clear();
  }

  static ORXCommand* Find(ORXCommand* pRoot, std::string_view name) {
    if (!pRoot) return nullptr;
    if (ORXCommand* pChild = pRoot->FindChild(name)) return pChild;
    for (ORXCommand* pChild : pRoot->GetChildren())
      if (ORXCommand* pFound = Find(pChild, name)) return pFound;
    return nullptr;
  }
  ORXCommand* Control(std::string_view name) {
    for (const ORXHostPropertyDialog::Page& page : dialog.GetPages())
      if (ORXCommand* pFound = Find(page.pPage, name)) return pFound;
    return nullptr;
  }
  ORXDlgSpinner& Spinner(const std::string& wheel) {
    return *dynamic_cast<ORXDlgSpinner*>(Find(Control(wheel), wheel + "Spinner"));
  }
  ORX2DViewer& WheelViewer(const std::string& wheel) {
    return *dynamic_cast<ORX2DViewer*>(Find(Control(wheel), "wheelViewer"));
  }
  ORX3DViewer& Preview() {
    return *dynamic_cast<ORXNavigation3DViewer*>(Control("viewer"))->GetViewer();
  }
  ORX3DViewpoint& PreviewViewpoint() { return Preview().GetMain3DViewpoint(); }
  void Type(const std::string& wheel, const std::string& text) {
    ASSERT_TRUE(ORXHostDialog::Type(Spinner(wheel), text)) << wheel;
  }
  void Click(const char* button) {
    ORXCommand* pButton = Control(button);
    if (auto* pRadio = dynamic_cast<ORXDlgRadioButton*>(pButton)) {
      ASSERT_TRUE(ORXHostDialog::Click(*pRadio));
    } else {
      ASSERT_TRUE(ORXHostDialog::Click(*dynamic_cast<ORXDlgCheckButton*>(pButton)));
    }
  }
  // A navigation of the user that is no animation: the viewpoint moved and said so once.
  void MovePreviewEye(const ORXMathPointf& origin) {
    ASSERT_TRUE(Call([&] { PreviewViewpoint().SetOrigin(origin); }));
  }
  static long Modifies() {
    const std::vector<ORXRecordedModelEvent>& events = ORXHostRecorder::Get().modelEvents;
    return std::count_if(events.begin(), events.end(), [](const ORXRecordedModelEvent& e) {
      return e.notificationClass == "ORXModify";
    });
  }
  bool Modified(const char* editor) { return dialog.FindPage(editor)->pPage->IsModified(); }

  ORXHostCamera* pCamera = nullptr;
  ORXHostPropertyDialog dialog;
};

// Every kind of edit on either page, then the dialog closed in every way that cancels: the camera
// is given back bit for bit, with its target on the sight line or off it.
TEST_F(ORXCamPropertyDialogTest, CancelGivesBackExactlyTheCameraTheDialogOpenedOn) {
  using Edit = std::function<void(ORXCamPropertyDialogTest&)>;
  struct Case {
    const char* name;
    int projection;
    // The page that gives back all that this edit changes when it alone cancels.
    const char* alone;
    Edit edit;
  };
  const Case cases[] = {
      {"preview orbit", 0, Position,
       [](ORXCamPropertyDialogTest& t) { ASSERT_TRUE(ORXHostWindows::Orbit(t.Preview(), 40)); }},
      {"preview dolly", 0, Lens,
       [](ORXCamPropertyDialogTest& t) { ASSERT_TRUE(ORXHostWindows::Dolly(t.Preview(), 300)); }},
      {"focal length typed", 0, Lens,
       [](ORXCamPropertyDialogTest& t) { t.Type("focalWheel", "35"); }},
      {"focal wheel turned", 0, Lens,
       [](ORXCamPropertyDialogTest& t) {
         ASSERT_TRUE(ORXHostDialog::Drag(t.WheelViewer("focalWheel"), {60, 70, 80}));
       }},
      {"zoom typed", 1, Lens, [](ORXCamPropertyDialogTest& t) { t.Type("zoomWheel", "0.00123"); }},
      {"projection switched", 0, Lens,
       [](ORXCamPropertyDialogTest& t) { t.Click("cylindricalRadio"); }},
      {"eye x", 0, Position, [](ORXCamPropertyDialogTest& t) { t.Type("xOriginWheel", "-200"); }},
      {"eye y", 0, Position, [](ORXCamPropertyDialogTest& t) { t.Type("yOriginWheel", "-2500"); }},
      {"eye z", 0, Position, [](ORXCamPropertyDialogTest& t) { t.Type("zOriginWheel", "700"); }},
      {"target x", 0, Position, [](ORXCamPropertyDialogTest& t) { t.Type("xTargetWheel", "10"); }},
      {"target y", 0, Position, [](ORXCamPropertyDialogTest& t) { t.Type("yTargetWheel", "20"); }},
      {"target z", 0, Position, [](ORXCamPropertyDialogTest& t) { t.Type("zTargetWheel", "30"); }},
      {"update option", 0, Position,
       [](ORXCamPropertyDialogTest& t) { t.Click("updateFromViewBut"); }},
  };
  enum class Way { Cancel, OkReopenCancel, PositionPageFirst, EditedPageAlone };
  const std::pair<Way, const char*> ways[] = {
      {Way::Cancel, "Cancel"},
      {Way::OkReopenCancel, "OK, reopened, the same edit, Cancel"},
      {Way::PositionPageFirst, "the position page cancels before the lens page"},
      {Way::EditedPageAlone, "only the page that gives the edit back cancels"},
  };
  for (bool onSightLine : {true, false})
    for (const Case& c : cases)
      for (const auto& [way, wayName] : ways) {
        SCOPED_TRACE(std::string(c.name) + "; " + wayName +
                     (onSightLine ? "" : "; target off the sight line"));
        ORXCameraState state = Tilted();
        state.projection = c.projection;
        if (!onSightLine) state.target = {-400.25, 1200.5, 900.125};
        if (!pCamera) AddCamera(state);
        pCamera->State() = state;
        Open();
        c.edit(*this);
        ASSERT_NE(pCamera->State(), state) << "the edit changed the camera";
        ORXCameraState expected = state;
        if (way == Way::OkReopenCancel) {
          ASSERT_TRUE(dialog.Ok());
          expected = pCamera->State();
          Open();
          c.edit(*this);
        }
        switch (way) {
        case Way::Cancel:
        case Way::OkReopenCancel:
          ASSERT_TRUE(dialog.Cancel());
          break;
        case Way::PositionPageFirst:
          for (const char* editor : {Position, Lens})
            ASSERT_TRUE(Call([&] { dialog.FindPage(editor)->spEditor->Cancel(); }));
          dialog.Close();
          break;
        case Way::EditedPageAlone:
          ASSERT_TRUE(Call([&] { dialog.FindPage(c.alone)->spEditor->Cancel(); }));
          dialog.Close();
          break;
        }
        ExpectSame(pCamera->State(), expected);
      }
}

// After any navigation in the preview the camera's angle and zoom agree through the page's own
// conversion at its focus distance, the projection in use giving the primary one; switching the
// projection afterwards frames alike.
TEST_F(ORXCamPropertyDialogTest, NavigationKeepsAngleAndZoomInStep) {
  struct Case {
    const char* name;
    int projection;
    std::function<bool(ORX3DViewer&)> navigate;
  };
  const Case cases[] = {
      {"conical, orbit", 0, [](ORX3DViewer& v) { return ORXHostWindows::Orbit(v, 40); }},
      {"conical, dolly", 0, [](ORX3DViewer& v) { return ORXHostWindows::Dolly(v, 500); }},
      {"cylindrical, orbit", 1, [](ORX3DViewer& v) { return ORXHostWindows::Orbit(v, 40); }},
      {"cylindrical, dolly", 1, [](ORX3DViewer& v) { return ORXHostWindows::Dolly(v, 500); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = Tilted();
    state.projection = c.projection;
    // The value that the projection does not use is out of step when the dialog opens.
    if (c.projection == 0)
      state.zoom = 1;
    else
      state.viewAngle = 30;
    if (!pCamera) AddCamera(state);
    pCamera->State() = state;
    Open();
    ASSERT_TRUE(c.navigate(Preview()));
    const ORXCameraState& now = pCamera->State();
    if (c.projection == 0) {
      EXPECT_EQ(now.viewAngle, state.viewAngle) << "the primary value is kept";
      EXPECT_EQ(now.zoom, *ORXCamLensConversion::ZoomFromAngle(now.viewAngle, now.focusDistance));
    } else {
      EXPECT_EQ(now.zoom, state.zoom) << "the primary value is kept";
      EXPECT_EQ(now.viewAngle, *ORXCamLensConversion::AngleFromZoom(now.zoom, now.focusDistance));
    }
    // Switched: the preview shows the other projection's value, which frames alike.
    Click(c.projection == 0 ? "cylindricalRadio" : "conicalRadio");
    EXPECT_EQ(PreviewViewpoint().GetZoom(), static_cast<float>(pCamera->State().zoom));
    EXPECT_EQ(PreviewViewpoint().GetAngle(), static_cast<float>(pCamera->State().viewAngle));
    ASSERT_TRUE(dialog.Cancel());
  }
}

// The set-up of the preview is announced once the dialog is open, and that notification alone is
// swallowed: the first navigation, one notification or an animation, moves the camera.
TEST_F(ORXCamPropertyDialogTest, TheFirstNavigationAfterOpeningMovesTheCamera) {
  AddCamera(Tilted());
  for (bool animated : {false, true}) {
    SCOPED_TRACE(animated ? "an animation (orbit)" : "one notification");
    pCamera->State() = Tilted();
    Open();
    EXPECT_EQ(ORXCamLensPropertyFrame::previewInitialising, 0) << "the set-up's notification came";
    EXPECT_FALSE(Modified(Lens));
    if (animated) {
      ASSERT_TRUE(ORXHostWindows::Orbit(Preview(), 40));
      EXPECT_EQ(pCamera->State().origin, ORXMathPoint(PreviewViewpoint().GetOrigin()));
    } else {
      MovePreviewEye({500, -2000, 700});
      EXPECT_EQ(pCamera->State().origin, ORXMathPoint(500, -2000, 700));
    }
    EXPECT_EQ(Modifies(), 1);
    EXPECT_TRUE(Modified(Lens));
    EXPECT_EQ(pCamera->State().updateFlag, 1);
    ASSERT_TRUE(dialog.Cancel());
  }
}

// A focal or zoom edit changes the camera's angle and zoom alone, one ORXModify per step: the
// preview does not send it back rounded to single precision.
TEST_F(ORXCamPropertyDialogTest, AFocalOrZoomEditChangesOnlyTheLens) {
  struct Case {
    const char* name;
    int projection;
    long steps; // ORXModify expected
    std::function<void(ORXCamPropertyDialogTest&)> edit;
  };
  const Case cases[] = {
      {"focal typed", 0, 1, [](ORXCamPropertyDialogTest& t) { t.Type("focalWheel", "35"); }},
      {"focal wheel, two drag steps", 0, 2,
       [](ORXCamPropertyDialogTest& t) {
         ASSERT_TRUE(ORXHostDialog::Drag(t.WheelViewer("focalWheel"), {60, 70, 80}));
       }},
      {"zoom typed", 1, 1, [](ORXCamPropertyDialogTest& t) { t.Type("zoomWheel", "0.00123"); }},
      {"zoom wheel, two drag steps", 1, 2,
       [](ORXCamPropertyDialogTest& t) {
         ASSERT_TRUE(ORXHostDialog::Drag(t.WheelViewer("zoomWheel"), {60, 70, 80}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = Tilted();
    state.projection = c.projection;
    if (!pCamera) AddCamera(state);
    pCamera->State() = state;
    Open();
    c.edit(*this);
    EXPECT_EQ(Modifies(), c.steps);
    ORXCameraState expected = state;
    expected.viewAngle = pCamera->State().viewAngle;
    expected.zoom = pCamera->State().zoom;
    EXPECT_NE(expected.viewAngle, state.viewAngle);
    ExpectSame(pCamera->State(), expected);
    ASSERT_TRUE(dialog.Cancel());
  }
}

// Each page shows the camera as it is now, whichever page changed it.
TEST_F(ORXCamPropertyDialogTest, EachPageShowsTheCameraAsItIsNow) {
  ORXCameraState state = Tilted();
  state.origin = {0, -1000, 0};
  AddCamera(state);
  Open();
  MovePreviewEye({500, -2000, 700});
  EXPECT_EQ(Spinner("xOriginWheel").GetText(), "500.000 mm");
  EXPECT_EQ(Spinner("zOriginWheel").GetText(), "700.000 mm");
  const ORXMathPoint target = pCamera->State().target;
  EXPECT_EQ(Spinner("yTargetWheel").GetValue(), target.y / 1000) << "the target follows the eye";
  Type("yOriginWheel", "-2500");
  EXPECT_EQ(pCamera->State().origin, ORXMathPoint(500, -2500, 700));
  EXPECT_EQ(pCamera->State().target, target) << "untouched coordinates keep their exact value";
  EXPECT_EQ(PreviewViewpoint().GetOrigin(), ORXMathPointf(500, -2500, 700))
      << "the preview follows the position page";
  EXPECT_EQ(Modifies(), 2);
}

// A spinner holds the value it was given or typed at full precision; what it shows keeps enough
// digits to tell it from its neighbours.
TEST_F(ORXCamPropertyDialogTest, TheZoomFieldHoldsAndShowsSmallZooms) {
  ORXCameraState state = Tilted();
  state.projection = 1;
  state.focusDistance = 10000;
  state.zoom = 0.000275;
  state.viewAngle = *ORXCamLensConversion::AngleFromZoom(state.zoom, state.focusDistance);
  AddCamera(state);
  Open();
  EXPECT_EQ(Spinner("zoomWheel").GetValue(), 0.000275);
  EXPECT_EQ(Spinner("zoomWheel").GetText(), "0.000275");
  Type("zoomWheel", "0.00001");
  EXPECT_EQ(pCamera->State().zoom, 0.00001);
  EXPECT_EQ(Spinner("zoomWheel").GetText(), "0.00001");
  ASSERT_TRUE(dialog.Cancel());

  // At 100 m the zoom of a 30 degree camera is some 1.7e-5.
  state.projection = 0;
  state.focusDistance = 100000;
  state.viewAngle = 30;
  state.zoom = *ORXCamLensConversion::ZoomFromAngle(30, state.focusDistance);
  pCamera->State() = state;
  Open();
  Click("cylindricalRadio");
  EXPECT_EQ(Spinner("zoomWheel").GetValue(), state.zoom);
  EXPECT_EQ(Spinner("zoomWheel").GetText(), "0.0000173");
  EXPECT_EQ(pCamera->State().zoom, state.zoom);
}

// Every value field of both pages shows its whole value and unit at the page's precision,
// nothing under the spinner's arrows.
TEST_F(ORXCamPropertyDialogTest, EveryFieldShowsItsWholeValueAndUnit) {
  ORXCameraState state = Tilted();
  state.origin = {-2400, 0, -99999.999};
  state.target = {56.456, 12345.678, -2400};
  state.viewAngle = 0.7; // some 982 mm
  AddCamera(state);
  for (int projection : {0, 1}) {
    SCOPED_TRACE(projection == 0 ? "conical" : "cylindrical");
    state.projection = projection;
    pCamera->State() = state;
    Open();
    EXPECT_EQ(Spinner("xOriginWheel").GetText(), "-2400.000 mm");
    EXPECT_EQ(Spinner("yOriginWheel").GetText(), "0.000 mm");
    EXPECT_EQ(Spinner("xTargetWheel").GetText(), "56.456 mm");
    int spinners = 0;
    for (const ORXHostPropertyDialog::Page& page : dialog.GetPages())
      for (const ORXDlgBox& box : ORXHostDialog::LayOut(*page.pPage))
        if (auto* pSpinner = dynamic_cast<ORXDlgSpinner*>(box.pDialog)) {
          ++spinners;
          EXPECT_TRUE(ORXHostDialog::ShowsWholeText(box))
              << pSpinner->GetName() << " shows \"" << pSpinner->GetText() << "\" in " << box.width
              << " pixels";
        }
    EXPECT_EQ(spinners, 7) << "six coordinates and the lens's shown field";
    ASSERT_TRUE(dialog.Cancel());
  }
}

} // namespace
