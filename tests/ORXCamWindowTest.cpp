// A camera's window: where it opens and what its viewer copies, following the camera's moves and
// name, writing the camera back after a navigation in it, and its end by the host, the user or the
// camera's deletion, each leaving no subscription behind.
#include "ORXCamLookThroughTest.h"

#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXCameraModel/ORXICamWindow.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXFrame/ORXFrmCameraEvents.h"
#include "ORXHost/ORXHostWindows.h"
#include "ORXVisualization/ORX3DLightSourceRep.h"
#include "ORXVisualization/ORXVisManager.h"

#include <functional>

namespace {

// The events the layout's callback manager carries for a camera window.
const char* const kLayoutEvents[] = {ORXFrmAuxWindow::AUXWINDOW_DELETED,
                                     ORXFrmCameraEvents::CAMERA_RENAMED, ORXCamEvents::CAMERA_MOVED,
                                     ORXFrmAuxWindow::VIEWER_ACTIVATED,
                                     ORXFrmAuxWindow::VIEWER_SELECTED};

// Each test drives the camera through Open and Close and then reads the outcome from three places:
// the live windows of ORXHostWindows, the events and service calls noted since the last
// Recorder().Clear(), and the subscription counts on the layout's callback manager. Tests
// therefore clear the recorder right before the step they measure.
class ORXCamWindowTest : public ORXHostTest {
protected:
  // The main viewer looks at the product from the front, above; Cam looks at it from the left.
  void SetUp() override {
    ORXHostTest::SetUp();
    // The sight direction runs from (0, -6000, 3000) towards the origin, and the distance is
    // sqrt(6000² + 3000²) = 6708.2, so the focus of 6708 lies practically at the origin.
    ORX3DViewpoint& viewpoint = MainViewpoint();
    viewpoint.SetOrigin({0, -6000, 3000});
    viewpoint.SetSightDirection(ORXMathDirectionf(0, 6000, -3000).Normalized(), {0, 0, 1});
    viewpoint.SetFocus(6708);
    viewpoint.SetAngle(20);
    // Cam's position differs from the main viewer's, so a test can tell whether a window shows the
    // copied main view or the camera's own.
    _pCamera = Scene().AddCamera(CameraLookingAt("Cam", {-2500, -1000, 800}, {0, 0, 300}));
    // What adding the camera recorded must not count in a test's expectations.
    Recorder().Clear();
  }

  ORXHostCamera& Cam() { return *_pCamera; }
  ORX3DViewpoint& MainViewpoint() { return Scene().Viewer().GetMain3DViewpoint(); }
  ORXCallbackManager& LayoutEvents() { return *Scene().Layout().GetCallbackManager(); }

  // A request into the camera's ORXICamWindow; false when it was aborted.
  bool Open(ORXHostCamera& camera) {
    // A camera that does not answer the interface also gives false, without any call. True only
    // means that the call ran through: the tests of refused openings get true here and 0 from
    // IsOpen.
    ORXSp<ORXICamWindow> spWindow = Ask<ORXICamWindow>(&camera);
    return spWindow && Call([&] { spWindow->OpenWindow(); });
  }
  bool Close(ORXHostCamera& camera) {
    ORXSp<ORXICamWindow> spWindow = Ask<ORXICamWindow>(&camera);
    return spWindow && Call([&] { spWindow->CloseWindow(); });
  }
  // The answer is dereferenced directly, so the camera must provide ORXICamWindow.
  int IsOpen(ORXHostCamera& camera) { return Ask<ORXICamWindow>(&camera)->IsWindowOpen(); }

  // The auxiliary windows alive, oldest first, and the only one there.
  std::vector<ORXFrmAuxWindow*> Windows() { return ORXHostWindows::Get().GetWindows(); }
  ORXFrmAuxWindow& Window() {
    // The fatal ASSERT macros need a function returning void, so a wrong number of windows is
    // recorded as a failure here and the test goes on.
    if (Windows().size() != 1) ADD_FAILURE() << Windows().size() << " windows";
    return *Windows().front();
  }
  ORX3DViewer& ViewerOf(ORXFrmAuxWindow& window) {
    return *dynamic_cast<ORX3DViewer*>(window.GetViewer());
  }
  ORX3DViewpoint& ViewpointOf(ORXFrmAuxWindow& window) {
    return ViewerOf(window).GetMain3DViewpoint();
  }

  // The recorded events of these names, in order.
  std::vector<ORXRecordedEvent> Events(std::initializer_list<const char*> names) {
    // The recorded events form the outer loop, so the result keeps the order in which they
    // happened, whatever the order of the names.
    std::vector<ORXRecordedEvent> events;
    for (const ORXRecordedEvent& e : Recorder().events)
      for (const char* name : names)
        if (e.event == name) events.push_back(e);
    return events;
  }
  std::vector<ORXRecordedEvent> WindowEvents() {
    return Events({ORXCamEvents::CAMERA_WINDOW_CREATED, ORXCamEvents::CAMERA_WINDOW_DELETED,
                   ORXCamEvents::CAMERA_WINDOW_EDITED});
  }
  // The end of a window is expected with the camera's ORXICamera pointer, while its creation is
  // expected with the ORXI3DCamera pointer, so this helper does not serve for both.
  static ORXRecordedEvent Deleted(ORXHostCamera& camera) {
    return {ORXCamEvents::CAMERA_WINDOW_DELETED, "", Ask<ORXICamera>(&camera).get()};
  }
  // Subscriptions on the layout's callback manager, by event.
  std::vector<std::size_t> LayoutSubscriptions(ORXCallbackManager& manager) {
    // The counts stand in the order of kLayoutEvents: one open window gives {1, 1, 1, 1, 1}. The
    // manager is a parameter so that one taken off the layout can still be counted.
    std::vector<std::size_t> counts;
    for (const char* event : kLayoutEvents)
      counts.push_back(manager.CountCallbacks(event));
    return counts;
  }
  // Counts how often a camera's view was put into a viewpoint since the recorder was last cleared.
  std::size_t WindowApplies() { return ServiceCalls("ApplyCameraToViewpoint").size(); }

private:
  ORXHostCamera* _pCamera = nullptr;
};

// The same view (directions to float precision: the host keeps the up direction across the sight).
void ExpectSameView(const ORX3DViewpoint& actual, const ORX3DViewpoint& expected) {
  // Origin, angle and focus must be equal to the last bit, since a copy does no arithmetic on
  // them; only the two directions get a tolerance.
  EXPECT_EQ(actual.GetOrigin(), expected.GetOrigin());
  // The loop goes over pointers to the two getters, so sight and up direction share one check by
  // the distance between the vectors.
  for (auto direction : {&ORX3DViewpoint::GetSightDirection, &ORX3DViewpoint::GetUpDirection}) {
    const ORXMathDirectionf a = (actual.*direction)(), e = (expected.*direction)();
    EXPECT_NEAR(a.DistanceTo(e), 0, 1e-6);
  }
  EXPECT_EQ(actual.GetAngle(), expected.GetAngle());
  EXPECT_EQ(actual.GetFocus(), expected.GetFocus());
}

// Compares the origin and the view angle only, with tolerances for the float viewpoint; the sight
// direction and the focus are not part of this check.
void ExpectCameraView(const ORX3DViewpoint& viewpoint, ORXHostCamera& camera) {
  const ORXCameraState& state = camera.State();
  const ORXMathPointf origin = viewpoint.GetOrigin();
  EXPECT_NEAR(origin.x, state.origin.x, 1e-3);
  EXPECT_NEAR(origin.y, state.origin.y, 1e-3);
  EXPECT_NEAR(origin.z, state.origin.z, 1e-3);
  EXPECT_NEAR(viewpoint.GetAngle(), state.viewAngle, 1e-6);
}

// Returns the number of clipping planes of the viewer and, where asked, their points and mode.
// Each plane has three floats for its point, so two planes give six values; with no plane the
// points come back empty.
int Planes(ORXViewer& viewer, std::vector<float>* pPoints = nullptr, int* pMode = nullptr) {
  const float* points = nullptr;
  const float* normals = nullptr;
  int mode = 0;
  const int n = viewer.GetSupport().IsClipped(points, normals, mode);
  if (pPoints) pPoints->assign(points, points + 3 * n);
  if (pMode) *pMode = mode;
  return n;
}

TEST_F(ORXCamWindowTest, OpeningMakesOneWindowOnTheMainWindowTitledWithTheCamera) {
  ASSERT_TRUE(Open(Cam()));
  EXPECT_EQ(IsOpen(Cam()), 1);
  ASSERT_EQ(Windows().size(), 1u);
  ORXFrmAuxWindow& window = Window();
  EXPECT_STREQ(window.IsA(), "ORXCamFrmWindow");
  EXPECT_TRUE(window.IsAKindOf("ORXFrmAuxWindow"));
  EXPECT_EQ(window.GetMainWindow(), &Scene().Window());
  EXPECT_EQ(window.GetEditor(), &Scene().Editor());
  EXPECT_EQ(window.GetTitle(), ORXUnicodeString("Cam"));
  EXPECT_TRUE(window.GetName().IsEmpty());
  // The new window comes after the main window in the layout's list, which is also how the tests
  // check later that it has left the layout.
  EXPECT_EQ(Scene().Layout().GetWindowList(0, 0),
            (std::vector<ORXFrmWindow*>{&Scene().Window(), &window}));

  // Its content: a frame filled by an 800 x 500 navigation viewer, the window's viewer.
  ORXDlgFrame* pFrame = window.GetViewerFrame();
  ASSERT_NE(pFrame, nullptr);
  EXPECT_EQ(pFrame->GetName(), "FrameViewer");
  EXPECT_EQ(pFrame->GetStyle(), 0xc0000u);
  // Asserted before the child is taken by index, as the attachments are below before the second
  // one is read.
  ASSERT_EQ(pFrame->GetChildren().size(), 1u);
  auto* pControl = dynamic_cast<ORXNavigation3DViewer*>(pFrame->GetChildren()[0]);
  ASSERT_NE(pControl, nullptr);
  EXPECT_EQ(pControl->GetName(), "Viewer");
  EXPECT_EQ(pControl->GetStyle(), 0x40000u);
  ASSERT_EQ(pFrame->GetAttachments().size(), 2u);
  EXPECT_EQ(pFrame->GetAttachments()[1].mode, 4) << "stretched";
  // The window must report the very viewer of the control in its frame, not a second one.
  EXPECT_EQ(window.GetViewer(), pControl->GetViewer());
  float width = 0, height = 0;
  window.GetViewer()->GetGraphicSize(width, height);
  EXPECT_EQ(width, 800);
  EXPECT_EQ(height, 500);

  // The creation is announced exactly once, and neither an end nor an edit comes with it.
  EXPECT_EQ(WindowEvents(), (std::vector<ORXRecordedEvent>{{ORXCamEvents::CAMERA_WINDOW_CREATED, "",
                                                            Ask<ORXI3DCamera>(&Cam()).get()}}));
  EXPECT_EQ(LayoutSubscriptions(LayoutEvents()), (std::vector<std::size_t>{1, 1, 1, 1, 1}));
  // This subscription is on the window's own viewpoint, not on the layout. Where it is missing, as
  // in the test without a vis manager, a navigation is not written back to the camera.
  EXPECT_EQ(ViewpointOf(window).GetCallbackManager()->CountCallbacks(
                ORXViewpoint::VIEWPOINT_ANIMATION_STOPED),
            1u);

  // A second opening does nothing.
  Recorder().Clear();
  // The call itself succeeds; what shows that it did nothing is the unchanged window count, the
  // absence of events and the subscriptions, which would stand at 2 had it followed the events
  // again.
  ASSERT_TRUE(Open(Cam()));
  EXPECT_EQ(Windows().size(), 1u);
  EXPECT_TRUE(WindowEvents().empty());
  EXPECT_EQ(LayoutSubscriptions(LayoutEvents()), (std::vector<std::size_t>{1, 1, 1, 1, 1}));
}

TEST_F(ORXCamWindowTest, OpensOnTheFirstWindowOfTheCurrentEditorThatHasAViewer) {
  // Three extra windows surround the scene's own one: the first has the right editor but no
  // viewer, the second a viewer but another editor, and the last has both but comes too late.
  ORXSp<ORXFrmEditor> spOther = ORXMake<ORXFrmEditor>();
  ORXSp<ORXFrmWindow> spBare = ORXMake<ORXFrmWindow>("No viewer");
  spBare->SetEditor(&Scene().Editor());
  ORXSp<ORXFrmWindow> spForeign = ORXMake<ORXFrmWindow>("Another document");
  spForeign->SetEditor(spOther.get());
  spForeign->SetViewer(&Scene().Viewer());
  ORXSp<ORXFrmWindow> spSecond = ORXMake<ORXFrmWindow>("Second view");
  spSecond->SetEditor(&Scene().Editor());
  spSecond->SetViewer(&Scene().Viewer());
  ORXSp<ORXFrmLayout> spLayout = ORXMake<ORXFrmLayout>();
  // The order is the point of the test: two windows that each miss one condition, then the
  // expected one, then another that would also do.
  for (ORXFrmWindow* p : {spBare.get(), spForeign.get(), &Scene().Window(), spSecond.get()})
    spLayout->AddWindow(p);
  ORXHostFrame::Get().SetCurrentLayout(spLayout.get());

  ASSERT_TRUE(Open(Cam()));
  EXPECT_EQ(Window().GetMainWindow(), &Scene().Window());
  // The camera window is closed while the layout it was opened in is still the current one; only
  // then does the scene's layout come back.
  ASSERT_TRUE(Close(Cam()));
  ORXHostFrame::Get().SetCurrentLayout(&Scene().Layout());
  // Both windows were given the scene's viewer, so they let go of it before they end.
  spForeign->SetViewer(nullptr);
  spSecond->SetViewer(nullptr);
}

TEST_F(ORXCamWindowTest, NothingOpensWithoutAWindowOfTheCurrentEditorThatHasAViewer) {
  // Each case takes away one thing that opening needs from an otherwise complete scene, so a
  // refusal can be traced to that one condition.
  struct Case {
    const char* name;
    std::function<void(ORXHostScene&)> prepare;
  } cases[] = {
      {"the main window is another editor's",
       [](ORXHostScene& s) { s.Window().SetEditor(ORXMake<ORXFrmEditor>().get()); }},
      {"the main window has no viewer", [](ORXHostScene& s) { s.Window().SetViewer(nullptr); }},
      {"only a camera window has a viewer",
       [this](ORXHostScene& s) {
         // The other camera's window is opened first, while the main window still has its viewer.
         // Afterwards it is the only window with a viewer, and it must not be taken as the main
         // window of a further one.
         ORXHostCamera* pOther = s.AddCamera(CameraLookingAt("Other", {0, -900, 100}, {}));
         ASSERT_TRUE(Open(*pOther));
         s.Window().SetViewer(nullptr);
       }},
      {"no current editor", [](ORXHostScene&) { ORXHostFrame::Get().SetCurrentEditor(nullptr); }},
      {"no current layout", [](ORXHostScene&) { ORXHostFrame::Get().SetCurrentLayout(nullptr); }},
      {"no camera interface",
       [](ORXHostScene& s) { s.FindCamera("Cam")->Withhold(ORXI3DCamera::IID); }},
  };
  // Each case breaks its own document.
  EndScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh scene for each pass, since the preparations are not undone.
    ORXHostScene scene;
    ORXHostCamera* pCamera = scene.AddCamera(CameraLookingAt("Cam", {-2500, -1000, 800}, {}));
    c.prepare(scene);
    // Counted after the preparation, because one case leaves another camera's window open: there
    // it is 1, in the others 0.
    const std::size_t before = Windows().size();
    Recorder().Clear();
    // A missing condition is no abort: the request returns normally and merely opens nothing.
    ASSERT_TRUE(Open(*pCamera));
    EXPECT_EQ(IsOpen(*pCamera), 0);
    EXPECT_EQ(Windows().size(), before);
    EXPECT_TRUE(WindowEvents().empty());
    // Each open window follows its deletion once, so the number of windows is also the number of
    // subscriptions expected: 1 with the other camera's window, otherwise 0.
    EXPECT_EQ(
        scene.Layout().GetCallbackManager()->CountCallbacks(ORXFrmAuxWindow::AUXWINDOW_DELETED),
        before);
  }
}

TEST_F(ORXCamWindowTest, TheWindowsViewerCopiesTheMainViewer) {
  const int modes[] = {0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192};
  ORX3DViewer& main = Scene().Viewer();
  // Every mode gets its own value, 1 to 15, and none gets 0. A mode that was left out or copied
  // from its neighbour therefore shows up as a wrong number.
  for (int i = 0; i < 15; ++i)
    main.SetViewMode(modes[i], i + 1);
  // A mode beyond the copied ones is set as well, to show that the window takes over a fixed set
  // and not whatever the main viewer has.
  main.SetViewMode(16384, 99);
  main.SetBackgroundColor(0.1f, 0.2f, 0.3f, 0);
  main.SetGlobalAmbientLight(0.4f, 0.5f, 0.6f);
  Scene().Environment().SetVignetting(0.7f);
  // The camera looked through is a third one, not Cam, so the check below cannot pass because the
  // window put its own camera into the environment.
  ORXHostCamera* pActive = Scene().AddCamera(CameraLookingAt("Active", {0, -900, 100}, {}));
  Scene().Environment().SetActiveCamera(pActive);

  ASSERT_TRUE(Open(Cam()));
  ORX3DViewer& copy = ViewerOf(Window());
  for (int i = 0; i < 15; ++i) {
    SCOPED_TRACE(modes[i]);
    EXPECT_EQ(copy.ViewMode(modes[i]), i + 1);
  }
  EXPECT_EQ(copy.ViewMode(16384), 0) << "not a view mode the window copies";
  float rgb[3] = {};
  copy.GetBackgroundColor(rgb[0], rgb[1], rgb[2]);
  EXPECT_EQ(std::vector<float>(rgb, rgb + 3), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  // The option is not taken over with the colour: the main viewer was given 0 as its last
  // argument, and the window's viewer must have 1.
  EXPECT_EQ(copy.GetBackgroundOption(), 1);
  copy.GetGlobalAmbientLight(rgb[0], rgb[1], rgb[2]);
  EXPECT_EQ(std::vector<float>(rgb, rgb + 3), (std::vector<float>{0.4f, 0.5f, 0.6f}));

  // The viewpoints are duplicated: the window shows the main viewer's scene from its view.
  ExpectSameView(ViewpointOf(Window()), MainViewpoint());
  // Equal values alone would also fit a viewpoint that was merely set alike; the scene source
  // proves that the window's viewpoints show the main viewer's 3D and 2D scenes.
  ORXVisManager* pVisManager = ORXVisManager::GetVisManager();
  EXPECT_EQ(pVisManager->GetSceneSource(&ViewpointOf(Window())), &MainViewpoint());
  EXPECT_EQ(pVisManager->GetSceneSource(&copy.GetMain2DViewpoint()), &main.GetMain2DViewpoint());
  // Exactly two duplications are allowed, the 3D viewpoint before the 2D one.
  EXPECT_EQ(ServiceCalls("ORXVisManager::"),
            (std::vector<std::string>{"ORXVisManager::DuplicateViewpoint(3D,3D)",
                                      "ORXVisManager::DuplicateViewpoint(2D,2D)"}));

  // The environment is a clone: the same camera looked through and settings, another object.
  ORXSp<ORXICamInfinitEnvironment> spEnvironment = ORXQuery<ORXICamInfinitEnvironment>(&copy);
  ASSERT_TRUE(spEnvironment);
  // Identity is compared as components, not by the equality of interface pointers. Were it the
  // same object, a change made in the window would reach the main viewer too.
  EXPECT_FALSE(
      ORXOmxAreCOMEqual(spEnvironment.get(), static_cast<ORXComponent*>(&Scene().Environment())));
  EXPECT_EQ(spEnvironment->GetVignetting(), 0.7f);
  ORXSp<ORXICamFeatCamera> spLookedThrough;
  spEnvironment->GetActiveCamera(spLookedThrough);
  EXPECT_TRUE(ORXOmxAreCOMEqual(spLookedThrough.get(), static_cast<ORXComponent*>(pActive)));
  spLookedThrough.reset();
  spEnvironment.reset();
  // The scene's environment lets go of the added camera again before the scene ends.
  Scene().Environment().SetActiveCamera(nullptr);
}

TEST_F(ORXCamWindowTest, LightSourceRepsAreCopiedWhenPresent) {
  struct Case {
    const char* name;
    // The two light sources are independent, so all four combinations are tried; "second only"
    // would fail if copying stopped at the first empty place.
    bool first, second;
  } cases[] = {{"none", false, false},
               {"first only", true, false},
               {"second only", false, true},
               {"both", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A null pointer stands for a light source that is not there, and the copy must keep it in the
    // same place.
    Scene().Viewer().SetLightSourceReps(
        c.first ? ORX3DLightSourceRep::CreateRep({0, 0, -1}, {1, 1, 0.9f}) : nullptr,
        c.second ? ORX3DLightSourceRep::CreateRep({1, 0, 0}, {0.2f, 0.2f, 0.3f}) : nullptr);
    ASSERT_TRUE(Open(Cam()));
    ORX3DLightSourceRep* source[2] = {};
    ORX3DLightSourceRep* copy[2] = {};
    Scene().Viewer().GetLightSourceReps(source[0], source[1]);
    ViewerOf(Window()).GetLightSourceReps(copy[0], copy[1]);
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE(i);
      // Asserted, so that past the next line both pointers are known to be set and can be
      // dereferenced.
      ASSERT_EQ(copy[i] != nullptr, source[i] != nullptr);
      if (!copy[i]) continue;
      EXPECT_NE(copy[i], source[i]) << "a copy";
      EXPECT_EQ(copy[i]->GetDirection(), source[i]->GetDirection());
      EXPECT_EQ(copy[i]->GetLightColor(), source[i]->GetLightColor());
    }
    // The light sources are copied when a window is opened, and opening a second time does
    // nothing, so each case needs the window closed to get a new copy.
    ASSERT_TRUE(Close(Cam()));
  }
  Scene().Viewer().SetLightSourceReps(nullptr, nullptr);
}

// The window starts as a copy of the main view; activating or selecting a viewer puts the camera's
// view into it, with the main view's clipping planes.
TEST_F(ORXCamWindowTest, ActivatingAViewerShowsTheCameraWithTheMainViewsSectioning) {
  // Two planes at three floats each: one through (0, 0, 300) with a normal along z, one through
  // the origin with a normal along x.
  const float points[] = {0, 0, 300, 0, 0, 0};
  const float normals[] = {0, 0, 1, 1, 0, 0};
  Scene().Viewer().AddClippingPlane(2, points, normals, 3);
  struct Case {
    const char* name;
    const char* event;
  } cases[] = {{"activated", ORXFrmAuxWindow::VIEWER_ACTIVATED},
               {"selected", ORXFrmAuxWindow::VIEWER_SELECTED}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Open(Cam()));
    // Opening alone copies the main view but not its sectioning: the main viewer has two planes by
    // now and the window still has none.
    ExpectSameView(ViewpointOf(Window()), MainViewpoint());
    EXPECT_EQ(Planes(ViewerOf(Window())), 0);
    Recorder().Clear();
    // The event is sent with no data, so the window has to react to the event itself and not to a
    // particular viewer named in it.
    ASSERT_TRUE(Call([&] { LayoutEvents().DispatchCallbacks(c.event, nullptr, nullptr); }));
    // One event, one application: the camera's view must not be put in twice.
    EXPECT_EQ(ServiceCalls("ApplyCameraToViewpoint"),
              std::vector<std::string>{"ApplyCameraToViewpoint(Cam,0,0)"});
    ExpectCameraView(ViewpointOf(Window()), Cam());
    std::vector<float> carried;
    int mode = 0;
    EXPECT_EQ(Planes(ViewerOf(Window()), &carried, &mode), 2);
    EXPECT_EQ(carried, std::vector<float>(points, points + 6));
    EXPECT_EQ(mode, 3);
    // The next case needs a window that has not yet reacted to anything, which only a new opening
    // gives.
    ASSERT_TRUE(Close(Cam()));
  }
}

TEST_F(ORXCamWindowTest, ACameraMoveReappliesOnlyThatCameraAndTheMainSectioning) {
  ORXHostCamera* pOther = Scene().AddCamera(CameraLookingAt("Other", {0, -900, 100}, {}));
  ASSERT_TRUE(Open(Cam()));
  // Activating first puts the camera's view into the window. The plane is added to the main viewer
  // only afterwards, so the window has none until a move brings it.
  ASSERT_TRUE(ORXHostWindows::Get().ActivateWindow(Window()));
  const float points[] = {0, 0, 500};
  const float normals[] = {0, 0, 1};
  Scene().Viewer().AddClippingPlane(1, points, normals, 0);
  // The state is changed without any announcement, so the window can learn of the new position
  // only from the event sent below.
  Cam().State().origin = {-3000, -1500, 900};
  struct Case {
    const char* name;
    // The cast to ORXComponent matters: a void pointer carries no type, and the address of a base
    // part can differ from that of the whole object, so sender and receiver must agree on the
    // base.
    void* pData;
    bool reapplied;
  } cases[] = {{"another camera", static_cast<ORXComponent*>(pOther), false},
               {"no camera", nullptr, false},
               {"this camera", static_cast<ORXComponent*>(&Cam()), true}};
  // The matching camera has to come last. Once it has been reapplied the window keeps the plane,
  // and the cases that expect none would fail after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().Clear();
    ASSERT_TRUE(Call(
        [&] { LayoutEvents().DispatchCallbacks(ORXCamEvents::CAMERA_MOVED, nullptr, c.pData); }));
    EXPECT_EQ(WindowApplies(), c.reapplied ? 1u : 0u);
    EXPECT_EQ(Planes(ViewerOf(Window())), c.reapplied ? 1 : 0);
    if (c.reapplied) ExpectCameraView(ViewpointOf(Window()), Cam());
  }
}

TEST_F(ORXCamWindowTest, NavigatingWritesTheCameraBackWithoutRedrivingTheWindow) {
  ASSERT_TRUE(Open(Cam()));
  ORXFrmAuxWindow& window = Window();
  // The window opens with the main view, so it is activated to let the navigation start from the
  // camera's own view.
  ASSERT_TRUE(ORXHostWindows::Get().ActivateWindow(window));
  Recorder().Clear();

  ASSERT_TRUE(ORXHostWindows::Orbit(ViewerOf(window), 40));
  // Compared after the orbit, this shows that the camera took over the new view; had it not been
  // updated, its origin would still be the one it had before.
  ExpectCameraView(ViewpointOf(window), Cam());
  EXPECT_EQ(ServiceCalls("ORXCamServices::UpdateCameraFromViewpoint"),
            std::vector<std::string>{"ORXCamServices::UpdateCameraFromViewpoint(Cam)"});
  // One navigation makes one modification of the camera, so dependent objects are updated once.
  EXPECT_EQ(Recorder().modelEvents,
            (std::vector<ORXRecordedModelEvent>{{"Cam", "ORXModify", "Cam", "ORXBaseUnknown", 1}}));
  // The update announced the move, and the window did not follow its own change.
  EXPECT_EQ(Events({ORXCamEvents::CAMERA_MOVED, ORXCamEvents::CAMERA_WINDOW_EDITED}),
            (std::vector<ORXRecordedEvent>{
                {ORXCamEvents::CAMERA_MOVED, "", static_cast<ORXComponent*>(&Cam())},
                {ORXCamEvents::CAMERA_WINDOW_EDITED, "", nullptr}}));
  // Putting the camera back into the viewpoint it was just read from would be a loop between
  // window and camera.
  EXPECT_EQ(WindowApplies(), 0u);

  // It follows the camera's later moves again.
  EXPECT_EQ(LayoutEvents().CountCallbacks(ORXCamEvents::CAMERA_MOVED), 1u);
  // Had the navigation lost the subscription, this move would apply nothing; had it doubled it,
  // the view would be applied twice.
  Cam().AnnounceMoved();
  EXPECT_EQ(WindowApplies(), 1u);
}

// The main view cut by no plane leaves the window's own sectioning; cut, it gives the window its
// planes.
TEST_F(ORXCamWindowTest, OnlyAMainViewCutByPlanesGivesTheWindowItsPlanes) {
  ASSERT_TRUE(Open(Cam()));
  const float own[] = {0, 0, 100};
  const float ownNormal[] = {0, 1, 0};
  // The window gets a plane of its own, through (0, 0, 100) and with mode 2, which differs from
  // the main view's planes in every value checked.
  ViewerOf(Window()).AddClippingPlane(1, own, ownNormal, 2);
  struct Case {
    const char* name;
    int mainPlanes;
    std::vector<float> points;
    int mode;
  };
  const float points[] = {0, 0, 300, 0, 0, 0};
  const float normals[] = {0, 0, 1, 1, 0, 0};
  // The uncut case must run first, because the second one replaces the window's own plane, which
  // could then no longer be seen to survive.
  const Case cases[] = {{"main view not cut", 0, {0, 0, 100}, 2},
                        {"main view cut by two planes", 2, {0, 0, 300, 0, 0, 0}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With a count of 0 the call adds no plane, so the main view stays uncut in the first case.
    Scene().Viewer().AddClippingPlane(c.mainPlanes, points, normals, 3);
    ASSERT_TRUE(Call([&] {
      LayoutEvents().DispatchCallbacks(ORXFrmAuxWindow::VIEWER_ACTIVATED, nullptr, nullptr);
    }));
    ExpectCameraView(ViewpointOf(Window()), Cam());
    std::vector<float> shown;
    int mode = 0;
    // The expected number of planes follows from the points: 3 values are one plane, 6 are two.
    EXPECT_EQ(Planes(ViewerOf(Window()), &shown, &mode), static_cast<int>(c.points.size() / 3));
    EXPECT_EQ(shown, c.points);
    EXPECT_EQ(mode, c.mode);
  }
}

// The camera is written back and announced with its ORXModify before the window says that it
// edited the camera.
TEST_F(ORXCamWindowTest, TheWindowEditedEventFollowsTheModify) {
  ASSERT_TRUE(Open(Cam()));
  ASSERT_TRUE(ORXHostWindows::Get().ActivateWindow(Window()));
  Recorder().Clear();
  // Holds, for each edited event, how many modifications had been recorded when it arrived.
  std::vector<std::size_t> modifiesBefore;
  // The id is kept because the callback refers to variables of this test and has to be removed
  // before they end.
  const int id =
      LayoutEvents().AddCallback(ORXCamEvents::CAMERA_WINDOW_EDITED,
                                 [&](ORXCallbackManager*, const char*, ORXNotification*, void*) {
                                   modifiesBefore.push_back(Recorder().modelEvents.size());
                                 });
  ASSERT_TRUE(ORXHostWindows::Orbit(ViewerOf(Window()), 40));
  LayoutEvents().RemoveCallback(id);
  // The single entry says that the event came once, and its value 1 that the modification was
  // already there; an event sent too early would have noted 0.
  EXPECT_EQ(modifiesBefore, std::vector<std::size_t>{1});
  // Still one at the end, so no further modification followed the event.
  EXPECT_EQ(Recorder().modelEvents.size(), 1u);
}

TEST_F(ORXCamWindowTest, RenamingRetitlesOnlyThatCamerasWindow) {
  ORXHostCamera* pOther = Scene().AddCamera(CameraLookingAt("Other", {0, -900, 100}, {}));
  ASSERT_TRUE(Open(Cam()));
  struct Case {
    const char* name;
    // The other camera is renamed first, while the title is still "Cam"; after Cam's own renaming
    // the expected title is "Front".
    ORXHostCamera* pRenamed;
    const char* newName;
    const char* title;
  } cases[] = {{"another camera", pOther, "Door", "Cam"},
               {"this camera", &Cam(), "Front", "Front"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Call([&] { c.pRenamed->Rename(c.newName); }));
    EXPECT_EQ(Window().GetTitle(), ORXUnicodeString(c.title));
  }
}

TEST_F(ORXCamWindowTest, ClosingDeletesTheWindowAndAnnouncesItOnce) {
  ASSERT_TRUE(Open(Cam()));
  // Makes the camera window the current one, so that closing it has to hand that place back to the
  // main window.
  ASSERT_TRUE(ORXHostWindows::Get().ActivateWindow(Window()));
  EXPECT_EQ(Scene().Layout().GetCurrentWindow(), &Window());
  // Kept only as a key: after the closing it is used to ask whether the vis manager still knows a
  // scene source for it.
  ORX3DViewpoint* pViewpoint = &ViewpointOf(Window());
  Recorder().Clear();
  ASSERT_TRUE(Close(Cam()));
  EXPECT_EQ(IsOpen(Cam()), 0);
  EXPECT_EQ(Scene().Layout().GetCurrentWindow(), &Scene().Window()) << "the main window again";
  EXPECT_TRUE(Windows().empty());
  EXPECT_EQ(Scene().Layout().GetWindowList(0, 0), std::vector<ORXFrmWindow*>{&Scene().Window()});
  // The order is part of the expectation: each of the three kinds of detaching is done for the 2D
  // viewpoint and then for the 3D one, and nothing else is called on the vis manager.
  EXPECT_EQ(ServiceCalls("ORXVisManager::"),
            (std::vector<std::string>{
                "ORXVisManager::DetachHSOFrom(2D)", "ORXVisManager::DetachHSOFrom(3D)",
                "ORXVisManager::DetachPSOFrom(2D)", "ORXVisManager::DetachPSOFrom(3D)",
                "ORXVisManager::DetachFrom(2D,1)", "ORXVisManager::DetachFrom(3D,1)"}));
  EXPECT_EQ(ORXVisManager::GetVisManager()->CountAttached(), 0u);
  EXPECT_EQ(ORXVisManager::GetVisManager()->GetSceneSource(pViewpoint), nullptr);
  EXPECT_EQ(WindowEvents(), std::vector<ORXRecordedEvent>{Deleted(Cam())});
  // All five subscriptions go together; one left over would call back for a window that no longer
  // exists.
  EXPECT_EQ(LayoutSubscriptions(LayoutEvents()), (std::vector<std::size_t>{0, 0, 0, 0, 0}));
}

TEST_F(ORXCamWindowTest, ClosingWithoutAWindowStillAnnouncesTheEnd) {
  struct Case {
    const char* name;
    std::function<void(ORXHostScene&)> prepare;
    // The event needs the layout, its callback manager and the camera's interface. If one of them
    // is missing, closing stays silent but still runs through.
    bool announced;
  } cases[] = {
      {"layout, callback manager and camera", [](ORXHostScene&) {}, true},
      {"no current layout", [](ORXHostScene&) { ORXHostFrame::Get().SetCurrentLayout(nullptr); },
       false},
      {"no callback manager", [](ORXHostScene& s) { s.Layout().SetCallbackManager(nullptr); },
       false},
      {"no camera interface",
       [](ORXHostScene& s) { s.FindCamera("Cam")->Withhold(ORXICamera::IID); }, false},
  };
  EndScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostScene scene;
    ORXHostCamera* pCamera = scene.AddCamera(CameraLookingAt("Cam", {-2500, -1000, 800}, {}));
    // Asked for before the preparation, so that what is taken away affects only the closing and
    // not the way to it.
    ORXSp<ORXICamWindow> spWindow = Ask<ORXICamWindow>(pCamera);
    c.prepare(scene);
    Recorder().Clear();
    ASSERT_TRUE(Call([&] { spWindow->CloseWindow(); }));
    EXPECT_EQ(spWindow->IsWindowOpen(), 0);
    // Gives back the interface that the last case withheld, because Deleted needs it to name the
    // expected camera.
    pCamera->Answer(ORXICamera::IID);
    const std::vector<ORXRecordedEvent> expected =
        c.announced ? std::vector<ORXRecordedEvent>{Deleted(*pCamera)}
                    : std::vector<ORXRecordedEvent>{};
    EXPECT_EQ(WindowEvents(), expected);
  }
}

// The user deletes a camera's window: that camera announces it once; the other window's camera
// does not react to it.
TEST_F(ORXCamWindowTest, TheUserDeletingTheWindowIsAnnouncedOnce) {
  ORXHostCamera* pOther = Scene().AddCamera(CameraLookingAt("Other", {0, -900, 100}, {}));
  ASSERT_TRUE(Open(Cam()));
  ASSERT_TRUE(Open(*pOther));
  ASSERT_EQ(Windows().size(), 2u);
  // The windows are listed oldest first, so the first is Cam's and the second the other camera's.
  ORXFrmAuxWindow* pCamWindow = Windows()[0];
  ORXFrmAuxWindow* pOtherWindow = Windows()[1];
  Recorder().Clear();

  // Both cameras follow the same deletion event on one manager, so each has to find out whether
  // the deleted window is its own.
  ASSERT_TRUE(ORXHostWindows::Get().DeleteWindow(*pOtherWindow));
  EXPECT_EQ(IsOpen(*pOther), 0);
  EXPECT_EQ(IsOpen(Cam()), 1) << "another window's deletion";
  EXPECT_EQ(Windows(), std::vector<ORXFrmAuxWindow*>{pCamWindow});
  EXPECT_EQ(WindowEvents(), std::vector<ORXRecordedEvent>{Deleted(*pOther)});
  // Two open windows had two subscriptions to each event; only those of Cam's window remain.
  EXPECT_EQ(LayoutSubscriptions(LayoutEvents()), (std::vector<std::size_t>{1, 1, 1, 1, 1}));

  Recorder().Clear();
  ASSERT_TRUE(ORXHostWindows::Get().DeleteWindow(*pCamWindow));
  EXPECT_EQ(IsOpen(Cam()), 0);
  EXPECT_EQ(WindowEvents(), std::vector<ORXRecordedEvent>{Deleted(Cam())});
  EXPECT_EQ(LayoutSubscriptions(LayoutEvents()), (std::vector<std::size_t>{0, 0, 0, 0, 0}));
  EXPECT_FALSE(ORXHostWindows::Get().DeleteWindow(*pCamWindow)) << "deleted once";
}

// The camera's deletion ends its window and everything the camera's window extension follows, so
// that the events it followed reach nobody once it is gone.
TEST_F(ORXCamWindowTest, TheCamerasDeletionEndsTheWindowAndEverySubscription) {
  struct Case {
    const char* name;
    bool open;
  } cases[] = {{"window open", true}, {"no window", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each pass adds and deletes its own camera; the fixture's Cam stays and has no window here.
    ORXHostCamera* pCamera = Scene().AddCamera(CameraLookingAt(c.name, {-2500, -1000, 800}, {}));
    // This pointer keeps the window extension alive beyond the camera's deletion, so its state can
    // still be asked afterwards.
    ORXSp<ORXICamWindow> spWindow = Ask<ORXICamWindow>(pCamera);
    if (c.open) {
      ASSERT_TRUE(Open(*pCamera));
    }
    ASSERT_EQ(spWindow->IsWindowOpen(), c.open ? 1 : 0);
    Recorder().Clear();

    ASSERT_TRUE(Call([&] { pCamera->Delete(); }));
    EXPECT_TRUE(Windows().empty());
    EXPECT_EQ(spWindow->IsWindowOpen(), 0);
    // Unlike a closing by the host or the user, the end that comes with the camera's deletion is
    // not announced.
    EXPECT_TRUE(WindowEvents().empty());
    EXPECT_EQ(LayoutSubscriptions(LayoutEvents()), (std::vector<std::size_t>{0, 0, 0, 0, 0}));
    // The extension follows the camera's deletion as well, and that subscription must go with the
    // others.
    EXPECT_EQ(pCamera->GetCallbackManager()->CountCallbacks(ORXHostObject::DELETE_EVENT), 0u);

    // The extension ends; the events it followed still come.
    spWindow.reset();
    // A subscription forgotten in the counts above would here call into an extension that has
    // ended.
    ASSERT_TRUE(Call([&] {
      LayoutEvents().DispatchCallbacks(ORXFrmAuxWindow::AUXWINDOW_DELETED, nullptr, nullptr);
      LayoutEvents().DispatchCallbacks(ORXFrmCameraEvents::CAMERA_RENAMED, nullptr,
                                       static_cast<ORXComponent*>(pCamera));
    }));
  }
}

// A camera whose object events nobody can follow: the extension ends with the camera and closes
// the window it still holds.
TEST_F(ORXCamWindowTest, WithoutObjectEventsTheWindowClosesWhenTheExtensionEnds) {
  // Without its callback manager the camera cannot tell the extension that it is being deleted, so
  // only the extension's own end remains as the moment to close the window.
  Cam().SetCallbackManager(nullptr);
  ASSERT_TRUE(Open(Cam()));
  Recorder().Clear();
  ASSERT_TRUE(Call([&] { Cam().Delete(); }));
  EXPECT_TRUE(Windows().empty());
  // On this way the window is closed in the ordinary manner, so its end is announced, unlike in
  // the test before.
  EXPECT_EQ(WindowEvents(), std::vector<ORXRecordedEvent>{Deleted(Cam())});
  EXPECT_EQ(LayoutSubscriptions(LayoutEvents()), (std::vector<std::size_t>{0, 0, 0, 0, 0}));
}

TEST_F(ORXCamWindowTest, WithoutVisManagerTheWindowShowsNoSceneAndWritesNothingBack) {
  // Unavailable only during the opening; it is back right after, so that the test can ask it what
  // was attached.
  ORXVisManager::SetAvailable(false);
  ASSERT_TRUE(Open(Cam()));
  ORXVisManager::SetAvailable(true);
  EXPECT_EQ(IsOpen(Cam()), 1);
  EXPECT_EQ(ORXVisManager::GetVisManager()->CountAttached(), 0u);
  // With no scene duplicated the window does not follow the end of a navigation either.
  EXPECT_EQ(ViewpointOf(Window()).GetCallbackManager()->CountCallbacks(
                ORXViewpoint::VIEWPOINT_ANIMATION_STOPED),
            0u);
  // The orbit still turns the window's viewpoint, so comparing the camera's whole state shows that
  // nothing of it was written back.
  const ORXCameraState before = Cam().State();
  Recorder().Clear();
  ASSERT_TRUE(ORXHostWindows::Orbit(ViewerOf(Window()), 40));
  EXPECT_EQ(Cam().State(), before);
  EXPECT_TRUE(Recorder().modelEvents.empty());
  ASSERT_TRUE(Close(Cam()));
  // The vis manager is available again at the closing, yet nothing is detached, because nothing
  // was attached at the opening.
  EXPECT_TRUE(ServiceCalls("ORXVisManager::").empty());
  EXPECT_EQ(WindowEvents(), std::vector<ORXRecordedEvent>{Deleted(Cam())});
}

TEST_F(ORXCamWindowTest, WithoutLayoutCallbackManagerTheWindowWorksUnannounced) {
  // LayoutEvents dereferences the layout's manager and cannot be used while there is none, so the
  // manager is held here for the count at the end and for putting it back.
  ORXSp<ORXCallbackManager> spManager(&LayoutEvents());
  Scene().Layout().SetCallbackManager(nullptr);
  ASSERT_TRUE(Open(Cam()));
  EXPECT_EQ(IsOpen(Cam()), 1);
  ASSERT_TRUE(ORXHostWindows::Orbit(ViewerOf(Window()), 40));
  ExpectCameraView(ViewpointOf(Window()), Cam());
  // The write-back goes over the viewpoint's own callback manager, so it works without the
  // layout's; only the announcements are lost.
  EXPECT_EQ(Recorder().modelEvents.size(), 1u);
  ASSERT_TRUE(Close(Cam()));
  EXPECT_EQ(IsOpen(Cam()), 0);
  EXPECT_TRUE(Windows().empty());
  EXPECT_TRUE(WindowEvents().empty());
  // Counted on the manager that was taken away: the window must not have subscribed to it by
  // another way.
  EXPECT_EQ(LayoutSubscriptions(*spManager), (std::vector<std::size_t>{0, 0, 0, 0, 0}));
  Scene().Layout().SetCallbackManager(spManager.get());
}

// The user deletes the window where nobody can tell the camera (a layout without events): the
// camera's later close, or its deletion, ends a window that is gone without touching freed memory.
TEST_F(ORXCamWindowTest, AWindowDeletedUnannouncedIsEndedSafelyLater) {
  struct Case {
    const char* name;
    bool deleteCamera; // else the host closes the window
  };
  for (const Case& c : {Case{"closed", false}, Case{"camera deleted", true}}) {
    SCOPED_TRACE(c.name);
    ORXHostCamera& camera = *Scene().AddCamera(CameraLookingAt(c.name, {-2500, 0, 800}, {0, 0, 0}));
    ORXSp<ORXCallbackManager> spManager(&LayoutEvents());
    // From here the deletion of the window cannot reach the camera, which goes on holding a window
    // that is gone.
    Scene().Layout().SetCallbackManager(nullptr);
    ASSERT_TRUE(Open(camera));
    // The host deletes the window itself; the camera's extension has no part in it.
    ASSERT_TRUE(ORXHostWindows::Get().DeleteWindow(Window()));
    EXPECT_TRUE(Windows().empty());
    if (c.deleteCamera) {
      ASSERT_TRUE(Call([&] { camera.Delete(); }));
    } else {
      // The closing must end normally and leave the extension in the closed state, although the
      // window went before.
      ASSERT_TRUE(Close(camera));
      EXPECT_EQ(IsOpen(camera), 0);
    }
    // Put back before the next pass, which reads the layout's manager again through LayoutEvents.
    Scene().Layout().SetCallbackManager(spManager.get());
  }
}

// A host call that aborts while the window is made leaves no window, subscription or object.
TEST_F(ORXCamWindowTest, MakingTheWindowAbortedLeavesNothingBehind) {
  // The failure strikes in the middle of the opening, when the window already exists but its
  // viewpoints are not yet duplicated. It strikes once: the second opening below runs through
  // without any reset.
  ORXHostServices::Get().ThrowAt("ORXVisManager::DuplicateViewpoint");
  EXPECT_FALSE(Open(Cam()));
  EXPECT_EQ(IsOpen(Cam()), 0);
  EXPECT_TRUE(Windows().empty());
  // The half-made window must also have left the layout's list, not only the list of living
  // windows.
  EXPECT_EQ(Scene().Layout().GetWindowList(0, 0), std::vector<ORXFrmWindow*>{&Scene().Window()});
  EXPECT_EQ(LayoutSubscriptions(LayoutEvents()), (std::vector<std::size_t>{0, 0, 0, 0, 0}));
  EXPECT_TRUE(WindowEvents().empty());
  // A later opening works.
  ASSERT_TRUE(Open(Cam()));
  EXPECT_EQ(IsOpen(Cam()), 1);
}

} // namespace
