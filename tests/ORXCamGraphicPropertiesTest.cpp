// Cameras and their container in the host's graphic-property and hide/show commands: which
// properties each offers, where a camera's values are read and written, and which camera of a
// selected path is hidden or shown, never the one the viewer looks through.
#include "ORXHostTest.h"

#include "ORXHost/ORXFrame/ORXHostSceneDescription.h"
#include "ORXHost/ORXVisualization/ORXHostVisProperties.h"
#include "ORXVisualization/ORXISelectShow.h"
#include "ORXVisualization/ORXIVisProperties.h"

#include <array>
#include <cstdlib>
#include <functional>

namespace {

// The cast goes through ORXComponent so that a path element and an expected result name the same
// base of an object. The tests compare these pointers directly, and another route through the
// bases could give another address.
template <class T> ORXBaseUnknown* Object(T* p) { return static_cast<ORXComponent*>(p); }

class ORXCamGraphicPropertiesTest : public ORXHostTest {
protected:
  // The base set-up runs first because Scene() is used right after it. A is added before B, and
  // the tests rely on that order when they take child 0 of the shown cameras as A's symbol and
  // child 1 as B's.
  void SetUp() override {
    ORXHostTest::SetUp();
    ORXCameraState a, b;
    a.name = "A";
    a.selectState = 1;
    b.name = "B";
    pA = Scene().AddCamera(a);
    pB = Scene().AddCamera(b);
  }
  // Objects are listed from the root down, so the last one is the leaf. An empty list gives an
  // empty path, which is not the same case as a null path.
  ORXSp<ORXPathElement> Path(std::vector<ORXBaseUnknown*> objects) {
    return ORXMake<ORXPathElement>(objects);
  }
  ORXSp<ORXPathElement> PathTo(ORXHostCamera* pCamera) {
    return Path({Object(&Scene().Cameras()), Object(pCamera)});
  }

  ORXHostCamera* pA = nullptr;
  ORXHostCamera* pB = nullptr;
};

TEST_F(ORXCamGraphicPropertiesTest, CameraAndContainerDeclareTheirPropertyKinds) {
  struct Case {
    int type;
    HRESULT cameraResult;
    unsigned int cameraKind; // 99: left untouched
    HRESULT cameraDefined;
    HRESULT containerResult;
    unsigned int containerKind;
  };
  // Three groups show up here. Type 0 has kind 3 and types 6, 7 and 8 have kind 0 on a camera;
  // types 1 and 12 are defined on it but have no kind; types 3 and 4 are neither. The container
  // answers for type 7 alone.
  const Case cases[] = {
      {0, S_OK, 3, S_OK, E_FAIL, 99},      {1, E_FAIL, 99, S_OK, E_FAIL, 99},
      {3, E_FAIL, 99, E_FAIL, E_FAIL, 99}, {4, E_FAIL, 99, E_FAIL, E_FAIL, 99},
      {6, S_OK, 0, S_OK, E_FAIL, 99},      {7, S_OK, 0, S_OK, S_OK, 0},
      {8, S_OK, 0, S_OK, E_FAIL, 99},      {12, E_FAIL, 99, S_OK, E_FAIL, 99},
  };
  ORXSp<ORXIVisProperties> spCamera = Ask<ORXIVisProperties>(pA);
  ORXSp<ORXIVisProperties> spContainer = Ask<ORXIVisProperties>(&Scene().Cameras());
  ASSERT_TRUE(spCamera);
  ASSERT_TRUE(spContainer);
  EXPECT_STREQ(spCamera->IsA(), "ORXCamGraphicProperties");
  EXPECT_STREQ(spContainer->IsA(), "ORXCamContGraphicProperties");
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    // 99 is no kind that either object returns, so a value still at 99 after the call proves that
    // a refusal left the output alone. It is set again before the container is asked, since the
    // camera may have written it.
    unsigned int kind = 99;
    EXPECT_EQ(spCamera->GetPropertyKind(PathTo(pA).get(), c.type, kind), c.cameraResult);
    EXPECT_EQ(kind, c.cameraKind);
    EXPECT_EQ(spCamera->IsPropertyDefined(0, c.type), c.cameraDefined);
    kind = 99;
    EXPECT_EQ(spContainer->GetPropertyKind(Path({Object(&Scene().Cameras())}).get(), c.type, kind),
              c.containerResult);
    EXPECT_EQ(kind, c.containerKind);
  }
  // The accepted kinds have to agree with the table above: 0 and 3 are what GetPropertyKind gives
  // for a camera, and 0 is the one kind it gives for the container.
  for (unsigned int kind : {0u, 1u, 2u, 3u, 4u}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    EXPECT_EQ(spCamera->CheckPropertyKind(kind), kind == 0 || kind == 3 ? S_OK : E_FAIL);
    EXPECT_EQ(spContainer->CheckPropertyKind(kind), kind == 0 ? S_OK : E_FAIL);
  }
}

TEST_F(ORXCamGraphicPropertiesTest, HostCommandsOfferTheContainerOnlyTheShowProperty) {
  ORXSp<ORXPathElement> spContainer = Path({Object(&Scene().Cameras())});
  for (int type : {0, 3, 4, 6, 7, 8}) {
    SCOPED_TRACE("type " + std::to_string(type));
    // The same rule is asked through the host's command side with a path instead of the interface:
    // the container passes for type 7, the camera for each listed type but 3 and 4.
    EXPECT_EQ(ORXHostVisProperties::OffersProperty(spContainer.get(), type), type == 7);
    EXPECT_EQ(ORXHostVisProperties::OffersProperty(PathTo(pA).get(), type), type != 3 && type != 4);
  }
  // A colour on the container is refused and reaches nothing.
  Recorder().Clear();
  EXPECT_EQ(ORXHostVisProperties::SetColor(spContainer.get(), 0, 255, 0, 0), E_FAIL);
  EXPECT_TRUE(Recorder().modelEvents.empty());
  unsigned int r = 0, g = 0, b = 0;
  // E_FAIL here means that the container's own values hold no colour, so the refused command did
  // not store one on the way.
  EXPECT_EQ(Scene().Cameras().PropertyValues(0).GetColor(r, g, b), E_FAIL);
}

TEST_F(ORXCamGraphicPropertiesTest, CameraColourGoesToTheSceneDescriptionAndTheSymbol) {
  // The symbols have to exist before the colour is set, because the test follows the change into a
  // rep that is already displayed.
  ORXRep* pRoot = Scene().ShowCameras();
  ASSERT_NE(pRoot, nullptr);
  ORXRep* pSymbol = static_cast<ORX3DBagRep*>(pRoot)->GetChildren()[0];
  Recorder().Clear();
  EXPECT_EQ(ORXHostVisProperties::SetColor(PathTo(pA).get(), 0, 10, 20, 30), S_OK);
  // The record lists the type and then the three further numbers of the call, all 0 here. Exactly
  // one entry means the generic service was reached once for the whole command.
  EXPECT_EQ(Recorder().serviceCalls,
            std::vector<std::string>{
                "ORXUSMVisPropServices::SetPropertiesAtt(ORXCamGraphicProperties, 0, 0 0 0)"});
  ASSERT_TRUE(pSymbol->HasColor());
  // SetColor was given three components, so the fourth, 255, is filled in on the way to the
  // symbol.
  EXPECT_EQ(pSymbol->GetColor(), (std::array<int, 4>{10, 20, 30, 255}));
  EXPECT_EQ(pSymbol->GetInheritanceMode(), 4100);
  unsigned int r = 0, g = 0, b = 0;
  ASSERT_EQ(pA->PropertyValues(0).GetColor(r, g, b), S_OK);
  EXPECT_EQ((std::vector<unsigned int>{r, g, b}), (std::vector<unsigned int>{10, 20, 30}));
}

TEST_F(ORXCamGraphicPropertiesTest, SceneDescriptionAnswersFirstThenTheGenericProperties) {
  ORXSp<ORXIVisProperties> spProperties = Ask<ORXIVisProperties>(pA);
  ASSERT_TRUE(spProperties);
  // The order of the two passes matters. What the second pass stores in the scene description
  // stays there, so the pass that expects it to hold nothing has to come first.
  for (bool described : {false, true}) {
    SCOPED_TRACE(described ? "the scene description holds the show" : "it holds nothing");
    if (described) {
      ORXVisPropertiesValues hidden;
      // Only the scene description is told that the camera is hidden; the camera's own show state
      // is not touched. The two sources therefore disagree in the second pass, and the result
      // tells which one won.
      hidden.SetShowAttr(ORXNoShowAttr);
      ORXHostSceneDescription::Get().SetValues(Object(pA), 7, hidden);
    }
    Recorder().Clear();
    ORXVisPropertiesValues values;
    EXPECT_EQ(spProperties->GetPropertiesAtt(values, 7, 0, 1, 2), S_OK);
    int show = -1;
    EXPECT_EQ(values.GetShowAttr(show), S_OK);
    // The host object itself is shown: only the generic properties say so.
    EXPECT_EQ(show, described ? ORXNoShowAttr : ORXShowAttr);
    // The generic call is recorded in both passes, so it is made even when the scene description
    // supplies the answer. The arguments 7, 0, 1, 2 must arrive unchanged.
    EXPECT_EQ(Recorder().serviceCalls,
              std::vector<std::string>{"ORXUSMVisPropServices::GetPropertiesAtt("
                                       "ORXCamGraphicProperties, 7, 0 1 2, mode 2)"});
  }
}

TEST_F(ORXCamGraphicPropertiesTest, GetElementFindsTheCameraNearestToTheLeaf) {
  ORXSp<ORXISelectShow> spSelectShow = Ask<ORXISelectShow>(pA);
  ASSERT_TRUE(spSelectShow);
  EXPECT_TRUE(spSelectShow->GetSelectShowInterface() == ORXISelectShow::IID);
  EXPECT_EQ(spSelectShow->SelectShowPostProcess(), S_OK);
  ORXSp<ORXHostObject> spPart = ORXMake<ORXHostObject>("ORXPart", "Part");
  struct Case {
    const char* name;
    ORXSp<ORXPathElement> spPath;
    ORXBaseUnknown* expected;
  };
  // The search runs from the leaf towards the root and stops at the first camera. With A above B
  // the answer is B; with a part below A the part is passed over and the answer is A.
  Case cases[] = {
      {"camera at the leaf", PathTo(pB), Object(pB)},
      {"camera above the leaf",
       Path({Object(&Scene().Cameras()), Object(pA), Object(spPart.get())}), Object(pA)},
      {"two cameras: the nearer one", Path({Object(pA), Object(pB)}), Object(pB)},
      {"no camera", Path({Object(&Scene().Cameras()), Object(spPart.get())}), nullptr},
      {"empty path", Path({}), nullptr},
      {"no path", {}, nullptr},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(spSelectShow->GetElement(c.spPath.get()), c.expected);
    // The output starts as a valid camera rather than null, so the cases without a camera show
    // that a failed search overwrites it with null.
    ORXBaseUnknown* pElement = Object(pA);
    const HRESULT hr = spSelectShow->GetElementForHideShow(c.spPath.get(), pElement);
    EXPECT_EQ(hr, c.expected ? S_OK : E_FAIL);
    // For a null path only the E_FAIL result is checked; what becomes of the output is left open.
    if (c.spPath) {
      EXPECT_EQ(pElement, c.expected);
    }
  }
}

TEST_F(ORXCamGraphicPropertiesTest, HideShowRefusesTheActiveCameraAndTellsOthersTheirUpdateFlag) {
  ORXSp<ORXISelectShow> spSelectShow = Ask<ORXISelectShow>(pA);
  ASSERT_TRUE(spSelectShow);
  struct Case {
    const char* name;
    std::function<void()> setup;
    HRESULT expected;
    bool elementGiven;
    int expectedUpdateFlag;
  };
  // The flag tells the camera what it is about to become: 0 when a shown camera will be hidden, 1
  // when a hidden one will be shown. It stays at 7 when the request is refused, and also when the
  // camera gives no graphic properties to read its show state from, although that request
  // succeeds.
  const Case cases[] = {
      {"shown camera: it will be hidden", [] {}, S_OK, true, 0},
      {"hidden camera: it will be shown", [this] { pB->SetShow(ORXNoShowAttr); }, S_OK, true, 1},
      {"the active camera", [this] { Scene().Environment().SetActiveCamera(pB, 0); }, E_FAIL, false,
       7},
      {"another camera is active", [this] { Scene().Environment().SetActiveCamera(pA, 0); }, S_OK,
       true, 0},
      {"active, but the viewer has no environment",
       [this] {
         // B is still the active camera of the environment, but the viewer no longer leads to that
         // environment. The refusal depends on that link, so B is treated here like any other
         // camera.
         Scene().Environment().SetActiveCamera(pB, 0);
         Scene().Viewer().SetEnvironment(nullptr);
       },
       S_OK, true, 0},
      {"a camera without graphic properties", [this] { pB->Withhold(ORXIVisProperties::IID); },
       S_OK, true, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one camera and one scene, so each thing a case may change is put back before
    // its setup runs: the show state, the withheld interface, the flag, the active camera and the
    // viewer's environment.
    pB->SetShow(ORXShowAttr);
    pB->Answer(ORXIVisProperties::IID);
    pB->State().updateFlag = 7;
    Scene().Environment().SetActiveCamera(nullptr, 0);
    Scene().Viewer().SetEnvironment(&Scene().Environment());
    c.setup();
    ORXBaseUnknown* pElement = nullptr;
    EXPECT_EQ(spSelectShow->GetElementForHideShow(PathTo(pB).get(), pElement), c.expected);
    EXPECT_EQ(pElement, c.elementGiven ? Object(pB) : nullptr);
    EXPECT_EQ(pB->State().updateFlag, c.expectedUpdateFlag);
  }
  // The last case leaves the interface withheld, and no further pass of the loop would give it
  // back.
  pB->Answer(ORXIVisProperties::IID);
}

TEST_F(ORXCamGraphicPropertiesTest, HostHideShowHidesAndShowsAgainButNeverTheActiveCamera) {
  ORXRep* pRoot = Scene().ShowCameras();
  ASSERT_NE(pRoot, nullptr);
  ORXRep* pSymbolB = static_cast<ORX3DBagRep*>(pRoot)->GetChildren()[1];
  ORXSp<ORXPathElement> spPath = PathTo(pB);
  using Mode = ORXHostVisProperties::ShowMode;

  Recorder().Clear();
  EXPECT_EQ(ORXHostVisProperties::HideShow(spPath.get(), Mode::Swap), S_OK);
  EXPECT_EQ(pB->GetShow(), ORXNoShowAttr);
  EXPECT_FALSE(pSymbolB->IsShown());
  EXPECT_EQ(pB->State().updateFlag, 0);
  // The order is part of the check: the change of the show attribute is announced first, and the
  // ORXModify that names ORXIVisProperties follows it.
  EXPECT_EQ(Recorder().modelEvents,
            (std::vector<ORXRecordedModelEvent>{
                {"B", "ORXModifyShowAttribut", "B", "ORXBaseUnknown", 1},
                // The host's visualization brings the rep up to date after the change.
                {"B", "ORXModify", "B", "ORXIVisProperties", 1}}));

  EXPECT_EQ(ORXHostVisProperties::HideShow(spPath.get(), Mode::Swap), S_OK);
  EXPECT_EQ(pB->GetShow(), ORXShowAttr);
  EXPECT_TRUE(pSymbolB->IsShown());
  // Shown again, the camera is drawn again: its symbol is not left empty.
  EXPECT_EQ(pB->State().updateFlag, 1);
  EXPECT_FALSE(static_cast<ORX3DBagRep*>(pSymbolB)->GetChildren().empty());

  Scene().Environment().SetActiveCamera(pB, 0);
  // Cleared after B became active, so the empty list checked below speaks for the refused command
  // alone.
  Recorder().Clear();
  EXPECT_EQ(ORXHostVisProperties::HideShow(spPath.get(), Mode::Hide), E_FAIL);
  EXPECT_EQ(pB->GetShow(), ORXShowAttr);
  EXPECT_TRUE(Recorder().modelEvents.empty());
}

TEST_F(ORXCamGraphicPropertiesTest, HidingTheContainerHidesEachCameraOnce) {
  ASSERT_NE(Scene().ShowCameras(), nullptr);
  Recorder().Clear();
  EXPECT_EQ(ORXHostVisProperties::HideShow(Path({Object(&Scene().Cameras())}).get(),
                                           ORXHostVisProperties::ShowMode::Hide),
            S_OK);
  // Four events for three objects: one attribute change each for the container, A and B, then a
  // single ORXModify on the container. The cameras send no ORXModify of their own.
  EXPECT_EQ(Recorder().modelEvents,
            (std::vector<ORXRecordedModelEvent>{
                {"Cameras", "ORXModifyShowAttribut", "Cameras", "ORXBaseUnknown", 1},
                {"A", "ORXModifyShowAttribut", "A", "ORXBaseUnknown", 1},
                {"B", "ORXModifyShowAttribut", "B", "ORXBaseUnknown", 1},
                {"Cameras", "ORXModify", "Cameras", "ORXIVisProperties", 1}}));
  EXPECT_EQ(Scene().Cameras().GetShow(), ORXNoShowAttr);
  EXPECT_EQ(pA->GetShow(), ORXNoShowAttr);
  EXPECT_EQ(pB->GetShow(), ORXNoShowAttr);
}

TEST_F(ORXCamGraphicPropertiesTest, SelectShowTracesEachOperationWhenTheCameraTraceIsOn) {
  // The trace is switched on just around the command. Since the constructor and destructor lines
  // both appear below, the extension is made and destroyed within that one call.
  setenv("ORX_TRACE", "ORXCamView", 1);
  ORXHostVisProperties::HideShow(PathTo(pB).get(), ORXHostVisProperties::ShowMode::Swap);
  unsetenv("ORX_TRACE");
  std::vector<std::string> lines;
  // Other code may trace under the same name, so only the lines of the select-show extension are
  // kept, in the order they came. GetElement follows GetElementForHideShow because the latter uses
  // it to find the camera.
  for (const std::string& line : Recorder().traceLines)
    if (line.find("ORXCamCameraSelectShow") != std::string::npos) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "ORXCamView|2|(ORXCamCameraSelectShow::ORXCamCameraSelectShow) Constructor "
                       "of feature extension\n",
                       "ORXCamView|2|ORXCamCameraSelectShow::GetElementForHideShow()\n",
                       "ORXCamView|2|ORXCamCameraSelectShow::GetElement()\n",
                       "ORXCamView|2|ORXCamCameraSelectShow::SelectShowPostProcess()\n",
                       "ORXCamView|2|(ORXCamCameraSelectShow::~ORXCamCameraSelectShow) "
                       "Destructor\n"}));
}

} // namespace
