// A camera following the current viewer's main viewpoint: when tracking starts, what each end of
// a viewpoint animation does, and that stopping or destroying leaves no subscription behind.
#include "ORXCamLookThroughTest.h"

#include "ORXCameraModel/ORXICamViewpointServices.h"

namespace {

// Drives a camera's view tracker through a complete host scene and checks it by three traces: the
// callbacks counted on the viewpoint, the camera's state, and the recorder's lists of service
// calls and model events. Starting applies the camera to the viewpoint and subscribes to the end
// of its animations; from then on each animation end carries the viewpoint back into the camera.
// AddTrackedCamera has to run before a tracker is asked for, and Navigate plays the user
// afterwards. The recorder keeps adding up, so tests clear it before the step they measure.
class ORXCamViewpointServicesTest : public ORXHostTest {
protected:
  // A selected camera with its update-from-view option on.
  ORXHostCamera* AddTrackedCamera() {
    ORXCameraState state = CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0});
    state.selectState = 1;
    state.moveUpdate = 1;
    return Scene().AddCamera(state);
  }
  ORX3DViewpoint& Viewpoint() { return Scene().Viewer().GetMain3DViewpoint(); }
  // Counts callbacks on the viewpoint itself rather than asking the tracker, so a subscription
  // left behind shows even when IsTracking already answers false.
  std::size_t Subscriptions() {
    return Viewpoint().GetCallbackManager()->CountCallbacks(
        ORXViewpoint::VIEWPOINT_ANIMATION_STOPED);
  }
  // The user navigates: the viewpoint moves, then its animation ends.
  void Navigate(const ORXMathPointf& origin) {
    Viewpoint().StartAnimation();
    // The origin is set before the animation ends because the update happens at the end: set
    // afterwards, the new position would miss the callback.
    Viewpoint().SetOrigin(origin);
    Viewpoint().StopAnimation();
  }
};

TEST_F(ORXCamViewpointServicesTest, TrackingStartsOnlyForASelectedCameraFollowingTheView) {
  struct Case {
    const char* name;
    void (*prepare)(ORXHostScene&, ORXHostCamera&);
  } cases[] = {
      {"option off", [](ORXHostScene&, ORXHostCamera& c) { c.State().moveUpdate = 0; }},
      {"not selected", [](ORXHostScene&, ORXHostCamera& c) { c.State().selectState = 0; }},
      {"no selection state",
       [](ORXHostScene&, ORXHostCamera& c) { c.Withhold(ORXICamStateSelect::IID); }},
      {"no update-from-view option",
       [](ORXHostScene&, ORXHostCamera& c) { c.Withhold(ORXICamMoveUpdate::IID); }},
      {"no current layout",
       [](ORXHostScene&, ORXHostCamera&) { ORXHostFrame::Get().SetCurrentLayout(nullptr); }},
      {"no current window",
       [](ORXHostScene& s, ORXHostCamera&) { s.Layout().RemoveWindow(&s.Window()); }},
      {"no viewer", [](ORXHostScene& s, ORXHostCamera&) { s.Window().SetViewer(nullptr); }},
  };
  // Each case breaks its own document.
  EndScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Declared ahead of the tracker, so that at the end of each round the tracker's handle is
      // released while its scene still exists.
      ORXHostScene scene;
      ORXCameraState state = CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0});
      state.selectState = 1;
      state.moveUpdate = 1;
      ORXHostCamera* pCamera = scene.AddCamera(state);
      // The obstacle is put in place before the tracker is asked for, so StartTracking meets it
      // from the beginning.
      c.prepare(scene, *pCamera);
      ORXSp<ORXICamViewpointServices> spTracker = Ask<ORXICamViewpointServices>(pCamera);
      ASSERT_TRUE(spTracker);
      Recorder().serviceCalls.clear();
      // A refusal is silent: the call itself must succeed, and the refusal shows in IsTracking, in
      // the missing subscription and in the empty list of service calls.
      EXPECT_TRUE(Call([&] { spTracker->StartTracking(); }));
      EXPECT_FALSE(spTracker->IsTracking());
      EXPECT_EQ(scene.Viewer().GetMain3DViewpoint().GetCallbackManager()->CountCallbacks(
                    ORXViewpoint::VIEWPOINT_ANIMATION_STOPED),
                0u);
      EXPECT_TRUE(Recorder().serviceCalls.empty());
    }
  }
}

// A second start applies the camera again but replaces the subscription: two recorded calls, one
// callback. Two callbacks would update the camera twice for one animation end.
TEST_F(ORXCamViewpointServicesTest, StartingShowsTheCameraAndStartingAgainSubscribesAnew) {
  ORXHostCamera* pCamera = AddTrackedCamera();
  ORXSp<ORXICamViewpointServices> spTracker = Ask<ORXICamViewpointServices>(pCamera);
  spTracker->StartTracking();
  EXPECT_TRUE(spTracker->IsTracking());
  EXPECT_EQ(Viewpoint().GetOrigin(), ORXMathPointf(500, -800, 300));
  spTracker->StartTracking();
  EXPECT_TRUE(spTracker->IsTracking());
  EXPECT_EQ(Subscriptions(), 1u);
  EXPECT_EQ(Recorder().serviceCalls, (std::vector<std::string>{"ApplyCameraToViewpoint(Cam,1,0)",
                                                               "ApplyCameraToViewpoint(Cam,1,0)"}));
  // Starting shows the camera; only an animation end updates it.
  EXPECT_TRUE(Recorder().modelEvents.empty());
}

// Two navigations in a row show that the subscription outlives the first animation end.
TEST_F(ORXCamViewpointServicesTest, EveryAnimationEndUpdatesTheCameraWithOneModify) {
  ORXHostCamera* pCamera = AddTrackedCamera();
  ORXSp<ORXICamViewpointServices> spTracker = Ask<ORXICamViewpointServices>(pCamera);
  spTracker->StartTracking();
  const ORXRecordedModelEvent modify{"Cam", "ORXModify", "Cam", "ORXBaseUnknown", 1};
  for (const ORXMathPointf& origin : {ORXMathPointf(400, -900, 250), ORXMathPointf(0, -700, 0)}) {
    // Without clearing in each round, the second one would find two modify events and two service
    // calls instead of one.
    Recorder().modelEvents.clear();
    Recorder().serviceCalls.clear();
    Navigate(origin);
    EXPECT_EQ(pCamera->State().origin, ORXMathPoint(origin));
    EXPECT_EQ(Recorder().modelEvents, std::vector<ORXRecordedModelEvent>{modify});
    EXPECT_EQ(Recorder().serviceCalls,
              std::vector<std::string>{"ORXCamServices::UpdateCameraFromViewpoint(Cam)"});
  }
}

TEST_F(ORXCamViewpointServicesTest, AfterStoppingAnAnimationEndChangesNothing) {
  ORXHostCamera* pCamera = AddTrackedCamera();
  ORXSp<ORXICamViewpointServices> spTracker = Ask<ORXICamViewpointServices>(pCamera);
  spTracker->StartTracking();
  spTracker->StopTracking();
  EXPECT_FALSE(spTracker->IsTracking());
  EXPECT_EQ(Subscriptions(), 0u);
  spTracker->StopTracking(); // nothing held: nothing to do
  Navigate({0, -700, 0});
  // The viewpoint now stands at (0, -700, 0), so a camera still following it would have left its
  // starting origin.
  EXPECT_EQ(pCamera->State().origin, ORXMathPoint(500, -800, 300));
  EXPECT_TRUE(Recorder().modelEvents.empty());
}

// The host may still hold the tracker when the camera goes: a deleted camera follows the view no
// more.
TEST_F(ORXCamViewpointServicesTest, DeletingTheCameraEndsTheTracking) {
  ORXHostCamera* pCamera = AddTrackedCamera();
  ORXSp<ORXICamViewpointServices> spTracker = Ask<ORXICamViewpointServices>(pCamera);
  spTracker->StartTracking();
  ASSERT_TRUE(spTracker->IsTracking());
  // The tracker's handle is still held here, so it is the deletion that ends the tracking and not
  // the release of the extension.
  ASSERT_TRUE(Call([&] { pCamera->Delete(); }));
  EXPECT_FALSE(spTracker->IsTracking());
  EXPECT_EQ(Subscriptions(), 0u);
  // Cleared after the deletion, so that the empty lists below speak of the navigation alone.
  Recorder().Clear();
  Navigate({0, -700, 0});
  EXPECT_EQ(pCamera->State().origin, ORXMathPoint(500, -800, 300));
  EXPECT_TRUE(Recorder().modelEvents.empty());
  EXPECT_TRUE(Recorder().serviceCalls.empty());
}

TEST_F(ORXCamViewpointServicesTest, DestroyingWhileTrackingRemovesTheSubscription) {
  ORXHostCamera* pCamera = AddTrackedCamera();
  ORXSp<ORXICamViewpointServices> spTracker = Ask<ORXICamViewpointServices>(pCamera);
  spTracker->StartTracking();
  EXPECT_EQ(Subscriptions(), 1u);
  // The camera lets its kept extension go; the last handle ends it.
  pCamera->Delete();
  // The count is read after both the deletion and the release of the last handle, so a callback
  // that outlived either of them would show.
  spTracker.reset();
  EXPECT_EQ(Subscriptions(), 0u);
  Recorder().modelEvents.clear();
  Navigate({0, -700, 0});
  EXPECT_TRUE(Recorder().modelEvents.empty());
}

} // namespace
