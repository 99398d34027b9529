// Editing a camera (a double-click on it) looks through it: by active mode in application 19,
// by synchronising the viewer through the camera's viewer services, or, with
// "ORXRdgNoActiveCamera" set, by the camera views panel's apply.
#include "ORXCamLookThroughTest.h"

#include "ORXFrame/ORXIEdit.h"
#include "ORXHost/ORXCameraModel/ORXHostAmbienceEnvironment.h"

namespace {

// The fixture selects a camera, activates its edit interface inside a host request, and reads back
// the active camera, the synchronisation status and the recorder's entries. Each test starts with
// a requirement on "ORXRdgNoActiveCamera", because that setting decides which road an edit takes.
// The selection and the current application are set before the edit, since both take part in the
// choice. The table tests clear the recorder just before activating, so what they compare comes
// from the edit and not from the preparation.
class ORXCamEditTest : public ORXHostTest {
protected:
  // A camera, selected in the editor as the path (cameras container, camera).
  ORXHostCamera* AddSelectedCamera() {
    ORXHostCamera* pCamera = Scene().AddCamera(CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0}));
    Scene().Select({pCamera});
    return pCamera;
  }
  // Selects the camera as the path (ambience environment, camera).
  void SelectInAmbience(ORXHostCamera* pCamera) {
    ORXSp<ORXHostAmbienceEnvironment> spAmbience = ORXMake<ORXHostAmbienceEnvironment>("Ambience");
    ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(std::vector<ORXBaseUnknown*>{
        static_cast<ORXComponent*>(spAmbience.get()), static_cast<ORXComponent*>(pCamera)});
    ORXCSO* pCSO = Scene().Editor().GetCSO();
    // AddSelectedCamera has already filled the CSO with the container's path. It is emptied first,
    // so the path under the ambience environment is the only one selected.
    pCSO->Empty();
    pCSO->AddElement(static_cast<ORXComponent*>(spPath.get()));
  }
  // Edits the camera as the host does; false when the request was aborted.
  bool Edit(ORXHostCamera* pCamera) {
    // A camera that gives no ORXIEdit counts as not edited, so the caller's assertion fails before
    // anything is called through a null pointer.
    ORXSp<ORXIEdit> spEdit = Ask<ORXIEdit>(pCamera);
    if (!spEdit) return false;
    // Starts as null, so an aborted request passes the null check below as well. Only the returned
    // flag tells an abort from an edit that made no panel command.
    ORXCommand* pPanelCommand = nullptr;
    const bool completed = Call([&] { pPanelCommand = spEdit->Activate(nullptr); });
    EXPECT_EQ(pPanelCommand, nullptr);
    return completed;
  }
  ORXICamFeatCamera* ActiveCamera() {
    ORXSp<ORXICamFeatCamera> spActive;
    Scene().Environment().GetActiveCamera(spActive);
    return spActive.get();
  }
  // The result is a set of bits. A test can compare it whole, or mask it with
  // PLACEMENT_SYNCHRONIZED when only the placement matters.
  unsigned char Status(ORXHostCamera* pCamera) {
    return Ask<ORXICamViewerServices>(pCamera)->GetSynchronizationStatus(&Scene().Viewer());
  }
};

TEST_F(ORXCamEditTest, InApplication19EditingMakesTheCameraActive) {
  ORX_REQUIRE_NO_ACTIVE_CAMERA_UNSET();
  ORXHostCamera* pCamera = AddSelectedCamera();
  ORXHostServices::Get().SetCurrentApp(19);
  ASSERT_TRUE(Edit(pCamera));
  // The two sides are pointers to different interfaces, so their addresses need not match even for
  // one camera. The comparison is therefore by COM identity.
  EXPECT_TRUE(ORXOmxAreCOMEqual(ActiveCamera(), static_cast<ORXComponent*>(pCamera)));
  EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{"ORXCamToggleActiveModeCmd"});
  EXPECT_TRUE(ServiceCalls("ORXApplyCameraToViewer").empty());
  // Editing it again toggles it off.
  ASSERT_TRUE(Edit(pCamera));
  EXPECT_EQ(ActiveCamera(), nullptr);
}

TEST_F(ORXCamEditTest, OtherwiseEditingSynchronisesTheViewerWithTheCamera) {
  ORX_REQUIRE_NO_ACTIVE_CAMERA_UNSET();
  // Each row breaks one condition of the active-mode road and keeps the other two: first the
  // application, then the selection path, then the viewer's environment.
  struct Case {
    const char* name;
    int application;
    bool inAmbience;
    bool withEnvironment;
  } cases[] = {
      {"outside application 19", 0, false, true},
      {"selected under an ambience environment", 19, true, true},
      {"viewer without environment", 19, false, false},
  };
  // Each case builds a scene of its own, so the fixture's scene ends first. The case that takes
  // the environment from the viewer then cannot affect another one.
  EndScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostScene scene;
    ORXHostCamera* pCamera = scene.AddCamera(CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0}));
    scene.Select({pCamera});
    ORXSp<ORXHostAmbienceEnvironment> spAmbience = ORXMake<ORXHostAmbienceEnvironment>("Ambience");
    if (c.inAmbience) {
      ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(std::vector<ORXBaseUnknown*>{
          static_cast<ORXComponent*>(spAmbience.get()), static_cast<ORXComponent*>(pCamera)});
      scene.Editor().GetCSO()->Empty();
      scene.Editor().GetCSO()->AddElement(static_cast<ORXComponent*>(spPath.get()));
    }
    // This only detaches the environment from the viewer. The scene still has it, so the active
    // camera can be asked for after the edit.
    if (!c.withEnvironment) scene.Viewer().SetEnvironment(nullptr);
    ORXHostServices::Get().SetCurrentApp(c.application);
    Recorder().Clear();
    ORXSp<ORXIEdit> spEdit = Ask<ORXIEdit>(pCamera);
    ASSERT_TRUE(Call([&] { spEdit->Activate(nullptr); }));
    EXPECT_EQ(ServiceCalls("ORXApplyCameraToViewer"),
              std::vector<std::string>{"ORXApplyCameraToViewer(Cam)"});
    // The active-mode command shows up in this list when it runs, as the test for application 19
    // expects, so an empty list means that road was not taken.
    EXPECT_TRUE(Recorder().delayedDestructions.empty());
    ORXSp<ORXICamFeatCamera> spActive;
    scene.Environment().GetActiveCamera(spActive);
    EXPECT_FALSE(spActive);
    EXPECT_EQ(Ask<ORXICamViewerServices>(pCamera)->GetSynchronizationStatus(&scene.Viewer()), 3);
    EXPECT_TRUE(Recorder().fatals.empty());
  }
}

TEST_F(ORXCamEditTest, NoActiveCameraSetEditingAppliesThroughTheCameraViewsPanel) {
  ORX_REQUIRE_NO_ACTIVE_CAMERA_SET();
  struct Case {
    const char* name;
    int application;
    bool inAmbience;
  } cases[] = {
      {"in application 19", 19, false},
      {"outside application 19", 0, false},
      {"under an ambience environment", 19, true},
  };
  // Unlike the previous test, the cases share the fixture's scene. Each adds and selects a new
  // camera at the same placement.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = AddSelectedCamera();
    if (c.inAmbience) SelectInAmbience(pCamera);
    ORXHostServices::Get().SetCurrentApp(c.application);
    Recorder().Clear();
    ASSERT_TRUE(Edit(pCamera));
    // The whole list is compared, so a second call or a call to another service fails the case
    // too.
    EXPECT_EQ(Recorder().serviceCalls,
              std::vector<std::string>{"ORXCamViewsToolsPanels::ApplyCameraToViewer(Cam)"});
    EXPECT_EQ(ActiveCamera(), nullptr);
    EXPECT_TRUE(Recorder().delayedDestructions.empty());
    // The panel shows the camera's placement.
    EXPECT_EQ(Status(pCamera) & ORXICamViewerServices::PLACEMENT_SYNCHRONIZED,
              ORXICamViewerServices::PLACEMENT_SYNCHRONIZED);
    // Moves the viewer away from (500, -800, 300), where the next case puts its camera too.
    // Otherwise the placement would already match before that case's edit.
    Scene().Viewer().GetMain3DViewpoint().SetOrigin({0, -1000, 0});
  }
}

TEST_F(ORXCamEditTest, BrokenHostContractsAreReported) {
  ORX_REQUIRE_NO_ACTIVE_CAMERA_UNSET();
  // Each row takes away one thing the edit needs and gives the text of the expression that the
  // fatal report must then carry.
  struct Case {
    const char* name;
    void (*breakIt)(ORXHostScene&, ORXHostCamera&);
    const char* expression;
  } cases[] = {
      {"no current layout",
       [](ORXHostScene&, ORXHostCamera&) { ORXHostFrame::Get().SetCurrentLayout(nullptr); },
       "pCurrentLayout"},
      {"no current window",
       [](ORXHostScene& s, ORXHostCamera&) { s.Layout().RemoveWindow(&s.Window()); }, "pWindow"},
      {"no viewer", [](ORXHostScene& s, ORXHostCamera&) { s.Window().SetViewer(nullptr); },
       "pViewer"},
      {"no camera interface", [](ORXHostScene&, ORXHostCamera& c) { c.Withhold(ORXICamera::IID); },
       "spCamera"},
      {"no viewer services",
       [](ORXHostScene&, ORXHostCamera& c) { c.Withhold(ORXICamViewerServices::IID); },
       "spCamViewerServices"},
  };
  EndScene();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostScene scene;
    ORXHostCamera* pCamera = scene.AddCamera(CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0}));
    scene.Select({pCamera});
    // Asked for before the break, so the loss is met inside Activate and not while the interface
    // is fetched.
    ORXSp<ORXIEdit> spEdit = Ask<ORXIEdit>(pCamera);
    ASSERT_TRUE(spEdit);
    c.breakIt(scene, *pCamera);
    Recorder().Clear();
    ORXCommand* pPanelCommand = nullptr;
    // The request has to complete: a broken contract is reported as a fatal, but it does not abort
    // the host's call.
    ASSERT_TRUE(Call([&] { pPanelCommand = spEdit->Activate(nullptr); }));
    EXPECT_EQ(pPanelCommand, nullptr);
    // An assertion rather than an expectation, because the lines below read element 0.
    ASSERT_EQ(Recorder().fatals.size(), 1u);
    EXPECT_EQ(Recorder().fatals[0].expression, c.expression);
    EXPECT_EQ(Recorder().fatals[0].file, "ORXCamera/ORXCamView.m/src/ORXCamEdit");
    EXPECT_GT(Recorder().fatals[0].line, 0);
    // The operation went no further.
    EXPECT_TRUE(Recorder().serviceCalls.empty());
    EXPECT_TRUE(Recorder().delayedDestructions.empty());
  }
}

} // namespace
