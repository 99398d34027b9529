// Cameras in the model tree as the host's tree builds and refreshes it: node texts and
// children, state icons and the active mark, the icon update announced once per refresh; and the
// camera's named properties for the scene-description layer.
#include "ORXHostTest.h"

#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXCameraModel/ORXICameraIconUpdateNotification.h"
#include "ORXHost/ORXFrame/ORXHostSceneDescription.h"
#include "ORXHost/ORXNavigation/ORXHostSpecTree.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXNavigation/ORXINavigateObject.h"
#include "ORXVisualization/ORXIUSMWrapper.h"

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

using ORXCamTreeTest = ORXHostTest;

// The argument must derive from ORXComponent, since the conversion goes by way of that class. The
// resulting pointer is the form that FindNode, the callback manager, SetReference and IsEqual are
// given below.
template <class T> ORXBaseUnknown* Object(T* p) { return static_cast<ORXComponent*>(p); }

// Everything but the name keeps the default of ORXCameraState. The icon tests rely on those
// defaults being neither forbidden nor fixed: the plain camera row expects the arguments (0, 0,
// 0).
ORXCameraState Camera(const char* name) {
  ORXCameraState state;
  state.name = name;
  return state;
}

// One line per node: indentation by depth, text, icon and "*" for the active mark.
std::vector<std::string> Lines(const ORXHostSpecTree& tree) {
  std::vector<std::string> lines;
  // The root is visited at depth 0 and gets no indentation, a camera below it at depth 1 gets two
  // spaces. An icon that is not set shows as "[]", so an active side camera reads "  Side []"
  // before a refresh and "  Side [I_CameraActive_22x22] *" after it.
  tree.Walk([&](ORXHostGraphNode& node, int depth) {
    lines.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') +
                    node.GetText().ConvertToStdString() + " [" +
                    node.GetIconName().ConvertToStdString() + "]" +
                    (node.GetActiveState() ? " *" : ""));
  });
  return lines;
}

// Switches the module's camera trace on for the life of the object.
struct TraceOn {
  // The last argument makes setenv replace a value that is already there, so the trace is on
  // whatever the environment held before.
  TraceOn() { setenv("ORX_TRACE", "ORXCamView", 1); }
  // The variable is removed, not put back to an earlier value; a value set outside the test is
  // gone afterwards.
  ~TraceOn() { unsetenv("ORX_TRACE"); }
};

// Building the tree already gives texts and children, but icons and the active mark come with
// Refresh. The first comparison therefore expects empty brackets and no "*", although Side was
// made active before the tree was built.
TEST_F(ORXCamTreeTest, ContainerListsItsCamerasAndEachRefreshSetsIconsAndTheActiveMark) {
  Scene().AddCamera(Camera("Front"));
  ORXHostCamera* pSide = Scene().AddCamera(Camera("Side"));
  Scene().Environment().SetActiveCamera(pSide, 0);
  ORXHostSpecTree tree(&Scene().Cameras());
  EXPECT_EQ(Lines(tree), (std::vector<std::string>{"Cameras []", "  Front []", "  Side []"}));
  ASSERT_TRUE(tree.Refresh());
  EXPECT_EQ(Lines(tree),
            (std::vector<std::string>{"Cameras [ORXRbaFolder_20x20]", "  Front [I_Camera_22x22]",
                                      "  Side [I_CameraActive_22x22] *"}));
}

// The rows show the order of the three arguments of the icon service: active, modification
// forbidden, placement fixed. The base name it gives gets the suffix "_22x22" on the node, as in
// I_CameraActiveFixed from (1, 0, 1).
TEST_F(ORXCamTreeTest, CameraStateGivesTheIconBaseNameAndTheMark) {
  struct Case {
    const char* name;
    // Runs after the camera is in the scene and before the tree is built, so it may change the
    // camera as well as the scene around it.
    std::function<void(ORXHostScene&, ORXHostCamera*)> setup;
    const char* expectedCall; // the host's icon service, as recorded
    const char* expectedIcon;
    bool expectedActive;
  };
  const Case cases[] = {
      {"plain camera", [](ORXHostScene&, ORXHostCamera*) {},
       "ORXRbaCameraServices::GetCameraIconBaseName(0, 0, 0)", "I_Camera_22x22", false},
      {"active camera",
       [](ORXHostScene& s, ORXHostCamera* p) { s.Environment().SetActiveCamera(p, 0); },
       "ORXRbaCameraServices::GetCameraIconBaseName(1, 0, 0)", "I_CameraActive_22x22", true},
      {"modification forbidden",
       [](ORXHostScene&, ORXHostCamera* p) { p->State().modificationForbidden = true; },
       "ORXRbaCameraServices::GetCameraIconBaseName(0, 1, 0)", "I_CameraForbidden_22x22", false},
      {"placement fixed and active",
       [](ORXHostScene& s, ORXHostCamera* p) {
         p->State().placementFixed = true;
         s.Environment().SetActiveCamera(p, 0);
       },
       "ORXRbaCameraServices::GetCameraIconBaseName(1, 0, 1)", "I_CameraActiveFixed_22x22", true},
      {"camera without services",
       [](ORXHostScene&, ORXHostCamera* p) {
         // The flag is set on purpose before the interface is withheld. The expected second
         // argument is still 0, which shows that the flag is read through ORXICamServices and
         // counts as unset when that interface does not answer.
         p->State().modificationForbidden = true;
         p->Withhold(ORXICamServices::IID);
       },
       "ORXRbaCameraServices::GetCameraIconBaseName(0, 0, 0)", "I_Camera_22x22", false},
      {"active but the viewer has no environment",
       [](ORXHostScene& s, ORXHostCamera* p) {
         s.Environment().SetActiveCamera(p, 0);
         // The environment still names this camera as active, but the question goes by way of the
         // viewer. With no environment to reach there, the camera counts as not active.
         s.Viewer().SetEnvironment(nullptr);
       },
       "ORXRbaCameraServices::GetCameraIconBaseName(0, 0, 0)", "I_Camera_22x22", false},
      {"active but no current window",
       [](ORXHostScene& s, ORXHostCamera* p) {
         s.Environment().SetActiveCamera(p, 0);
         // The same for the window: the active camera is looked up from the current window of the
         // layout, and without one the node gets the plain icon and no mark.
         s.Layout().SetCurrentWindow(nullptr);
       },
       "ORXRbaCameraServices::GetCameraIconBaseName(0, 0, 0)", "I_Camera_22x22", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = Scene().AddCamera(Camera(c.name));
    c.setup(Scene(), pCamera);
    ORXHostSpecTree tree(&Scene().Cameras());
    ORXHostGraphNode* pNode = tree.FindNode(Object(pCamera));
    ASSERT_NE(pNode, nullptr);
    // Cleared after the tree is built and the node found, so that the count below covers the calls
    // of this one refresh.
    Recorder().Clear();
    ASSERT_TRUE(tree.Refresh());
    EXPECT_EQ(pNode->GetIconName().ConvertToStdString(), c.expectedIcon);
    EXPECT_EQ(pNode->GetActiveState(), c.expectedActive);
    // Counts the exact text including its arguments, so a call with a wrong flag gives 0 and a
    // repeated one gives 2. Other service calls during the refresh do not disturb the check.
    EXPECT_EQ(std::count(Recorder().serviceCalls.begin(), Recorder().serviceCalls.end(),
                         std::string(c.expectedCall)),
              1);
    // Back to a neutral scene for the next case.
    Scene().Environment().SetActiveCamera(nullptr, 0);
    Scene().Viewer().SetEnvironment(&Scene().Environment());
    Scene().Layout().SetCurrentWindow(&Scene().Window());
    // The camera leaves the container before it is deleted, so that the tree of the next case
    // lists just its own camera.
    Scene().Cameras().RemoveMember(pCamera);
    pCamera->Delete();
  }
}

TEST_F(ORXCamTreeTest, EachRefreshAnnouncesTheSuffixFreeIconOnceOnTheCameraAndItsModelEvents) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Front"));
  Scene().Environment().SetActiveCamera(pCamera, 0);
  std::vector<std::string> heard;
  // The id is kept because the callback refers to locals of this test by reference; it has to be
  // removed again before they go out of scope.
  const int id =
      GetDefaultCallbackManager(Object(pCamera))
          ->AddCallback(ORXICamEvents::CAMERA_ICON_UPDATE,
                        [&](ORXCallbackManager*, const char*, ORXNotification*, void* pData) {
                          // The notification comes as untyped data, so this cast holds only while
                          // the sender passes exactly an ORXICameraIconUpdateNotification pointer.
                          auto* pUpdate = static_cast<ORXICameraIconUpdateNotification*>(pData);
                          ORXSp<ORXBaseUnknown> spObject = pUpdate->GetObject();
                          heard.push_back(pUpdate->GetIconName().ConvertToStdString() +
                                          (spObject->IsEqual(Object(pCamera)) ? " from Front"
                                                                              : " from elsewhere"));
                        });
  ORXHostSpecTree tree(&Scene().Cameras());
  // Nothing changes between the two rounds, and the second still expects an announcement: it
  // belongs to the refresh, not to a change of the icon.
  for (int refresh = 0; refresh < 2; ++refresh) {
    SCOPED_TRACE(refresh);
    Recorder().Clear();
    heard.clear();
    ASSERT_TRUE(tree.Refresh());
    // Asserted, not just expected, because the following lines index the first event.
    ASSERT_EQ(Recorder().events.size(), 1u);
    EXPECT_EQ(Recorder().events[0].event, "CAMERA_ICON_UPDATE");
    // The callback gets no notification object of its own: its class is recorded as empty, and the
    // update arrives as the data pointer instead.
    EXPECT_EQ(Recorder().events[0].notificationClass, "");
    EXPECT_NE(Recorder().events[0].pData, nullptr);
    // The announced name is the base name, "I_CameraActive", while the node itself shows
    // "I_CameraActive_22x22". Listeners that want a sized icon have to add the suffix themselves.
    EXPECT_EQ(heard, std::vector<std::string>{"I_CameraActive from Front"});
    EXPECT_EQ(Recorder().modelEvents,
              (std::vector<ORXRecordedModelEvent>{
                  {"Front", "ORXCameraIconUpdateNotification", "", "", 0}}));
  }
  GetDefaultCallbackManager(Object(pCamera))->RemoveCallback(id);
}

TEST_F(ORXCamTreeTest, NodeWithoutCameraGetsTheDefaultIconAndSendsNothing) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Front"));
  // The camera is made active so that a node which still found it would show the active icon and
  // keep its mark; the default icon below then proves that it was not found.
  Scene().Environment().SetActiveCamera(pCamera, 0);
  ORXHostSpecTree tree(&Scene().Cameras());
  ORXHostGraphNode* pNode = tree.FindNode(Object(pCamera));
  ASSERT_NE(pNode, nullptr);
  struct Case {
    const char* name;
    std::function<void()> cut;
  };
  const Case cases[] = {
      {"instance without reference", [&] { pNode->GetNavigInstance()->SetReference(nullptr); }},
      {"reference that is no camera feature",
       [&] {
         // The previous case left the instance without a reference. It is set again first, so that
         // this case fails on the withheld interface and not on the null reference.
         pNode->GetNavigInstance()->SetReference(Object(pCamera));
         pCamera->Withhold(ORXICamFeatCamera::IID);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.cut();
    // The mark is set by hand beforehand, so finding it false afterwards shows that the refresh
    // clears it and does not merely leave it alone.
    pNode->SetActiveState(true);
    Recorder().Clear();
    ASSERT_TRUE(tree.Refresh());
    EXPECT_EQ(pNode->GetIconName().ConvertToStdString(), "I_Camera_22x22");
    EXPECT_FALSE(pNode->GetActiveState());
    EXPECT_TRUE(Recorder().events.empty());
    EXPECT_TRUE(Recorder().modelEvents.empty());
  }
}

TEST_F(ORXCamTreeTest, ChildObjectsOfContainersAndCameras) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Front"));
  struct Case {
    const char* name;
    ORXHostObject* pObject;
    std::function<void()> setup;
    // Null and empty differ: a container without cameras gives a list of size 0, while a camera or
    // an object that does not answer as a container gives a null pointer.
    int expectedChildren; // -1: no list at all
  };
  ORXSp<ORXHostContainer> spEmpty = ORXMake<ORXHostContainer>("ORXCameraContainer", "Empty");
  const Case cases[] = {
      {"container with one camera", &Scene().Cameras(), [] {}, 1},
      {"container without cameras", spEmpty.get(), [] {}, 0},
      {"object that is no container", &Scene().Cameras(),
       [&] { Scene().Cameras().Withhold(ORXIContainer::IID); }, -1},
      {"camera", pCamera, [] {}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.setup();
    ORXSp<ORXINavigateObject> spNavigate = Ask<ORXINavigateObject>(c.pObject);
    ASSERT_TRUE(spNavigate);
    std::unique_ptr<ORXListValORXBaseUnknown_var> pChildren;
    // The caller owns the returned list, so it goes straight into the unique_ptr. Call yields
    // false when the code inside throws, which would stop the test here.
    ASSERT_TRUE(Call([&] { pChildren.reset(spNavigate->GetChildObjects()); }));
    if (c.expectedChildren < 0) {
      EXPECT_EQ(pChildren, nullptr);
    } else {
      ASSERT_NE(pChildren, nullptr);
      EXPECT_EQ(static_cast<int>(pChildren->size()), c.expectedChildren);
    }
  }
  // Takes back the withholding done by the third row, so that the scene's container answers again
  // when the test ends.
  Scene().Cameras().Answer(ORXIContainer::IID);
  spEmpty->Delete();
}

TEST_F(ORXCamTreeTest, ContainerTextComesFromTheCatalogueOrIsTheKey) {
  // True has to come first: the message is removed in the second round and is not put back within
  // the loop.
  for (bool inCatalogue : {true, false}) {
    SCOPED_TRACE(inCatalogue ? "catalogue has the text" : "catalogue has none");
    if (!inCatalogue) ORXHostSession::Get().RemoveMessage("ORXCam", "CameraTree");
    Recorder().Clear();
    ORXHostSpecTree tree(&Scene().Cameras());
    EXPECT_EQ(tree.GetRoot()->GetText().ConvertToStdString(),
              inCatalogue ? "Cameras" : "CameraTree");
    // Building the tree and reading the root's text together ask the catalogue once, also when it
    // has no text and the key "CameraTree" is shown in its place.
    EXPECT_EQ(Recorder().serviceCalls,
              std::vector<std::string>{"ORXMsgCatalog::BuildMessage(ORXCam, CameraTree)"});
  }
}

TEST_F(ORXCamTreeTest, ContainerNodeTracesWhenTheCameraTraceIsOn) {
  TraceOn trace;
  {
    // The inner block destroys the tree before the lines are compared, since the last expected
    // line comes from the destructor. The trace is switched on earlier still, so that the
    // constructor is heard too.
    ORXHostSpecTree tree(&Scene().Cameras());
    ASSERT_TRUE(tree.Refresh());
  }
  EXPECT_EQ(Recorder().traceLines,
            (std::vector<std::string>{
                "ORXCamView|2|(ORXCamContNavigModify::ORXCamContNavigModify) Constructor of "
                "container extension\n",
                "ORXCamView|6|(ORXCamContNavigModify::UpdateElem)\n",
                "ORXCamView|2|(ORXCamContNavigModify::~ORXCamContNavigModify) Destructor\n"}));
}

TEST_F(ORXCamTreeTest, IconUpdateNotificationHoldsItsObjectAndName) {
  // Made through its registration, as a listener outside the module could.
  ORXSp<ORXHostObject> spObject = ORXMake<ORXHostObject>("ORXNull", "Listener object");
  ORXSp<ORXICameraIconUpdateNotification> spUpdate =
      Ask<ORXICameraIconUpdateNotification>(spObject.get());
  ASSERT_TRUE(spUpdate);
  EXPECT_STREQ(spUpdate->IsA(), "ORXCameraIconUpdateNotification");
  EXPECT_TRUE(spUpdate->GetObject()->IsEqual(Object(spObject.get())));
  // A notification made this way, with no refresh behind it, starts with an empty icon name.
  EXPECT_EQ(spUpdate->GetIconName(), ORXUnicodeString(""));
  // The notification's reference on the object goes with it.
  const long live = ORXLiveComponentCount();
  spUpdate.reset();
  EXPECT_EQ(ORXLiveComponentCount(), live - 1);
}

TEST_F(ORXCamTreeTest, NamedPropertiesGoToTheSceneDescriptionService) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Front"));
  ORXSp<ORXIUSMWrapper> spWrapper = Ask<ORXIUSMWrapper>(pCamera);
  ASSERT_TRUE(spWrapper);
  struct Case {
    const char* name;
    const char* property;
    HRESULT expected;
    // Null stands for a failed query, after which no property may have been handed out.
    const char* expectedValue;
  };
  const Case cases[] = {
      {"property the scene description has", "lens", S_OK, "35mm"},
      {"property it does not have", "film", E_FAIL, nullptr},
  };
  // Only "lens" is given to the scene description, so "film" fails there and not in the wrapper:
  // both rows expect the call to be passed on with the same class name and mode.
  ORXHostSceneDescription::Get().SetNamedProperty(Object(pCamera), "lens", "35mm");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().Clear();
    // Starts as null so that a failed call which leaves it alone gives an empty smart pointer
    // below.
    ORXUSMProperty* pProperty = nullptr;
    EXPECT_EQ(spWrapper->GetProperty(c.property, pProperty), c.expected);
    EXPECT_EQ(Recorder().serviceCalls,
              std::vector<std::string>{"ORXUSMVisPropServices::GetProperty(ORXRscCamUSMWrapper, " +
                                       std::string(c.property) + ", mode 2)"});
    // Attach takes over the pointer that GetProperty handed out, so it is released at the end of
    // the round.
    ORXSp<ORXUSMProperty> spProperty = ORXSp<ORXUSMProperty>::Attach(pProperty);
    if (c.expectedValue) {
      ASSERT_TRUE(spProperty);
      EXPECT_EQ(spProperty->GetValue(), ORXUnicodeString(c.expectedValue));
    } else {
      EXPECT_FALSE(spProperty);
    }
  }
  ORXSp<ORXUSMProperty> spAny = ORXMake<ORXUSMProperty>("lens", "50mm");
  // Setting is refused even for a property that can be read and with a valid value. Null arguments
  // give the same E_FAIL and no crash.
  EXPECT_EQ(spWrapper->SetProperty("lens", spAny.get()), E_FAIL);
  EXPECT_EQ(spWrapper->SetProperty(nullptr, nullptr), E_FAIL);
}

} // namespace
