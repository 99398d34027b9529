// The 3D visualization extensions as the host drives them: a camera's ORXI3DGeoVisu (one symbol
// per camera, rebuilt on model events, let go on deletion, recoloured from graphic properties) and
// the cameras container's (its cameras' reps gathered, show and hide passed on).
#include "ORXCamSymbolTest.h"

#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXVisualization/ORXHostVisProperties.h"
#include "ORXVisualization/ORXIVisProperties.h"

#include <functional>

namespace {

using ORXCamVisuTest = ORXCamSymbolTest;

ORXCameraState Camera(const char* name, int selectState) {
  ORXCameraState state;
  state.name = name;
  state.selectState = selectState;
  return state;
}

ORXSp<ORXNotification> ShowNotification(ORXBaseUnknown* pObject, int show) {
  return ORXMakeAs<ORXNotification, ORXModifyShowAttribut>(pObject, show, 1, 0);
}

template <class T> ORXBaseUnknown* Object(T* p) { return static_cast<ORXComponent*>(p); }

std::vector<ORXRep*> Children(ORXRep* pRep) {
  const auto children = static_cast<ORX3DBagRep*>(pRep)->GetChildren();
  return {children.begin(), children.end()};
}

TEST_F(ORXCamVisuTest, ObjectsOfTheWrongKindGetNoRep) {
  struct Case {
    const char* name;
    std::function<ORXHostObject*(ORXHostScene&)> make;
    std::function<void(ORXHostObject*)> restore;
  };
  const Case cases[] = {
      {"camera that is no camera",
       [](ORXHostScene& s) {
         ORXHostCamera* p = s.AddCamera({});
         p->Withhold(ORXI3DCamera::IID);
         return p;
       },
       [](ORXHostObject*) {}},
      {"container that is no container",
       [](ORXHostScene& s) {
         s.Cameras().Withhold(ORXIContainer::IID);
         return &s.Cameras();
       },
       [](ORXHostObject* p) { p->Answer(ORXIContainer::IID); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostObject* pObject = c.make(Scene());
    ORXSp<ORXI3DGeoVisu> spVisu = Visu(pObject);
    ASSERT_TRUE(spVisu);
    ORXRep* pRep = nullptr;
    EXPECT_TRUE(Call([&] { pRep = spVisu->BuildRep(); }));
    EXPECT_EQ(pRep, nullptr);
    c.restore(pObject);
  }
}

TEST_F(ORXCamVisuTest, TwoBuildRepsShareOneSymbolAndOneRoot) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Camera", 1));
  ORXRep* pFirst = BuildRep(pCamera);
  ASSERT_NE(pFirst, nullptr);
  const long liveReps = ORXRep::LiveCount();
  EXPECT_EQ(BuildRep(pCamera), pFirst);
  EXPECT_EQ(ORXRep::LiveCount(), liveReps);
  EXPECT_TRUE(ReadFullSymbol(pFirst));
  // One symbol builder was made for both: one goes when the camera does.
  ASSERT_TRUE(Call([&] { pCamera->Delete(); }));
  EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{"ORXCamRep"});
}

TEST_F(ORXCamVisuTest, DeletionLetsTheSymbolGoAndTheNextBuildRepMakesANewOne) {
  struct Case {
    const char* name;
    bool deleteObject; // else only the delete event is sent
  };
  const Case cases[] = {{"delete event", false}, {"camera deleted", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().Clear();
    ORXHostCamera* pCamera = Scene().AddCamera(Camera(c.name, 1));
    ORXCallbackManager* pManager = pCamera->GetCallbackManager();
    ORXRep* pOld = BuildRep(pCamera);
    ASSERT_NE(pOld, nullptr);
    EXPECT_EQ(pManager->CountCallbacks(ORXHostObject::DELETE_EVENT), 1u);

    ASSERT_TRUE(Call([&] {
      if (c.deleteObject)
        pCamera->Delete();
      else
        pManager->DispatchCallbacks(ORXHostObject::DELETE_EVENT, nullptr, nullptr);
    }));
    EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{"ORXCamRep"});
    EXPECT_TRUE(Children(pOld).empty());
    EXPECT_EQ(pManager->CountCallbacks(ORXHostObject::DELETE_EVENT), 0u);
    if (c.deleteObject) continue;

    ORXRep* pNew = BuildRep(pCamera);
    EXPECT_NE(pNew, pOld);
    EXPECT_TRUE(ReadFullSymbol(pNew));
    EXPECT_TRUE(Children(pOld).empty());
    // No longer subscribed: another delete event leaves the new symbol alone.
    ASSERT_TRUE(
        Call([&] { pManager->DispatchCallbacks(ORXHostObject::DELETE_EVENT, nullptr, nullptr); }));
    EXPECT_EQ(Recorder().delayedDestructions.size(), 1u);
    EXPECT_TRUE(ReadFullSymbol(pNew));
  }
}

// In one host request the camera is deleted and the host lets its rep go; the symbol's delayed
// destruction runs after that and must not reach the destroyed root.
TEST_F(ORXCamVisuTest, RootDroppedBeforeTheDelayedDestructionIsNotTouched) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Camera", 1));
  ORXSp<ORXI3DGeoVisu> spVisu = Visu(pCamera);
  ORXRep* pRoot = nullptr;
  ASSERT_TRUE(Call([&] { pRoot = spVisu->BuildRep(); }));
  ASSERT_NE(pRoot, nullptr);
  EXPECT_TRUE(Call([&] {
    pCamera->Delete();
    spVisu->UnreferenceRep();
    pRoot->Destroy();
  }));
  EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{"ORXCamRep"});
}

// Without object events, or with object events that give no callback manager, nothing is
// subscribed: the symbol lives until the extension goes.
TEST_F(ORXCamVisuTest, CameraWithoutObjectEventsKeepsItsSymbolUntilTheExtensionGoes) {
  struct Case {
    const char* name;
    void (*withdraw)(ORXHostCamera&);
  };
  const Case cases[] = {
      {"no object events", [](ORXHostCamera& c) { c.Withhold(ORXISpecEvents::IID); }},
      {"object events without a callback manager",
       [](ORXHostCamera& c) { c.SetCallbackManager(nullptr); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().Clear();
    ORXHostCamera* pCamera = Scene().AddCamera(Camera(c.name, 1));
    ORXSp<ORXCallbackManager> spManager(pCamera->GetCallbackManager());
    c.withdraw(*pCamera);
    ORXSp<ORXI3DGeoVisu> spVisu = Visu(pCamera);
    ASSERT_TRUE(spVisu);
    EXPECT_EQ(spManager->CountCallbacks(ORXHostObject::DELETE_EVENT), 0u);
    ORXRep* pRoot = nullptr;
    ASSERT_TRUE(Call([&] { pRoot = spVisu->BuildRep(); }));
    ASSERT_NE(pRoot, nullptr);

    ASSERT_TRUE(
        Call([&] { spManager->DispatchCallbacks(ORXHostObject::DELETE_EVENT, nullptr, nullptr); }));
    EXPECT_TRUE(Recorder().delayedDestructions.empty());
    EXPECT_TRUE(ReadFullSymbol(pRoot));

    ASSERT_TRUE(Call([&] {
      pCamera->Delete();
      spVisu.reset(); // the last reference: the extension goes
    }));
    EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{"ORXCamRep"});
    EXPECT_TRUE(Children(pRoot).empty());
    pRoot->Destroy();
  }
}

// Object events that no longer give their callback manager when the camera goes: there is
// nothing to unsubscribe from, and the symbol still goes with the extension.
TEST_F(ORXCamVisuTest, CallbackManagerGoneBeforeTheCameraIsUnsubscribedFromNothing) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Camera", 1));
  ORXSp<ORXCallbackManager> spManager(pCamera->GetCallbackManager());
  ORXSp<ORXI3DGeoVisu> spVisu = Visu(pCamera);
  ASSERT_TRUE(spVisu);
  EXPECT_EQ(spManager->CountCallbacks(ORXHostObject::DELETE_EVENT), 1u);
  ORXRep* pRoot = nullptr;
  ASSERT_TRUE(Call([&] { pRoot = spVisu->BuildRep(); }));
  ASSERT_NE(pRoot, nullptr);

  pCamera->SetCallbackManager(nullptr);
  ASSERT_TRUE(Call([&] {
    pCamera->Delete();
    spVisu.reset();
  }));
  EXPECT_EQ(Recorder().delayedDestructions, std::vector<std::string>{"ORXCamRep"});
  EXPECT_TRUE(Children(pRoot).empty());
  pRoot->Destroy();
}

TEST_F(ORXCamVisuTest, LeavingTheLiveStateEndsTheDeletionSubscriptionOnly) {
  struct Case {
    const char* name;
    int from, to;
    std::size_t subscriptions;
  };
  const Case cases[] = {
      {"to state 2", 1, 2, 0}, {"already in state 2", 2, 2, 1}, {"to state 1", 0, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().Clear();
    ORXHostCamera* pCamera = Scene().AddCamera(Camera(c.name, 1));
    ORXSp<ORXI3DGeoVisu> spVisu = Visu(pCamera);
    ORXRep* pRoot = BuildRep(pCamera);
    HRESULT hr = E_FAIL;
    ASSERT_TRUE(Call([&] { hr = spVisu->ChangeComponentState(c.from, c.to, nullptr); }));
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(pCamera->GetCallbackManager()->CountCallbacks(ORXHostObject::DELETE_EVENT),
              c.subscriptions);
    EXPECT_TRUE(Recorder().delayedDestructions.empty());
    EXPECT_TRUE(ReadFullSymbol(pRoot));
  }
}

// A model event rebuilds the symbol in place; a show change is the generic visualization's.
TEST_F(ORXCamVisuTest, ModifyRepRebuildsOnChangeAndLeavesShowToTheGenericVisualization) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Camera", 1));
  ORXSp<ORXI3DGeoVisu> spVisu = Visu(pCamera);
  const auto modify =
      ORXMakeAs<ORXNotification, ORXModify>(Object(pCamera), ORXIFeatCamera::IID, 1);

  // Before any rep: answered, nothing made.
  const long liveReps = ORXRep::LiveCount();
  int handled = 0;
  ASSERT_TRUE(Call([&] { handled = spVisu->ModifyRep(modify.get()); }));
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(ORXRep::LiveCount(), liveReps);

  auto* pRoot = static_cast<ORX3DBagRep*>(ORXHostFrame::Get().Show(&Scene().Viewer(), pCamera));
  ASSERT_NE(pRoot, nullptr);
  EXPECT_EQ(pRoot->GetUpdateCount(), 1);

  Ask<ORXIFeatCamera>(pCamera)->SetTarget({0, 250, 0});
  handled = 0;
  ASSERT_TRUE(Call([&] { handled = spVisu->ModifyRep(modify.get()); }));
  EXPECT_EQ(handled, 1);
  EXPECT_EQ(pRoot->GetUpdateCount(), 2);
  std::optional<ORXFullSymbolParts> parts = ReadFullSymbol(pRoot);
  ASSERT_TRUE(parts);
  EXPECT_NEAR(parts->frame[0]->GetEnd().y, 250, 1e-2);

  const std::vector<ORXRep*> symbol = Children(pRoot);
  for (int show : {ORXNoShowAttr, ORXShowAttr}) {
    SCOPED_TRACE("show " + std::to_string(show));
    handled = 0;
    ASSERT_TRUE(
        Call([&] { handled = spVisu->ModifyRep(ShowNotification(Object(pCamera), show).get()); }));
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(pRoot->IsShown(), show == ORXShowAttr);
    EXPECT_EQ(Children(pRoot), symbol);
    EXPECT_EQ(pRoot->GetUpdateCount(), 2);
  }
}

// A camera whose symbol the host holds in no scene has nothing to show or hide: hiding and
// showing it make no root that nobody would own.
TEST_F(ORXCamVisuTest, HidingACameraWithoutRootInAnySceneMakesNone) {
  ORXHostCamera* pWasLookedThrough = Scene().AddCamera(Camera("Looked through when shown", 1));
  ORXHostCamera* pNext = Scene().AddCamera(Camera("Looked through next", 1));
  LookThrough(pWasLookedThrough);
  ASSERT_NE(Scene().ShowCameras(), nullptr);
  // Looking through another camera, the host rebuilds what the viewer shows: the camera looked
  // through at the show gets its root then (CameraNoLongerLookedThroughShowsItsSymbolAgain), and
  // is no longer one without.
  LookThrough(pNext);
  ASSERT_EQ(Children(Scene().Viewer().GetReps().at(0)).size(), 1u);
  ORXHostCamera* pAddedLater = Scene().AddCamera(Camera("Added after the show", 1));
  ASSERT_TRUE(Visu(pAddedLater)); // its visualization is there, it was never asked for a rep
  ORXHostCamera* pLetGo = Scene().AddCamera(Camera("Let go by the host", 1));
  ASSERT_NE(BuildRep(pLetGo), nullptr);
  ASSERT_TRUE(Call([&] { Visu(pLetGo)->UnreferenceRep(); }));

  using Mode = ORXHostVisProperties::ShowMode;
  for (ORXHostCamera* pCamera : {pAddedLater, pLetGo}) {
    SCOPED_TRACE(pCamera->GetObjectName());
    ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(
        std::vector<ORXBaseUnknown*>{Object(&Scene().Cameras()), Object(pCamera)});
    const long liveReps = ORXRep::LiveCount();
    for (Mode mode : {Mode::Hide, Mode::Show}) {
      EXPECT_EQ(ORXHostVisProperties::HideShow(spPath.get(), mode), S_OK);
      EXPECT_EQ(pCamera->GetShow(), mode == Mode::Hide ? ORXNoShowAttr : ORXShowAttr);
      EXPECT_EQ(ORXRep::LiveCount(), liveReps);
    }
  }
}

// After UnreferenceRep the root is the host's alone: later changes leave it as it was, and the
// next BuildRep makes a new root.
TEST_F(ORXCamVisuTest, UnreferencedRootIsLeftAlone) {
  ORXHostCamera* pCamera = Scene().AddCamera(Camera("Camera", 1));
  auto* pOld = static_cast<ORX3DBagRep*>(BuildRep(pCamera));
  ASSERT_NE(pOld, nullptr);
  ASSERT_TRUE(Call([&] { Visu(pCamera)->UnreferenceRep(); }));
  const std::vector<ORXRep*> oldSymbol = Children(pOld);

  Ask<ORXIFeatCamera>(pCamera)->SetTarget({0, 250, 0});
  ASSERT_TRUE(Modified(pCamera));
  EXPECT_EQ(Children(pOld), oldSymbol);
  EXPECT_EQ(pOld->GetUpdateCount(), 1);

  ORXRep* pNew = BuildRep(pCamera);
  EXPECT_NE(pNew, pOld);
  std::optional<ORXFullSymbolParts> parts = ReadFullSymbol(pNew);
  ASSERT_TRUE(parts);
  EXPECT_NEAR(parts->frame[0]->GetEnd().y, 250, 1e-2);
  EXPECT_EQ(Children(pOld), oldSymbol);
}

TEST_F(ORXCamVisuTest, GraphicPropertiesRecolourOnlyTheSymbolsRoot) {
  enum class Target { Root, Foreign, None };
  struct Case {
    const char* name;
    Target target;
    int propertyType;
    bool withColour;
    bool recoloured;
    int inheritanceMode;
  };
  const Case cases[] = {
      {"colour, type 0", Target::Root, 0, true, true, 4100},
      {"colour, type 12", Target::Root, 12, true, true, 4100},
      {"colour, another type", Target::Root, 3, true, false, 4100},
      {"values without colour", Target::Root, 0, false, false, 0},
      {"another rep", Target::Foreign, 0, true, false, 0},
      {"no rep", Target::None, 0, true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXHostCamera* pCamera = Scene().AddCamera(Camera(c.name, 1));
    ORXRep* pRoot = BuildRep(pCamera);
    ASSERT_NE(pRoot, nullptr);
    ORX3DBagRep* pForeign = ORX3DBagRep::CreateRep();
    ORXRep* pTarget = c.target == Target::Root      ? pRoot
                      : c.target == Target::Foreign ? pForeign
                                                    : nullptr;
    ORXVisPropertiesValues values;
    if (c.withColour) values.SetColor(10, 20, 30);
    ASSERT_TRUE(
        Call([&] { Visu(pCamera)->SetLineGraphicAttribute(pTarget, c.propertyType, values); }));

    EXPECT_EQ(pRoot->HasColor(), c.recoloured);
    if (c.recoloured) {
      EXPECT_EQ(pRoot->GetColor(), (std::array<int, 4>{10, 20, 30, 255}));
    }
    EXPECT_EQ(pRoot->GetInheritanceMode(), c.inheritanceMode);
    EXPECT_FALSE(pForeign->HasColor());
    EXPECT_EQ(pForeign->GetInheritanceMode(), 0);
    pForeign->Destroy();
  }
}

// Members whose rep is null (no camera, or the camera looked through) are left out.
TEST_F(ORXCamVisuTest, ContainerGathersItsCamerasRepsInOrder) {
  ORXCameraState a = Camera("A", 1);
  a.origin = {0, -1000, 0};
  Scene().AddCamera(a);
  Scene().AddCamera(Camera("B", 1))->Withhold(ORXI3DCamera::IID);
  LookThrough(Scene().AddCamera(Camera("C", 1)));
  ORXCameraState d = Camera("D", 0);
  d.origin = {500, -1000, 0};
  Scene().AddCamera(d);

  ORXRep* pBag = Scene().ShowCameras();
  ASSERT_NE(pBag, nullptr);
  const std::vector<ORXRep*> children = Children(pBag);
  ASSERT_EQ(children.size(), 2u);
  std::optional<ORXFullSymbolParts> full = ReadFullSymbol(children[0]);
  ASSERT_TRUE(full);
  EXPECT_TRUE(PointsNear(full->pEye->GetPoint(), a.origin, 1e-3));
  std::optional<ORXSimpleSymbolParts> simple = ReadSimpleSymbol(children[1]);
  ASSERT_TRUE(simple);
  EXPECT_TRUE(PointsNear(simple->pGroup->GetAnchor(), d.origin, 1e-3));
}

// A host abort while a symbol or the container's group is being made leaves no rep: the pyramid
// made before its fixed-size group; the container's group, with the symbols already gathered in
// it, whose cameras let them go as when the host drops the group. The next showing builds all.
TEST_F(ORXCamVisuTest, HostAbortWhileTheRepsAreMadeLeavesNoRep) {
  const ORXHostAbortCase cases[] = {
      {"the first camera's fixed-size group", "ORX3DFixedSizeNodeGroupRep::CreateRep", 1},
      {"the second camera's fixed-size group", "ORX3DFixedSizeNodeGroupRep::CreateRep", 2},
      {"the second camera's root", "ORX3DBagRep::CreateRep", 3},
      {"asking the second camera for its visualization",
       "ORXHostObject::QueryInterface(ORXI3DGeoVisu)", 2},
  };
  Scene().AddCamera(Camera("A", 0));
  ORXCameraState b = Camera("B", 0);
  b.origin = {500, -1000, 0};
  Scene().AddCamera(b);
  for (const ORXHostAbortCase& c : cases) {
    SCOPED_TRACE(c.name);
    const long reps = ORXRep::LiveCount();
    ORXHostFaults::Get().ThrowAtPoint(c.point, c.occurrence);
    EXPECT_EQ(Scene().ShowCameras(), nullptr);
    EXPECT_TRUE(ORXHostFaults::Get().HasThrown());
    ORXHostFaults::Get().Disarm();
    EXPECT_EQ(ORXRep::LiveCount(), reps);

    ORXRep* pBag = Scene().ShowCameras();
    ASSERT_NE(pBag, nullptr);
    const std::vector<ORXRep*> roots = Children(pBag);
    ASSERT_EQ(roots.size(), 2u);
    for (ORXRep* pRoot : roots)
      EXPECT_TRUE(ReadSimpleSymbol(pRoot));
    ORXHostFrame::Get().UnshowAll();
    EXPECT_EQ(ORXRep::LiveCount(), reps);
  }
}

// The camera looked through when the container was shown has no symbol in it. Once the viewer
// looks through another camera, or none, the host rebuilds what the viewer shows and the camera
// draws its symbol again; looked through again, it has none. Inside a request into the module the
// rebuild waits for the request's end.
TEST_F(ORXCamVisuTest, CameraNoLongerLookedThroughShowsItsSymbolAgain) {
  ORXCameraState a = Camera("A", 1);
  a.origin = {0, -1000, 0};
  ORXCameraState b = Camera("B", 0);
  b.origin = {500, -1000, 0};
  ORXHostCamera* pA = Scene().AddCamera(a);
  ORXHostCamera* pB = Scene().AddCamera(b);
  LookThrough(pA);
  ASSERT_NE(Scene().ShowCameras(), nullptr);
  auto shown = [&] {
    EXPECT_EQ(Scene().Viewer().GetReps().size(), 1u) << "one rep for the container";
    return Children(Scene().Viewer().GetReps().at(0));
  };
  ASSERT_EQ(shown().size(), 1u);

  struct Step {
    const char* name;
    ORXHostCamera* pLookedThrough;
    bool aShown, bShown;
  };
  const Step steps[] = {{"none looked through", nullptr, true, true},
                        {"B looked through", pB, true, false},
                        {"A looked through again", pA, false, true},
                        {"none again", nullptr, true, true}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    LookThrough(step.pLookedThrough);
    const std::vector<ORXRep*> symbols = shown();
    ASSERT_EQ(symbols.size(), std::size_t{step.aShown} + std::size_t{step.bShown});
    if (step.aShown) {
      std::optional<ORXFullSymbolParts> full = ReadFullSymbol(symbols[0]);
      ASSERT_TRUE(full);
      EXPECT_TRUE(PointsNear(full->pEye->GetPoint(), a.origin, 1e-3));
    }
    if (step.bShown) {
      std::optional<ORXSimpleSymbolParts> simple = ReadSimpleSymbol(symbols.back());
      ASSERT_TRUE(simple);
      EXPECT_TRUE(PointsNear(simple->pGroup->GetAnchor(), b.origin, 1e-3));
    }
  }

  ASSERT_TRUE(Call([&] {
    LookThrough(pA);
    EXPECT_EQ(shown().size(), 2u) << "rebuilt during the request";
  }));
  EXPECT_EQ(shown().size(), 1u);
}

// Hiding or showing the container sends one show notification to each camera that takes model
// events; each camera's symbol follows it, still holding one symbol. Another value than 0 or 1 is
// passed on as it is.
TEST_F(ORXCamVisuTest, ContainerPassesShowAndHideToEachCamera) {
  Scene().AddCamera(Camera("A", 0));
  Scene().AddCamera(Camera("B", 0))->Withhold(ORXIModelEvents::IID);
  Scene().AddCamera(Camera("C", 0));
  ORXRep* pBag = Scene().ShowCameras();
  ASSERT_NE(pBag, nullptr);
  const std::vector<ORXRep*> roots = Children(pBag);
  ASSERT_EQ(roots.size(), 3u);
  ORXHostContainer* pContainer = &Scene().Cameras();
  ORXSp<ORXI3DGeoVisu> spVisu = Visu(pContainer);

  // Anything but a show change is the generic visualization's, which does not handle it.
  int handled = -1;
  ASSERT_TRUE(Call([&] {
    handled = spVisu->ModifyRep(
        ORXMakeAs<ORXNotification, ORXModify>(Object(pContainer), ORXIContainer::IID, 1).get());
  }));
  EXPECT_EQ(handled, 0);
  EXPECT_TRUE(Recorder().modelEvents.empty());

  struct Case {
    int show;
    bool shown;
  };
  const Case cases[] = {
      {ORXNoShowAttr, false}, {5, true}, {ORXNoShowAttr, false}, {ORXShowAttr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("show " + std::to_string(c.show));
    Recorder().Clear();
    ASSERT_TRUE(Dispatch(pContainer, ShowNotification(Object(pContainer), c.show)));
    const std::vector<ORXRecordedModelEvent> expected = {
        {"Cameras", "ORXModifyShowAttribut", "Cameras", "ORXBaseUnknown", 1},
        {"A", "ORXModifyShowAttribut", "A", "ORXBaseUnknown", 1},
        {"C", "ORXModifyShowAttribut", "C", "ORXBaseUnknown", 1},
    };
    EXPECT_EQ(Recorder().modelEvents, expected);
    EXPECT_EQ(roots[0]->IsShown(), c.shown);
    EXPECT_TRUE(roots[1]->IsShown());
    EXPECT_EQ(roots[2]->IsShown(), c.shown);
    for (ORXRep* pRoot : roots)
      EXPECT_TRUE(ReadSimpleSymbol(pRoot));
  }
}

// The container's own show property (type 7) takes 0 and 1 and keeps its value for another one.
// The notification goes straight to the container's visualization, so that what the property
// holds is what the module wrote (the host's own dispatch would set it first).
TEST_F(ORXCamVisuTest, ContainerWritesItsOwnShowPropertyForZeroAndOneOnly) {
  ORXHostContainer* pContainer = &Scene().Cameras();
  ORXSp<ORXIVisProperties> spProperties = Ask<ORXIVisProperties>(pContainer);
  ASSERT_TRUE(spProperties);
  Scene().AddCamera(Camera("A", 0));
  ASSERT_NE(Scene().ShowCameras(), nullptr);
  ORXSp<ORXI3DGeoVisu> spVisu = Visu(pContainer);

  struct Case {
    int show;
    int property;
  };
  const Case cases[] = {{0, 0}, {5, 0}, {1, 1}, {5, 1}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE("show " + std::to_string(c.show));
    int handled = 0;
    ASSERT_TRUE(Call(
        [&] { handled = spVisu->ModifyRep(ShowNotification(Object(pContainer), c.show).get()); }));
    EXPECT_EQ(handled, 1);
    ORXVisPropertiesValues values;
    int show = -1;
    ASSERT_TRUE(Call([&] { spProperties->GetPropertiesAtt(values, 7, 0, 0, 0); }));
    ASSERT_EQ(values.GetShowAttr(show), S_OK);
    EXPECT_EQ(show, c.property);
  }
}

} // namespace
