// Looking through a camera in the main viewer: what ORXICamViewerServices writes into the
// viewpoint and the rendering environment, how it compares them with the camera, what
// synchronising applies, and what updating from the viewer writes back.
#include "ORXCamLookThroughTest.h"

#include "ORXCameraModel/ORXICamViewpointServices.h"
#include "ORXHost/ORXObjectModeler/ORXDictionary.h"

#include <limits>

namespace {

// Gives the tests a camera, the viewer it is shown in and the two things written to, the viewpoint
// and the environment. All of them belong to one scene per test, so rows of a table that share a
// test also share what earlier rows wrote.
class ORXCamViewerServicesTest : public ORXHostTest {
protected:
  // By default the camera stands at (500, -800, 300) and looks at the origin, away from the
  // viewer's starting eye at (0, -1000, 0), so a new camera is out of step in its placement until
  // it is applied.
  ORXHostCamera* AddCamera(const ORXCameraState& state = CameraLookingAt("Cam", {500, -800, 300},
                                                                         {0, 0, 0})) {
    return Scene().AddCamera(state);
  }
  // Asks anew on each call and gives a new services object each time; it is empty when the camera
  // does not answer as a camera.
  static ORXSp<ORXICamViewerServices> Services(ORXHostCamera* pCamera) {
    return Ask<ORXICamViewerServices>(pCamera);
  }
  ORXViewer* Viewer() { return &Scene().Viewer(); }
  ORX3DViewpoint& Viewpoint() { return Scene().Viewer().GetMain3DViewpoint(); }
  ORXHostEnvironment& Environment() { return Scene().Environment(); }
  // Applies placement and settings, then forgets what that recorded.
  void ApplyBoth(ORXICamViewerServices& services) {
    services.ApplyCameraToViewer(Viewer());
    services.ApplyRenderingSettingsToViewer(Viewer());
    // Only the service calls are forgotten. Commit counts and the values written remain, so tests
    // that count commits take the number after this.
    Recorder().serviceCalls.clear();
  }
  // Looks at one bit of the status. The synchronising table shows the values: 2 stands for the
  // settings, 1 for the placement, 3 for both in step and 0 for neither.
  bool SettingsMatch(ORXICamViewerServices& services) {
    return (services.GetSynchronizationStatus(Viewer()) &
            ORXICamViewerServices::SETTINGS_SYNCHRONIZED) != 0;
  }
  bool PlacementMatches(ORXICamViewerServices& services) {
    return (services.GetSynchronizationStatus(Viewer()) &
            ORXICamViewerServices::PLACEMENT_SYNCHRONIZED) != 0;
  }
};

// The 32 rendering settings of an environment, in the order they are applied.
std::vector<float> EnvironmentValues(ORXICamInfinitEnvironment& e) {
  // Comparison is by position, so this order, the one in CameraValues and the one in the two lists
  // of distinct values must change together. Flags become 0 or 1 so that they fit in the same
  // list.
  return {e.GetISO(),
          e.GetShutterTime(),
          float(e.GetPhysicalExposureActive()),
          float(e.GetAutoExposureActive()),
          e.GetAutoExposureValue(),
          e.GetAutoExposureMinClamp(),
          e.GetAutoExposureMaxClamp(),
          float(e.GetBloomActive()),
          e.GetBloomIntensity(),
          float(e.GetPhysicalBloomActive()),
          e.GetPhysicalBloomIntensity(),
          e.GetVignetting(),
          float(e.GetToneMappingActive()),
          float(e.GetToneMappingType()),
          e.GetPhotographic_Whites(),
          e.GetPhotographic_Blacks(),
          e.GetPhotographic_Saturation(),
          float(e.GetPhotographic_AutoCorrection()),
          e.GetReinhard05_Contrast(),
          e.GetReinhard05_Intensity(),
          e.GetReinhard05_ChromaticAdaptation(),
          e.GetReinhard05_LightAdaptation(),
          float(e.GetColorCorrection_Active()),
          e.GetColorCorrection_Recovery(),
          e.GetColorCorrection_FillLights(),
          e.GetColorCorrection_Blacks(),
          e.GetColorCorrection_Brightness(),
          e.GetColorCorrection_Contrast(),
          e.GetColorCorrection_Saturation(),
          e.GetGamma(),
          float(e.GetLUTActive()),
          float(e.GetLUTIndex())};
}

// The same 32 settings as the camera and its groups hold them (narrowed for comparison).
std::vector<float> CameraValues(ORXHostCamera& c) {
  // The groups are used without a test for null, so this may only be given a camera that has all
  // three of them.
  ORXSp<ORXICamAutoExposureSettings> spA;
  ORXSp<ORXICamBloomSettings> spB;
  ORXSp<ORXICamToneMappingSettings> spT;
  c.GetAutoExposure(spA);
  c.GetBloom(spB);
  c.GetToneMapping(spT);
  // The camera holds doubles and the environment floats. Narrowing both sides lets a value such as
  // 0.02 compare equal to the literal 0.02f, which the double itself would not.
  auto f = [](double v) { return static_cast<float>(v); };
  return {f(c.GetISO()),
          f(c.GetShutterTime()),
          f(c.GetPhysicalExposureActive()),
          f(c.GetAutoExposureActive()),
          f(spA->GetAutoExposureValue()),
          f(spA->GetAutoExposureMinClamp()),
          f(spA->GetAutoExposureMaxClamp()),
          f(spB->GetBloomActive()),
          f(spB->GetBloomIntensity()),
          f(spB->GetPhysicalBloomActive()),
          f(spB->GetPhysicalBloomIntensity()),
          f(spB->GetVignetting()),
          f(spT->GetToneMappingActive()),
          f(spT->GetToneMappingType()),
          f(spT->GetPhotographic_Whites()),
          f(spT->GetPhotographic_Blacks()),
          f(spT->GetPhotographic_Saturation()),
          f(spT->GetPhotographic_AutoCorrection()),
          f(spT->GetReinhard05_Contrast()),
          f(spT->GetReinhard05_Intensity()),
          f(spT->GetReinhard05_ChromaticAdaptation()),
          f(spT->GetReinhard05_LightAdaptation()),
          f(spT->GetColorCorrection_Active()),
          f(spT->GetColorCorrection_Recovery()),
          f(spT->GetColorCorrection_FillLights()),
          f(spT->GetColorCorrection_Blacks()),
          f(spT->GetColorCorrection_Brightness()),
          f(spT->GetColorCorrection_Contrast()),
          f(spT->GetColorCorrection_Saturation()),
          f(spT->GetGamma()),
          f(spT->GetLUTActive()),
          f(spT->GetLUTIndex())};
}

// A value for every setting, none of them the neutral one.
void SetDistinctSettings(ORXHostCamera& c) {
  c.SetISO(200);
  c.SetShutterTime(0.02);
  c.SetPhysicalExposureActive(true);
  // An int other than 0 or 1, chosen to show the loss on the way: the environment keeps a bool, so
  // this 2 comes back as 1. The auto correction of 5 below does the same, while the tone mapping
  // type stays 2.
  c.SetAutoExposureActive(2);
  ORXSp<ORXICamAutoExposureSettings> spA;
  ORXSp<ORXICamBloomSettings> spB;
  ORXSp<ORXICamToneMappingSettings> spT;
  // The pointers lead to the groups the camera itself holds, so setting values through them
  // changes the camera and nothing has to be handed back.
  c.GetAutoExposure(spA);
  c.GetBloom(spB);
  c.GetToneMapping(spT);
  spA->SetAutoExposureValue(1.5);
  spA->SetAutoExposureMinClamp(-5);
  spA->SetAutoExposureMaxClamp(15);
  spB->SetBloomActive(true);
  spB->SetBloomIntensity(12);
  spB->SetPhysicalBloomActive(true);
  spB->SetPhysicalBloomIntensity(3);
  spB->SetVignetting(4);
  spT->SetToneMappingActive(true);
  spT->SetToneMappingType(2);
  spT->SetPhotographic_Whites(0.9);
  spT->SetPhotographic_Blacks(0.1);
  spT->SetPhotographic_Saturation(1.2);
  spT->SetPhotographic_AutoCorrection(5);
  spT->SetReinhard05_Contrast(0.7);
  spT->SetReinhard05_Intensity(0.3);
  spT->SetReinhard05_ChromaticAdaptation(0.4);
  spT->SetReinhard05_LightAdaptation(0.6);
  spT->SetColorCorrection_Active(true);
  spT->SetColorCorrection_Recovery(1);
  spT->SetColorCorrection_FillLights(2);
  spT->SetColorCorrection_Blacks(3);
  spT->SetColorCorrection_Brightness(4);
  spT->SetColorCorrection_Contrast(5);
  spT->SetColorCorrection_Saturation(90);
  spT->SetGamma(1.8);
  spT->SetLUTActive(true);
  spT->SetLUTIndex(3);
}

// The environment after SetDistinctSettings was applied: the shutter time in ten-thousandths,
// the int flags as bools.
const std::vector<float> distinctInEnvironment = {
    200,  200, 1,    1,    1.5f, -5,   15, 1, 12, 1, 3, 4, 1,  2,    0.9f, 0.1f,
    1.2f, 1,   0.7f, 0.3f, 0.4f, 0.6f, 1,  1, 2,  3, 4, 5, 90, 1.8f, 1,    3};
// A camera updated from that environment: the flags come back as 1.
const std::vector<float> distinctInCamera = {
    200,  0.02f, 1,    1,    1.5f, -5,   15, 1, 12, 1, 3, 4, 1,  2,    0.9f, 0.1f,
    1.2f, 1,     0.7f, 0.3f, 0.4f, 0.6f, 1,  1, 2,  3, 4, 5, 90, 1.8f, 1,    3};

// Applying

TEST_F(ORXCamViewerServicesTest, EverySettingReachesTheEnvironmentAndComesBack) {
  ORXHostCamera* pCamera = AddCamera();
  SetDistinctSettings(*pCamera);
  ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
  ASSERT_TRUE(spServices);
  spServices->ApplyRenderingSettingsToViewer(Viewer());
  EXPECT_EQ(EnvironmentValues(Environment()), distinctInEnvironment);
  // The flag reads 1 on an environment nobody has applied to, as the test without environment
  // shows, and 0 once the settings are written.
  EXPECT_EQ(Environment().GetSettingsFlag(), 0);
  // All the settings go over with a single commit, not one per value.
  EXPECT_EQ(Environment().GetCommitCount(), 1);
  EXPECT_EQ(Viewpoint().GetUpdateDepth(), 0);

  // The second camera starts with default settings, so whatever it holds after the update came
  // through the environment. The shutter time makes the full round: 0.02 is written as 200 and
  // read back as 0.02.
  ORXHostCamera* pFresh = AddCamera(CameraLookingAt("Fresh", {0, -500, 0}, {0, 0, 0}));
  Services(pFresh)->UpdateCameraFromViewer(Viewer());
  EXPECT_EQ(CameraValues(*pFresh), distinctInCamera);
}

TEST_F(ORXCamViewerServicesTest, ClippingModeFollowsAutoClippingAndBothValuesAreWritten) {
  struct Case {
    const char* name;
    bool autoClipping;
    int mode;
  } cases[] = {{"automatic", true, 0}, {"by near and far", false, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0});
    state.autoClipping = c.autoClipping;
    state.nearPlane = 5;
    state.farPlane = 5000;
    // Mode 1 and the values 2 and 3 are what neither row expects, so a write that does not happen
    // shows. This also resets what the first row left in the viewpoint.
    Viewpoint().SetClippingMode(1);
    Viewpoint().SetClippingValue(2, 3);
    Services(AddCamera(state))->ApplyRenderingSettingsToViewer(Viewer());
    float nearValue = 0, farValue = 0;
    Viewpoint().GetClippingValue(nearValue, farValue);
    EXPECT_EQ(Viewpoint().GetClippingMode(), c.mode);
    // The planes are checked in the automatic row too: mode 0 does not keep near and far from
    // being written.
    EXPECT_EQ(nearValue, 5.0f);
    EXPECT_EQ(farValue, 5000.0f);
  }
}

// The viewpoint keeps its aperture as a float, so the infinite value is narrowed once here and can
// be compared exactly.
constexpr float infinite = static_cast<float>(ORXMathInfinite);

TEST_F(ORXCamViewerServicesTest, ApertureBelowTheMinimumIsInfinite) {
  struct Case {
    const char* name;
    double aperture;
    // The limit itself is still a real aperture: 0.0009 is written as infinite, 0.001 as 0.001f.
    float written;
  } cases[] = {{"zero", 0, infinite},
               {"just below the minimum", 0.0009, infinite},
               {"the minimum", 0.001, 0.001f},
               {"above", 2.8, 2.8f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0});
    state.aperture = c.aperture;
    ORXSp<ORXICamViewerServices> spServices = Services(AddCamera(state));
    spServices->ApplyRenderingSettingsToViewer(Viewer());
    EXPECT_EQ(Viewpoint().GetAperture(), c.written);
    // The comparison has to apply the same rule as the writing. If it compared the camera's 0 with
    // the infinite value directly, the camera would be out of step right after it was applied.
    EXPECT_TRUE(SettingsMatch(*spServices));
  }
}

TEST_F(ORXCamViewerServicesTest, ShutterTimeIsWrittenInTenThousandths) {
  ORXCameraState state = CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0});
  state.shutterTime = 0.01;
  // Set to a value other than the expected one first. The camera's 0.01 times 10000 gives the 100
  // checked below.
  Environment().SetShutterTime(1);
  Services(AddCamera(state))->ApplyRenderingSettingsToViewer(Viewer());
  EXPECT_EQ(Environment().GetShutterTime(), 100.0f);
}

TEST_F(ORXCamViewerServicesTest, ViewerWithoutEnvironmentStillTakesClippingAndAperture) {
  ORXCameraState state = CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0});
  state.autoClipping = false;
  state.aperture = 4;
  // Differs from the 100 in the environment. The settings still count as in step at the end,
  // because the environment is not compared when the viewer has none.
  state.iso = 800;
  // Only the viewer loses the environment. The object still belongs to the scene, so the test can
  // read it afterwards and see that its ISO is still 100 and its flag still 1.
  Viewer()->SetEnvironment(nullptr);
  ORXSp<ORXICamViewerServices> spServices = Services(AddCamera(state));
  spServices->ApplyRenderingSettingsToViewer(Viewer());
  EXPECT_EQ(Viewpoint().GetClippingMode(), 3);
  EXPECT_EQ(Viewpoint().GetAperture(), 4.0f);
  EXPECT_EQ(Environment().GetISO(), 100.0f);
  EXPECT_EQ(Environment().GetSettingsFlag(), 1);
  EXPECT_TRUE(Recorder().serviceCalls.empty());
  // Without environment only clipping and aperture are compared.
  EXPECT_TRUE(SettingsMatch(*spServices));
}

TEST_F(ORXCamViewerServicesTest, MissingGroupLeavesItsValuesAndTheEnvironmentIsCommitted) {
  struct Case {
    const char* name;
    void (*remove)(ORXHostCamera&);
  } cases[] = {
      {"auto exposure", [](ORXHostCamera& c) { c.SetAutoExposureGroup(nullptr); }},
      {"bloom", [](ORXHostCamera& c) { c.SetBloomGroup(nullptr); }},
      {"tone mapping", [](ORXHostCamera& c) { c.SetToneMappingGroup(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostEnvironment& env = Environment();
    // One value from each group is set to 7, which is none of the neutral values 0, 10 and 2.2. It
    // is done anew for each row, since the row before wrote two of them.
    env.SetAutoExposureValue(7);
    env.SetBloomIntensity(7);
    env.SetGamma(7);
    // The environment is shared by the rows, so the commit is counted relative to this and not
    // from zero.
    const int commits = env.GetCommitCount();
    ORXHostCamera* pCamera = AddCamera(CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0}));
    c.remove(*pCamera);
    Services(pCamera)->ApplyRenderingSettingsToViewer(Viewer());
    // The groups the camera has bring their neutral values; the missing one leaves 7.
    const std::string missing = c.name;
    EXPECT_EQ(env.GetAutoExposureValue(), missing == "auto exposure" ? 7.0f : 0.0f);
    EXPECT_EQ(env.GetBloomIntensity(), missing == "bloom" ? 7.0f : 10.0f);
    EXPECT_EQ(env.GetGamma(), missing == "tone mapping" ? 7.0f : 2.2f);
    EXPECT_EQ(env.GetCommitCount(), commits + 1);
  }
}

TEST_F(ORXCamViewerServicesTest, FocusIsMeasuredWhereTheCameraFocuses) {
  // The viewer looks along +Y from (0, -1000, 0): a large box at the centre (its front face at a
  // depth of 900) and a small one to the right (front face at a depth of 500).
  Scene().Product().AddBox({{-100, -100, -100}, {100, 100, 100}});
  Scene().Product().AddBox({{200, -500, -50}, {300, -400, 50}});
  // This point lies inside the box at a depth of 550, but its row expects 500. The distance is
  // measured at the front face that the pick hits, not at the focus point itself.
  const ORXMathPointf inSmallBox{250, -450, 0};
  ORXMathPoint2Df pixel;
  // Projected with the same call and window size the code under test is expected to use, so the
  // recorded pick can be compared as text without working out the pixel by hand.
  ASSERT_TRUE(Viewpoint().ProjectPoint(inSmallBox, pixel, 800, 600, 0.25f, 800.0f / 600.0f));
  const std::string atSmallBox = "ORXViewer::Pick(" + ORXHostServices::Text(pixel.x) + "," +
                                 ORXHostServices::Text(pixel.y) + ")";
  // The window is 800 by 600, so the ratios 0.5 and 0.5 give the pixel (400, 300).
  const std::string atCentre = "ORXViewer::Pick(400,300)";

  struct Case {
    const char* name;
    int mode;
    double ratioX, ratioY;
    ORXMathPointf point;
    // A pick that hits nothing falls back on the origin, at 1000 from the eye at (0, -1000, 0). A
    // 3D point that cannot be seen uses the centre instead, where the large box is hit at 900. An
    // unknown mode writes 0.
    float distance;
    std::vector<std::string> picks;
  } cases[] = {
      {"manual distance: no picking", 0, 0, 0, {}, 750, {}},
      {"2D point at the centre", 1, 0.5, 0.5, {}, 900, {atCentre}},
      {"2D point over nothing: the origin", 1, 0, 0, {}, 1000, {"ORXViewer::Pick(0,0)"}},
      {"3D point in view", 2, 0, 0, inSmallBox, 500, {atSmallBox}},
      {"3D point outside the view: the centre", 2, 0, 0, {5000, 0, 0}, 900, {atCentre}},
      {"3D point behind the eye: the centre", 2, 0, 0, {0, -2000, 0}, 900, {atCentre}},
      {"unknown mode", 3, 0, 0, {}, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().serviceCalls.clear();
    ORXCameraState state = CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0});
    state.focusMode = c.mode;
    // Set in all the rows, so a mode that wrongly fell back on the manual distance would show up
    // as 750.
    state.manualFocusDistance = 750;
    state.focusRatioX = c.ratioX;
    state.focusRatioY = c.ratioY;
    state.focusPoint = c.point;
    Services(AddCamera(state))->ApplyFocusToViewer(Viewer());
    EXPECT_NEAR(Viewpoint().GetFocusDistance(), c.distance, 0.01);
    EXPECT_EQ(ServiceCalls("ORXViewer::Pick"), c.picks);
    // One write is expected whatever the mode, also when a pick found nothing or the mode is
    // unknown.
    EXPECT_EQ(ServiceCalls("ORXRbaCameraServices::SetFocusDistance").size(), 1u);
    EXPECT_EQ(Viewpoint().GetUpdateDepth(), 0);
  }
}

TEST_F(ORXCamViewerServicesTest, ManualFocusCallsOnlyTheFocusService) {
  ORXCameraState state = CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0});
  state.manualFocusDistance = 750;
  Services(AddCamera(state))->ApplyFocusToViewer(Viewer());
  // The whole list is compared, so neither a pick nor a query of the distance may come before the
  // write in manual mode.
  EXPECT_EQ(Recorder().serviceCalls,
            std::vector<std::string>{"ORXRbaCameraServices::SetFocusDistance(750)"});
}

TEST_F(ORXCamViewerServicesTest, ApplyingTheCameraPassesTheHostStatusThrough) {
  // S_FALSE and 7 are there because they are neither plain success nor failure: the host's status
  // has to come back as it is, not reduced to S_OK or E_FAIL. The casts give the list a single
  // type.
  for (long status : {long(S_OK), long(S_FALSE), long(E_FAIL), 7L}) {
    SCOPED_TRACE(status);
    ORXHostServices::Get().SetApplyCameraStatus(status);
    EXPECT_EQ(Services(AddCamera())->ApplyCameraToViewer(Viewer()), status);
  }
}

TEST_F(ORXCamViewerServicesTest, ApplyingTheCameraShowsItsPlacementAndProjection) {
  struct Case {
    const char* name;
    int projection;
    // The camera's 0 and 1 are translated into the viewpoint's own constants, so the two numbers
    // are kept apart in the row.
    int viewpointProjection;
  } cases[] = {{"perspective", 0, ORX3DViewpoint::CONIC},
               {"parallel", 1, ORX3DViewpoint::CYLINDRIC}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().serviceCalls.clear();
    ORXCameraState state = CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0});
    state.projection = c.projection;
    state.viewAngle = 25;
    state.zoom = 2;
    ORXSp<ORXICamViewerServices> spServices = Services(AddCamera(state));
    // In the second row the viewer still shows the first camera with the same eye, angle and zoom.
    // The projection alone then has to make the placement differ.
    EXPECT_FALSE(PlacementMatches(*spServices));
    spServices->ApplyCameraToViewer(Viewer());
    EXPECT_EQ(Recorder().serviceCalls,
              std::vector<std::string>{std::string("ORXApplyCameraToViewer(") + c.name + ")"});
    EXPECT_EQ(Viewpoint().GetProjectionType(), c.viewpointProjection);
    EXPECT_EQ(Viewpoint().GetOrigin(), ORXMathPointf(500, -800, 300));
    EXPECT_EQ(Viewpoint().GetAngle(), 25.0f);
    // Angle and zoom are both written for either projection, although the comparison uses just the
    // one that matters for it.
    EXPECT_EQ(Viewpoint().GetZoom(), 2.0f);
    EXPECT_TRUE(PlacementMatches(*spServices));
  }
}

// A host call that throws inside a group of viewpoint changes still closes the group: the
// viewpoint announces the next change again.
TEST_F(ORXCamViewerServicesTest, ViewpointGroupIsClosedWhenTheHostThrows) {
  struct Case {
    const char* name;
    int focusMode;
    // Runs after the camera has been applied. Synchronising calls the host only for a part that
    // differs, so its rows need a change here; the other rows call the host in any case and change
    // nothing.
    void (*disturb)(ORXHostScene&);
    void (*run)(ORXICamViewerServices&, ORXViewer*);
    const char* throwing;
  } cases[] = {
      {"focus on a 2D point, the pick", 1, [](ORXHostScene&) {},
       [](ORXICamViewerServices& s, ORXViewer* p) { s.ApplyFocusToViewer(p); }, "ORXViewer::Pick"},
      {"focus on a 3D point, the focus distance", 2, [](ORXHostScene&) {},
       [](ORXICamViewerServices& s, ORXViewer* p) { s.ApplyFocusToViewer(p); },
       "ORXRbaCameraServices::GetFocusDistance"},
      {"manual focus, setting the focus distance", 0, [](ORXHostScene&) {},
       [](ORXICamViewerServices& s, ORXViewer* p) { s.ApplyFocusToViewer(p); },
       "ORXRbaCameraServices::SetFocusDistance"},
      {"applying the settings, the commit", 0, [](ORXHostScene&) {},
       [](ORXICamViewerServices& s, ORXViewer* p) { s.ApplyRenderingSettingsToViewer(p); },
       "ORXICamInfinitEnvironment::CommitSettings"},
      {"synchronising, the commit", 0, [](ORXHostScene& s) { s.Environment().SetISO(400); },
       [](ORXICamViewerServices& s, ORXViewer* p) { s.SynchronizeViewer(p); },
       "ORXICamInfinitEnvironment::CommitSettings"},
      {"synchronising, the placement", 0,
       [](ORXHostScene& s) {
         // Moves the eye away from the camera's, which leaves the settings in step and brings
         // synchronising to the placement call.
         s.Viewer().GetMain3DViewpoint().SetOrigin({0, -1000, 0});
       },
       [](ORXICamViewerServices& s, ORXViewer* p) { s.SynchronizeViewer(p); },
       "ORXApplyCameraToViewer"},
  };
  int modified = 0;
  ORXCallbackManager* pManager = Viewpoint().GetCallbackManager();
  const int id = pManager->AddCallback(
      ORXViewpoint::VIEWPOINT_MODIFIED,
      [&](ORXCallbackManager*, const char*, ORXNotification*, void*) { ++modified; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0});
    state.focusMode = c.focusMode;
    // The origin is the point the camera looks at, so in mode 2 it is in view and the code gets as
    // far as asking for the focus distance. The other modes do not use it.
    state.focusPoint = {0, 0, 0};
    ORXSp<ORXICamViewerServices> spServices = Services(AddCamera(state));
    // Has to come before ThrowAt, because it makes the same commit and placement calls that some
    // rows are about to let fail.
    ApplyBoth(*spServices);
    c.disturb(Scene());
    ORXHostServices::Get().ThrowAt(c.throwing);
    EXPECT_FALSE(Call([&] { c.run(*spServices, Viewer()); }));
    // Shows that the exception came from the intended place: the call was reached, and it was not
    // tried again.
    EXPECT_EQ(ServiceCalls(c.throwing).size(), 1u);
    EXPECT_EQ(Viewpoint().GetUpdateDepth(), 0);
    // Changes made while the camera was applied may have been counted. Starting from 0 leaves the
    // one change made next.
    modified = 0;
    // A group left open would hold this announcement back and the count would stay 0. That is what
    // a user would see of it: a view that no longer follows.
    Viewpoint().SetOrigin({1, -1000, 0});
    EXPECT_EQ(modified, 1);
  }
  // The callback counts into a local variable, so it has to go before the test returns.
  pManager->RemoveCallback(id);
}

// Comparing and synchronising

// Each row changes one thing of a viewer that shows the camera (of that projection) and sees
// what the comparison finds and what synchronising applies.
TEST_F(ORXCamViewerServicesTest, SynchronizingAppliesOnlyWhatDiffersSettingsFirst) {
  constexpr int perspective = 0, parallel = 1;
  const std::vector<std::string> settings = {"ORXICamInfinitEnvironment::CommitSettings()"};
  const std::vector<std::string> placement = {"ORXApplyCameraToViewer(Cam)"};
  struct Case {
    const char* name;
    int projection;
    void (*disturb)(ORXHostEnvironment&, ORX3DViewpoint&);
    // The value found before synchronising. A changed environment leaves 1, the placement alone; a
    // changed viewpoint leaves 2, the settings alone; both changed give 0.
    unsigned char status;
    // The complete list in order. When both differ the commit of the settings comes first and the
    // placement second, and a part in step must not appear at all.
    std::vector<std::string> calls;
  } cases[] = {
      {"in step", perspective, [](ORXHostEnvironment&, ORX3DViewpoint&) {}, 3, {}},
      {"environment differs", perspective,
       [](ORXHostEnvironment& e, ORX3DViewpoint&) { e.SetISO(400); }, 1, settings},
      {"origin differs", perspective,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) {
         v.SetOrigin({0, -1000, 0});
       },
       2, placement},
      {"both differ",
       perspective,
       [](ORXHostEnvironment& e, ORX3DViewpoint& v) {
         e.SetISO(400);
         v.SetOrigin({0, -1000, 0});
       },
       0,
       {settings[0], placement[0]}},
      // Rolled about the sight: the eye and the target stay, the up and right directions turn.
      {"directions differ", perspective,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) {
         // The former right direction is given as the second direction while the sight stays, so
         // the picture turns about its own axis. A comparison of eye and target alone would take
         // this for equal.
         v.SetSightDirection(v.GetSightDirection(), v.GetRightDirection());
       },
       2, placement},
      // Farther along the same sight: only the target moves.
      {"target differs", perspective,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) { v.SetFocus(v.GetFocus() + 1); }, 2, placement},
      {"projection type differs", perspective,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) {
         v.SetProjectionType(ORX3DViewpoint::CYLINDRIC);
       },
       2, placement},
      {"perspective, view angle differs", perspective,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) { v.SetAngle(v.GetAngle() + 1); }, 2, placement},
      {"perspective, zoom alone does not count",
       perspective,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) { v.SetZoom(v.GetZoom() * 2); },
       3,
       {}},
      {"parallel, in step", parallel, [](ORXHostEnvironment&, ORX3DViewpoint&) {}, 3, {}},
      {"parallel, zoom differs", parallel,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) { v.SetZoom(v.GetZoom() * 2); }, 2, placement},
      {"parallel, view angle alone does not count",
       parallel,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) { v.SetAngle(v.GetAngle() + 1); },
       3,
       {}},
      {"parallel, projection type differs", parallel,
       [](ORXHostEnvironment&, ORX3DViewpoint& v) { v.SetProjectionType(ORX3DViewpoint::CONIC); },
       2, placement},
  };
  ORXHostCamera* pCamera = AddCamera();
  ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One camera serves all the rows. Changing its projection before it is applied brings the
    // viewer back in step and also undoes what the previous row disturbed.
    pCamera->State().projection = c.projection;
    ApplyBoth(*spServices);
    c.disturb(Environment(), Viewpoint());
    EXPECT_EQ(spServices->GetSynchronizationStatus(Viewer()), c.status);
    // The status query above may have recorded calls of its own; the comparison is to see just
    // those of synchronising.
    Recorder().serviceCalls.clear();
    spServices->SynchronizeViewer(Viewer());
    EXPECT_EQ(Recorder().serviceCalls, c.calls);
    // Also holds for the rows that applied nothing: what does not count as a difference still
    // reads as in step.
    EXPECT_EQ(spServices->GetSynchronizationStatus(Viewer()), 3);
    EXPECT_EQ(Viewpoint().GetUpdateDepth(), 0);
  }
}

TEST_F(ORXCamViewerServicesTest, OriginMatchesWithinTheSquaredDistanceOfAThousandth) {
  struct Case {
    const char* name;
    // The square is held against 0.001: 0.03 gives 0.0009 and matches, 0.04 gives 0.0016 and does
    // not. The limit lies near 0.032, not at a thousandth.
    double offset;
    bool matches;
  } cases[] = {{"0.03 away", 0.03, true}, {"0.04 away", 0.04, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = AddCamera();
    ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
    ApplyBoth(*spServices);
    // The camera is moved and not the viewer, whose float values could round the small offset. The
    // target stays, so the sight turns slightly as well; the first row shows that this alone does
    // not break the match.
    pCamera->State().origin.x += c.offset;
    EXPECT_EQ(PlacementMatches(*spServices), c.matches);
  }
}

TEST_F(ORXCamViewerServicesTest, ApertureMatchesAsItIsApplied) {
  struct Case {
    const char* name;
    double camera;
    // Written after the camera was applied, so the row compares a chosen aperture of the viewer
    // with the camera's and leaves all other settings in step.
    float viewer;
    bool matches;
  } cases[] = {
      {"zero against infinite", 0, infinite, true},
      {"zero against finite", 0, 2.8f, false},
      {"the minimum against itself", 0.001, 0.001f, true},
      // The minimum is written as it is, so an infinite (or any other) aperture does not show it.
      {"the minimum against infinite", 0.001, infinite, false},
      {"the minimum against another", 0.001, 5.0f, false},
      {"above against itself", 2.8, 2.8f, true},
      {"above against infinite", 2.8, infinite, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0});
    state.aperture = c.camera;
    ORXSp<ORXICamViewerServices> spServices = Services(AddCamera(state));
    ApplyBoth(*spServices);
    Viewpoint().SetAperture(c.viewer);
    EXPECT_EQ(SettingsMatch(*spServices), c.matches);
  }
}

TEST_F(ORXCamViewerServicesTest, BloomIntensityMatchesAGroupWithinToleranceButDefaultsExactly) {
  struct Case {
    const char* name;
    bool hasBloom;
    // The tolerance is relative: a ten-thousandth of 10 is 0.001. So 10.0009 matches and 10.0011
    // does not, though both are farther away than 0.0001.
    float intensity;
    bool matches;
  } cases[] = {
      {"group, within a ten-thousandth", true, 10.0009f, true},
      {"group, beyond a ten-thousandth", true, 10.0011f, false},
      {"no group, within a ten-thousandth", false, 10.0009f, false},
      {"no group, the default", false, 10.0f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = AddCamera(CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0}));
    // Without the group the camera is compared as if it had the default intensity of 10, and then
    // exactly: the 10.0009 that a group would accept counts as a difference.
    if (!c.hasBloom) pCamera->SetBloomGroup(nullptr);
    ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
    ApplyBoth(*spServices);
    Environment().SetBloomIntensity(c.intensity);
    EXPECT_EQ(SettingsMatch(*spServices), c.matches);
  }
}

// The environment's float counts by its integral part, held to the range of an int; a NaN is no
// number: it matches nothing and leaves the camera's value.
TEST_F(ORXCamViewerServicesTest, VignettingCountsByItsIntegralPart) {
  // The two ends an environment value is held to before it becomes an int. Converting a float
  // outside that range directly would be undefined behaviour in C++.
  constexpr int largest = std::numeric_limits<int>::max(), lowest = std::numeric_limits<int>::min();
  struct Case {
    const char* name;
    int camera;
    float environment;
    bool matches;
    // What the camera holds after an update. The fraction is cut off towards zero, so 2.9 gives 2
    // and -2.9 gives -2; 3e9 stops at 2147483647, and NaN leaves the 2 that was there.
    int updated;
  } cases[] = {
      {"2.9 against 2", 2, 2.9f, true, 2},
      {"3 against 2", 2, 3.0f, false, 3},
      {"-2.9 against -2", -2, -2.9f, true, -2},
      {"3e9 against 2", 2, 3e9f, false, largest},
      {"-3e9 against 2", 2, -3e9f, false, lowest},
      {"infinity against 2", 2, std::numeric_limits<float>::infinity(), false, largest},
      // What applying the largest int writes (it rounds up to 2^31) reads back as it.
      {"2^31 against the largest int", largest, 2147483648.0f, true, largest},
      {"-2^31 against the lowest int", lowest, -2147483648.0f, true, lowest},
      {"NaN against 2", 2, std::numeric_limits<float>::quiet_NaN(), false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = AddCamera(CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0}));
    ORXSp<ORXICamBloomSettings> spBloom;
    pCamera->GetBloom(spBloom);
    spBloom->SetVignetting(c.camera);
    ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
    ApplyBoth(*spServices);
    // Comes after applying, which would otherwise overwrite it with the camera's own value.
    Environment().SetVignetting(c.environment);
    // Has to be read before the update: that writes the environment's value into the camera, and
    // the difference the row is about would be gone.
    EXPECT_EQ(SettingsMatch(*spServices), c.matches);
    spServices->UpdateCameraFromViewer(Viewer());
    // Read through the pointer fetched at the start, so this also shows that the update writes
    // into the existing group.
    EXPECT_EQ(spBloom->GetVignetting(), c.updated);
  }
}

// The camera's int is written as true when it is not 0, and compared so: a camera holding 2 is
// in step once applied, and synchronising does not commit again.
TEST_F(ORXCamViewerServicesTest, AutoExposureFlagMatchesAsItIsApplied) {
  struct Case {
    const char* name;
    int camera;
    bool environment;
    bool matches;
  } cases[] = {
      {"0 against false", 0, false, true}, {"0 against true", 0, true, false},
      {"1 against true", 1, true, true},   {"1 against false", 1, false, false},
      {"2 against true", 2, true, true},   {"2 against false", 2, false, false},
      {"-1 against true", -1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = AddCamera(CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0}));
    pCamera->SetAutoExposureActive(c.camera);
    ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
    ApplyBoth(*spServices);
    Environment().SetAutoExposureActive(c.environment);
    EXPECT_EQ(SettingsMatch(*spServices), c.matches);
    // Taken after the camera was applied and the flag changed, so the difference below is the
    // commit made by synchronising: 0 for a row in step, 1 otherwise.
    const int commits = Environment().GetCommitCount();
    spServices->SynchronizeViewer(Viewer());
    EXPECT_EQ(Environment().GetCommitCount(), commits + (c.matches ? 0 : 1));
    // Matters most for the camera holding 2 against false: after the commit the environment holds
    // true, which has to count as equal to 2.
    EXPECT_TRUE(SettingsMatch(*spServices));
  }
}

// Updating the camera from the viewer

TEST_F(ORXCamViewerServicesTest, UpdateTakesTheViewInOneModification) {
  ORXHostCamera* pShown = AddCamera(CameraLookingAt("Shown", {500, -800, 300}, {0, 0, 0}));
  pShown->State().projection = 0;
  pShown->State().viewAngle = 20;
  pShown->State().autoClipping = false;
  pShown->State().nearPlane = 10;
  pShown->State().farPlane = 9000;
  pShown->State().aperture = 2;
  ApplyBoth(*Services(pShown));
  // Set after the first camera was applied, whose target is about 990 away. The 600 is now the
  // viewer's own, and the second camera must take it as its manual focus distance while the eye
  // stays where it was.
  Viewpoint().SetFocus(600);

  // Differs from the shown camera in its position, so the placement checked below has to come from
  // the viewer.
  ORXHostCamera* pCamera = AddCamera(CameraLookingAt("Cam", {0, -500, 0}, {0, 0, 0}));
  ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
  EXPECT_TRUE(Call([&] { spServices->UpdateCameraFromViewer(Viewer()); }));
  const ORXCameraState& s = pCamera->State();
  EXPECT_LT(s.origin.SquareDistanceTo({500, -800, 300}), 1e-6);
  EXPECT_NEAR(s.viewAngle, 20, 1e-6);
  EXPECT_FALSE(s.autoClipping);
  // Compared exactly, because whole numbers of this size pass through the viewpoint's floats
  // without rounding. The angle and the origin are calculated and get a tolerance.
  EXPECT_EQ(s.nearPlane, 10);
  EXPECT_EQ(s.farPlane, 9000);
  EXPECT_EQ(s.aperture, 2);
  EXPECT_EQ(s.manualFocusDistance, 600);
  // Placement, clipping, aperture, focus and settings are all written inside one modification, and
  // the depth of 0 shows that it was closed again.
  EXPECT_EQ(pCamera->GetModificationCount(), 1);
  EXPECT_EQ(pCamera->GetModificationDepth(), 0);
  EXPECT_EQ(spServices->GetSynchronizationStatus(Viewer()), 3);
}

TEST_F(ORXCamViewerServicesTest, UpdateSetsAutoClippingOnlyForAutomaticMode) {
  struct Case {
    const char* name;
    int mode;
    bool autoClipping;
    // Applying a camera writes mode 0 or 3. After an update from mode 1 the camera would therefore
    // be applied as mode 3, and the comparison reports that as a difference.
    bool matchesAfter;
  } cases[] = {{"mode 0", 0, true, true}, {"mode 1", 1, false, false}, {"mode 3", 3, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = AddCamera(CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0}));
    // Starts as the opposite of what is expected, so each row needs a real write to pass.
    pCamera->State().autoClipping = !c.autoClipping;
    ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
    Viewpoint().SetClippingMode(c.mode);
    Viewpoint().SetClippingValue(3, 4000);
    spServices->UpdateCameraFromViewer(Viewer());
    EXPECT_EQ(pCamera->State().autoClipping, c.autoClipping);
    EXPECT_EQ(pCamera->State().nearPlane, 3);
    EXPECT_EQ(pCamera->State().farPlane, 4000);
    // Mode 1 is neither automatic nor by near and far: no camera shows it.
    EXPECT_EQ(SettingsMatch(*spServices), c.matchesAfter);
  }
}

TEST_F(ORXCamViewerServicesTest, InfiniteApertureReadsBackAsZero) {
  struct Case {
    const char* name;
    float viewer;
    // The inverse of what applying does: the infinite aperture becomes 0, which would be written
    // as infinite again. The other value, 5.5, is exact as a float and so equals the double.
    double camera;
  } cases[] = {{"infinite", infinite, 0}, {"finite", 5.5f, 5.5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = AddCamera(CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0}));
    // Neither 0 nor 5.5, so a value left unwritten fails both rows.
    pCamera->State().aperture = 1;
    Viewpoint().SetAperture(c.viewer);
    ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
    spServices->UpdateCameraFromViewer(Viewer());
    EXPECT_EQ(pCamera->State().aperture, c.camera);
    EXPECT_TRUE(SettingsMatch(*spServices));
  }
}

TEST_F(ORXCamViewerServicesTest, UpdateWritesTheManualFocusDistanceOnlyInManualMode) {
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    ORXCameraState state = CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0});
    state.focusMode = mode;
    state.manualFocusDistance = 123;
    ORXHostCamera* pCamera = AddCamera(state);
    Viewpoint().SetFocus(456);
    Services(pCamera)->UpdateCameraFromViewer(Viewer());
    // In modes 1 and 2 the distance follows from a picked point. The stored 123 is kept there, so
    // that it is still in place when the camera goes back to manual focus.
    EXPECT_EQ(pCamera->State().manualFocusDistance, mode == 0 ? 456 : 123);
  }
}

TEST_F(ORXCamViewerServicesTest, FixedPlacementKeepsThePlacementButTakesTheRest) {
  ORXCameraState state = CameraLookingAt("Cam", {500, -800, 300}, {0, 0, 0});
  state.placementFixed = true;
  ORXHostCamera* pCamera = AddCamera(state);
  // Clipping, aperture and ISO are each given a value that is expected to reach the camera, so
  // that keeping the placement cannot pass by skipping the whole update.
  Viewpoint().SetClippingMode(3);
  Viewpoint().SetAperture(3.5f);
  Environment().SetISO(640);
  Services(pCamera)->UpdateCameraFromViewer(Viewer());
  EXPECT_EQ(pCamera->State().origin, ORXMathPoint(500, -800, 300));
  EXPECT_EQ(pCamera->State().target, ORXMathPoint(0, 0, 0));
  // The host is not even asked to build a placement from the viewpoint; its result is not merely
  // thrown away.
  EXPECT_TRUE(ServiceCalls("CreateCameraFromViewpoint").empty());
  EXPECT_FALSE(pCamera->State().autoClipping);
  EXPECT_EQ(pCamera->State().aperture, 3.5);
  EXPECT_EQ(pCamera->State().iso, 640);
  EXPECT_EQ(pCamera->GetModificationCount(), 1);
}

TEST_F(ORXCamViewerServicesTest, UpdateWithoutEnvironmentOrWritableGroupsLeavesThem) {
  ORXHostCamera* pCamera = AddCamera();
  pCamera->State().readOnly = true; // the services give no group to write into
  Environment().SetISO(640);
  Environment().SetBloomIntensity(12);
  Services(pCamera)->UpdateCameraFromViewer(Viewer());
  ORXSp<ORXICamBloomSettings> spBloom;
  pCamera->GetBloom(spBloom);
  // The ISO belongs to the camera itself and is still written. The bloom intensity sits in a
  // group, and with none given for writing it stays at its default of 10 and not the environment's
  // 12.
  EXPECT_EQ(pCamera->State().iso, 640);
  EXPECT_EQ(spBloom->GetBloomIntensity(), 10);

  Viewer()->SetEnvironment(nullptr);
  // Put back so that it differs from the 640 still in the environment: a value taken from there by
  // mistake would show.
  pCamera->State().iso = 100;
  Viewpoint().SetClippingMode(3);
  Services(pCamera)->UpdateCameraFromViewer(Viewer());
  EXPECT_EQ(pCamera->State().iso, 100);
  // Clipping comes from the viewpoint, so it is taken over although there is no environment.
  EXPECT_FALSE(pCamera->State().autoClipping);
}

TEST_F(ORXCamViewerServicesTest, UpdateChangesNothingWhenTheCameraMayNotBeModified) {
  struct Case {
    const char* name;
    void (*forbid)(ORXHostCamera&);
  } cases[] = {
      {"modification forbidden", [](ORXHostCamera& c) { c.State().modificationForbidden = true; }},
      {"no camera services", [](ORXHostCamera& c) { c.Withhold(ORXICamServices::IID); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().serviceCalls.clear();
    ORXHostCamera* pCamera = AddCamera(CameraLookingAt(c.name, {500, -800, 300}, {0, 0, 0}));
    c.forbid(*pCamera);
    // Would switch automatic clipping off if the update went ahead, which makes an unwanted write
    // visible.
    Viewpoint().SetClippingMode(3);
    Services(pCamera)->UpdateCameraFromViewer(Viewer());
    EXPECT_EQ(pCamera->State().origin, ORXMathPoint(500, -800, 300));
    EXPECT_TRUE(pCamera->State().autoClipping);
    // A count of 0 says more than unchanged values: the modification is not opened at all, so the
    // permission is looked at before it starts. A camera without its services is treated as one
    // that may not be modified.
    EXPECT_EQ(pCamera->GetModificationCount(), 0);
    EXPECT_TRUE(Recorder().serviceCalls.empty());
  }
}

TEST_F(ORXCamViewerServicesTest, ModificationIsClosedWhenTheHostThrows) {
  ORXHostCamera* pCamera = AddCamera();
  ORXSp<ORXICamViewerServices> spServices = Services(pCamera);
  ORXHostServices::Get().ThrowAt("CreateCameraFromViewpoint");
  EXPECT_FALSE(Call([&] { spServices->UpdateCameraFromViewer(Viewer()); }));
  // The modification had begun when the placement failed, so it counts as 1. The depth of 0 shows
  // that leaving through the exception still ends it; otherwise the camera would stay in an open
  // modification.
  EXPECT_EQ(pCamera->GetModificationCount(), 1);
  EXPECT_EQ(pCamera->GetModificationDepth(), 0);
}

// Construction and registration

TEST_F(ORXCamViewerServicesTest, CameraWithoutItsCameraInterfaceIsReportedAndGetsNoServices) {
  ORXHostCamera* pCamera = AddCamera();
  // Has to happen before the services are asked for, because the camera interface is looked up
  // while they are being made.
  pCamera->Withhold(ORXICamFeatCamera::IID);
  EXPECT_FALSE(Services(pCamera));
  // The failure is reported once, and the caller just gets an empty pointer. The first entry is
  // indexed below, so its presence is asserted.
  ASSERT_EQ(Recorder().fatals.size(), 1u);
  EXPECT_EQ(Recorder().fatals[0].expression, "_spCamera");
  EXPECT_EQ(Recorder().fatals[0].file, "ORXCamera/ORXCamView.m/src/ORXCamViewerServices");
  // Any positive line will do, so that edits to the source do not break the test.
  EXPECT_GT(Recorder().fatals[0].line, 0);
}

TEST_F(ORXCamViewerServicesTest, RowsOfLookingThroughACamera) {
  struct Case {
    const char* interfaceName;
    const char* className;
    int kind;
    // An implementation exposed through BOA has the interface itself as its base, while the one
    // exposed through a tie derives from ORXBaseUnknown and leaves the interface to the tie class.
    const char* base;
    ORXExposure via;
  } cases[] = {
      {"ORXIEdit", "ORXCamEdit", 2, "ORXBaseUnknown", ORXExposure::Tie},
      {"ORXICamViewerServices", "ORXCamViewerServices", 4, "ORXICamViewerServices",
       ORXExposure::BOA},
      {"ORXICamViewpointServices", "ORXCamViewpointServices", 2, "ORXICamViewpointServices",
       ORXExposure::BOA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.interfaceName);
    // Looked up under the late type ORXCameraFeat, to which all three implementations are
    // attached. A row that is not registered gives null and ends the test before it is used.
    const ORXDictionaryRow* pRow =
        ORXDictionary::Get().Find("ORXCameraFeat", ORXIIDOf(c.interfaceName));
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(pRow->via, c.via);
    EXPECT_EQ(pRow->pImplMeta->className, c.className);
    EXPECT_EQ(pRow->pImplMeta->kind, c.kind);
    EXPECT_EQ(pRow->pImplMeta->lateType, "ORXCameraFeat");
    EXPECT_EQ(pRow->pImplMeta->framework, "ORXCamera");
    ASSERT_NE(pRow->pImplMeta->base, nullptr);
    EXPECT_EQ(pRow->pImplMeta->base->className, c.base);
  }
  // The tie has a class description of its own, named "TIE" followed by the interface and the
  // implementation. It points back to both, so the link can be checked from this side too.
  const ORXMetaClass* pTie = ORXFindMetaClass("TIEORXIEditORXCamEdit");
  ASSERT_NE(pTie, nullptr);
  EXPECT_EQ(pTie->kind, 7);
  EXPECT_EQ(pTie->interfaceName, "ORXIEdit");
  EXPECT_EQ(pTie->impl->className, "ORXCamEdit");

  // Kind 4 is made per query, kind 2 kept by the camera.
  ORXHostCamera* pCamera = AddCamera();
  // Both temporaries live until the comparison is done, so two different objects really have
  // different addresses; one freed early could have had its memory used again for the other.
  EXPECT_NE(Services(pCamera).get(), Services(pCamera).get());
  // The first pointer is the same as the second because the camera keeps this object. Anything
  // stored in such an extension is therefore shared by all who ask for it.
  EXPECT_EQ(Ask<ORXICamViewpointServices>(pCamera).get(),
            Ask<ORXICamViewpointServices>(pCamera).get());
}

} // namespace
