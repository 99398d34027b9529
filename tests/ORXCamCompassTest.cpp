// Moving a camera with the 3D compass, and where the compass settles when dropped on a camera.
#include "ORXCamManipulationTest.h"

#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXHost/ORXFrame/ORXHostApplication.h"
#include "ORXHost/ORXUndo/ORXHostUndo.h"

namespace {

using ORXCamCompassTest = ORXCamManipulationTest;

ORXMathTransformation PlacementOf(ORXHostCamera* pCamera) {
  ORXMathTransformation placement;
  pCamera->GetAbsPosition(placement, nullptr, 1);
  return placement;
}

// Compares column by column, with a trace that names the column, so a failure tells a wrong
// direction from a wrong translation.
void ExpectPlacement(const ORXMathTransformation& actual, const ORXMathTransformation& expected) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE("column " + std::to_string(i));
    ExpectNear(actual.columns[i], expected.columns[i]);
  }
  SCOPED_TRACE("translation");
  ExpectNear(actual.translation, expected.translation, 1e-6);
}

// A selected camera "Snap" whose sight line runs from (0, 0, 0) to (4, 0, 0), with the sight and
// up vectors given.
ORXHostCamera* AddSnapCamera(ORXHostScene& scene, const ORXMathDirection& sight,
                             const ORXMathDirection& up) {
  // Sight line and sight vector are set separately, so a test can give vectors that are not of
  // unit length. The line is 4 long, which makes a foot at x = 1 a quarter of the way. Select
  // state 1 lets the drop point decide; with state 0 the compass goes to the origin.
  ORXCameraState state;
  state.name = "Snap";
  state.origin = {0, 0, 0};
  state.target = {4, 0, 0};
  state.sight = sight;
  state.up = up;
  state.selectState = 1;
  return scene.AddCamera(state);
}

TEST_F(ORXCamCompassTest, OfferedOnlyForADrawnFreeCameraNotLookedThrough) {
  struct Case {
    const char* name;
    void (*change)(ORXHostScene&, ORXHostCamera*);
    // Two expectations, because the extensions have different conditions: update flag 0 takes away
    // the move but leaves the snap, while a read-only or looked-through camera loses both.
    bool moveOffered, snapOffered;
  };
  const Case cases[] = {
      {"a camera", [](ORXHostScene&, ORXHostCamera*) {}, true, true},
      {"update flag 0", [](ORXHostScene&, ORXHostCamera* p) { p->State().updateFlag = 0; }, false,
       true},
      {"read-only", [](ORXHostScene&, ORXHostCamera* p) { p->State().readOnly = true; }, false,
       false},
      {"looked through",
       [](ORXHostScene& s, ORXHostCamera* p) { s.Environment().SetActiveCamera(p); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row gets a camera of its own, so a changed state does not carry over to the next row.
    ORXCameraState state = LookingAlongY();
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    // Changed before the extensions are asked for, since this test is about what is offered at
    // that moment.
    c.change(Scene(), pCamera);
    EXPECT_EQ(bool(Ask<ORXISelectMove3D>(pCamera)), c.moveOffered);
    EXPECT_EQ(bool(Ask<ORXI3DCompassSnap>(pCamera)), c.snapOffered);
    // The active camera belongs to the scene and not to the row's camera, so it has to be reset by
    // hand.
    Scene().Environment().SetActiveCamera(nullptr);
  }
}

TEST_F(ORXCamCompassTest, PrepareMovePlacesTheCompassAndHandsOverTheHandlesWhenEligible) {
  struct Case {
    const char* name;
    void (*change)(ORXHostCamera*);
    int uiClass;
    // The compass and the handles are expected separately: with UI class 1 the compass moves to
    // the camera, yet no handles appear.
    bool compass, handles;
  };
  const Case cases[] = {
      {"a camera", [](ORXHostCamera*) {}, 2, true, true},
      {"hidden", [](ORXHostCamera* p) { p->SetShow(ORXNoShowAttr); }, 2, false, false},
      {"update flag 2", [](ORXHostCamera* p) { p->State().updateFlag = 2; }, 2, false, false},
      {"modification forbidden", [](ORXHostCamera* p) { p->State().modificationForbidden = true; },
       2, false, false},
      {"UI class 1", [](ORXHostCamera*) {}, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = LookingAlongY();
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    c.change(pCamera);
    ORXHostApplication::Get().SetUIClass(c.uiClass);
    // A position that differs from the camera's, whose origin is (0, -1000, 0), so a compass left
    // alone can be told from one that was placed.
    Compass().SetCompassAxis({{7, 7, 7}, ORXMathI, ORXMathJ, ORXMathK});
    // S_OK is expected in each row. A camera that is refused shows only in the untouched compass
    // and the missing handles.
    ASSERT_EQ(Prepare(pCamera), S_OK);
    const ORXMathTransformation placement = PlacementOf(pCamera);
    // A placed compass takes the camera's translation as its origin and the three columns as its
    // directions, in that order.
    const ORXMathAxis expected = c.compass
                                     ? ORXMathAxis{placement.translation, placement.columns[0],
                                                   placement.columns[1], placement.columns[2]}
                                     : ORXMathAxis{{7, 7, 7}, ORXMathI, ORXMathJ, ORXMathK};
    ExpectAxis(Compass().GetCompassAxis(), expected);
    EXPECT_EQ(Compass().GetCustomHandles().size(), c.handles ? 1u : 0u);
    // Handing over the handles goes with two objects in the editor's ISO, against one custom
    // handle on the compass.
    EXPECT_EQ(Scene().Editor().GetISO()->GetObjects().size(), c.handles ? 2u : 0u);
    // Preparing the same camera again must not add a second handle, so the count stays at 1.
    ASSERT_EQ(Prepare(pCamera), S_OK);
    EXPECT_EQ(Compass().GetCustomHandles().size(), c.handles ? 1u : 0u) << "second PrepareMove";
    // The compass is shared by the rows; handles left on it would spoil the next row's counts.
    ReleaseHandles(pCamera);
  }
}

// Whether PrepareMove takes the camera is decided at the call, not when the host asked for the
// extension: a camera looked through since then is refused; a show attribute of 2 is eligible.
TEST_F(ORXCamCompassTest, PrepareMoveDecidesAtTheCall) {
  struct Case {
    const char* name;
    void (*change)(ORXHostScene&, ORXHostCamera*);
    bool taken;
  };
  const Case cases[] = {
      {"looked through since",
       [](ORXHostScene& s, ORXHostCamera* p) { s.Environment().SetActiveCamera(p); }, false},
      {"show attribute 2", [](ORXHostScene&, ORXHostCamera* p) { p->SetShow(2); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = LookingAlongY();
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    // Asked for while the camera is still eligible. After the change a looked-through camera would
    // not offer the extension, and there would be nothing to call.
    ORXSp<ORXISelectMove3D> spMove = Ask<ORXISelectMove3D>(pCamera);
    ASSERT_TRUE(spMove);
    c.change(Scene(), pCamera);
    // Doubles as the expected axis of the refused row, where the compass must stay where it was.
    const ORXMathAxis before{{7, 7, 7}, ORXMathI, ORXMathJ, ORXMathK};
    Compass().SetCompassAxis(before);
    ASSERT_TRUE(Call(
        [&] { EXPECT_EQ(spMove->PrepareMove(static_cast<ORXComponent*>(&Compass())), S_OK); }));
    const ORXMathTransformation placement = PlacementOf(pCamera);
    ExpectAxis(Compass().GetCompassAxis(),
               c.taken ? ORXMathAxis{placement.translation, placement.columns[0],
                                     placement.columns[1], placement.columns[2]}
                       : before);
    EXPECT_EQ(Compass().GetCustomHandles().size(), c.taken ? 1u : 0u);
    // Without this reset the next row would start with the previous camera still looked through.
    Scene().Environment().SetActiveCamera(nullptr);
    ReleaseHandles(pCamera);
  }
}

TEST_F(ORXCamCompassTest, EveryApplyMoveStartsFromThePlacementOfStartMove) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ORXSp<ORXISelectMove3D> spMove = Ask<ORXISelectMove3D>(pCamera);
  ASSERT_TRUE(spMove);
  // Taken before StartMove, as the base from which the result is worked out below.
  const ORXMathTransformation start = PlacementOf(pCamera);
  const ORXMathTransformation t1 = ORXMathTransformation::Translation({100, 0, 0});
  const ORXMathTransformation t2 = ORXMathTransformation::Rotation({0, 0, 0}, ORXMathK, 0.5);

  // A transformation other than the identity is accepted but not applied yet: no event is recorded
  // until ApplyMove.
  EXPECT_EQ(spMove->StartMove(&t1), S_OK);
  EXPECT_TRUE(Recorder().events.empty()) << "only the identity is applied at once";
  EXPECT_EQ(spMove->ApplyMove(t1), S_OK);
  EXPECT_EQ(spMove->ApplyMove(t2), S_OK);
  // The expected placement is t2 * start and not t2 * t1 * start. The first ApplyMove shifts the
  // camera by 100 in x, and the second starts again from the stored placement, so that shift must
  // leave no trace.
  ExpectPlacement(PlacementOf(pCamera), t2 * start);
  EXPECT_EQ(spMove->FinishMove(), S_OK);
  // One BEGIN for each of the two ApplyMove calls, then a single END from FinishMove.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{ORXCamEvents::CAMERA_MANIPULATOR_BEGIN,
                                                    ORXCamEvents::CAMERA_MANIPULATOR_BEGIN,
                                                    ORXCamEvents::CAMERA_MANIPULATOR_END}));

  // Clears the events of the first move, so the last check counts only what StartMove sends.
  Recorder().Clear();
  const ORXMathTransformation moved = PlacementOf(pCamera);
  const ORXMathTransformation identity;
  // The identity is applied at once: the placement stays the same, but a BEGIN is recorded without
  // an ApplyMove.
  EXPECT_EQ(spMove->StartMove(&identity), S_OK);
  ExpectPlacement(PlacementOf(pCamera), moved);
  EXPECT_EQ(EventNames(), std::vector<std::string>{ORXCamEvents::CAMERA_MANIPULATOR_BEGIN});
}

TEST_F(ORXCamCompassTest, CompassMoveCarriesTheHandlesAndIsUndoneAsOne) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  // A copy of the state, since the camera's own state changes with the move.
  const ORXCameraState before = pCamera->State();
  // The second step of the move counts from the start and not from the first step, so z ends at
  // 300 and not at 400.
  const ORXMathTransformation shift = ORXMathTransformation::Translation({0, 0, 300});
  ASSERT_EQ(
      Compass().Move(ObjectOf(pCamera), {ORXMathTransformation::Translation({0, 0, 100}), shift}),
      S_OK);
  ExpectNear(pCamera->State().origin, {0, -1000, 300});
  // Origin and target shift by the same amount, so the camera keeps its direction and its distance
  // of 1000 to the target.
  ExpectNear(pCamera->State().target, {0, 0, 300});
  // A single Undo takes back both steps of the move.
  ASSERT_TRUE(ORXHostUndo::Get().Undo());
  // Tolerance 0: undo has to bring back the exact old numbers, not values computed back from the
  // shift.
  ExpectNear(pCamera->State().origin, before.origin, 0);
  ExpectNear(pCamera->State().target, before.target, 0);
}

TEST_F(ORXCamCompassTest, ModeOneCameraIsNeverMovedAndNoPlacementFails) {
  ORXHostCamera* pModeOne = Scene().AddCamera(LookingAlongY(1));
  ORXSp<ORXISelectMove3D> spMove = Ask<ORXISelectMove3D>(pModeOne);
  const ORXMathTransformation before = PlacementOf(pModeOne);
  const ORXMathTransformation t = ORXMathTransformation::Translation({1, 2, 3});
  // A null transformation is accepted here and moves nothing.
  EXPECT_EQ(spMove->StartMove(nullptr), S_OK);
  // The move of a mode 1 camera is skipped without an error: the answer is S_OK, while the
  // placement stays and no event is recorded.
  EXPECT_EQ(spMove->ApplyMove(t), S_OK);
  ExpectPlacement(PlacementOf(pModeOne), before);
  EXPECT_TRUE(Recorder().events.empty());

  ORXCameraState state = LookingAlongY();
  state.name = "Fixed";
  ORXHostCamera* pFixed = Scene().AddCamera(state);
  spMove = Ask<ORXISelectMove3D>(pFixed);
  // Withheld only after the extension was obtained, so the calls below reach an extension whose
  // camera no longer gives a placement.
  pFixed->Withhold(ORXIMovable::IID);
  EXPECT_EQ(spMove->PrepareMove(static_cast<ORXComponent*>(&Compass())), E_FAIL);
  EXPECT_EQ(spMove->StartMove(nullptr), E_FAIL);
  EXPECT_EQ(spMove->ApplyMove(t), E_FAIL);
  // The failed PrepareMove must not leave handles behind.
  EXPECT_TRUE(Compass().GetCustomHandles().empty());
}

// The camera's sight line runs from (0, 0, 0) to (4, 0, 0); the drop point's foot on it decides.
TEST_F(ORXCamCompassTest, CompassSettlesOnTheOriginMidpointOrTarget) {
  ORXHostCamera* pCamera = AddSnapCamera(Scene(), {1, 0, 0}, {0, 0, 1});
  ORXHostCamera* pOther = Scene().AddCamera({});

  // The directions are minus up, sight cross up, and minus sight. With sight (1, 0, 0) and up (0,
  // 0, 1) the cross product is (0, -1, 0).
  const ORXMathAxis atOrigin{{0, 0, 0}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}};
  const ORXMathAxis atMidpoint{{2, 0, 0}, {0, 0, -1}, {0, -1, 0}, {-1, 0, 0}};
  // At the target the first and third directions change sign and the second stays. Turning two of
  // three keeps the axis system right-handed.
  const ORXMathAxis atTarget{{4, 0, 0}, {0, 0, 1}, {0, -1, 0}, {1, 0, 0}};
  struct Case {
    const char* name;
    double x;
    int state;
    ORXMathAxis expected;
  };
  // r is the distance of the foot from the origin divided by 4, so x = 1 gives 0.25 and x = 3
  // gives 0.75. Both limits belong to the outer places, origin and target, and the rows 1e-9
  // inside them go to the midpoint. The distance has no sign, so x = -3 also gives 0.75. In the
  // last row x = 3.9 would mean the target, but select state 0 sends the compass to the origin.
  const Case cases[] = {
      {"r = 0.25", 1, 1, atOrigin},
      {"just above 0.25", 1 + 1e-9, 1, atMidpoint},
      {"just below 0.75", 3 - 1e-9, 1, atMidpoint},
      {"r = 0.75", 3, 1, atTarget},
      {"behind the origin, as far as 0.75", -3, 1, atTarget},
      {"state 0", 3.9, 0, atOrigin},
  };
  // The path holds the camera container and then the camera, so the camera has to be found in a
  // path that also has another element.
  ORXSp<ORXPathElement> spPath = ORXMake<ORXPathElement>(std::vector<ORXBaseUnknown*>{
      static_cast<ORXComponent*>(&Scene().Cameras()), ObjectOf(pCamera)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pCamera->State().selectState = c.state;
    // The 5 and -2 put the drop point off the sight line. The foot still lies at c.x, so they must
    // not change the result.
    const ORXHostCompass::SnapResult result =
        Compass().Snap(static_cast<ORXComponent*>(spPath.get()), {c.x, 5, -2});
    // Answer 0 means that the camera has set the axis; 1, expected further down, leaves the
    // placing to the host.
    EXPECT_EQ(result.answer, 0);
    ExpectAxis(result.axis, c.expected);
  }

  // Dropped on another camera, or on an object that searches nothing: the host places it.
  ORXSp<ORXI3DCompassSnap> spSnap = Ask<ORXI3DCompassSnap>(pCamera);
  ORXSp<ORXPathElement> spOtherPath =
      ORXMake<ORXPathElement>(std::vector<ORXBaseUnknown*>{ObjectOf(pOther)});
  // A value that differs from the three settled places, so the last check can show that the
  // refused calls wrote nothing.
  ORXMathAxis axis{{1, 1, 1}, ORXMathI, ORXMathJ, ORXMathK};
  EXPECT_EQ(spSnap->SnapCompass(static_cast<ORXComponent*>(spOtherPath.get()), &axis, nullptr), 1);
  // The camera itself is passed here instead of a path, and is refused although it is the very
  // camera asked.
  EXPECT_EQ(spSnap->SnapCompass(ObjectOf(pCamera), &axis, nullptr), 1);
  // The path is the right one, but there is no axis to write to, so the answer is again 1.
  EXPECT_EQ(spSnap->SnapCompass(static_cast<ORXComponent*>(spPath.get()), nullptr, nullptr), 1);
  ExpectAxis(axis, {{1, 1, 1}, ORXMathI, ORXMathJ, ORXMathK});
}

// Sight (2, 0, 0) and up (0, 0, 3), not unit vectors: the compass takes them as they are, and
// its second direction is their cross product (0, -6, 0), not made a unit vector.
TEST_F(ORXCamCompassTest, SnapDirectionsAreTheCamerasAsTheyAre) {
  ORXHostCamera* pCamera = AddSnapCamera(Scene(), {2, 0, 0}, {0, 0, 3});
  struct Case {
    const char* name;
    double x;
    ORXMathAxis expected;
  };
  // The drops at x = 0, 2 and 4 have r = 0, 0.5 and 1, well away from the limits. The lengths 3, 6
  // and 2 in the expected axes would all be 1 if a vector were normalized on the way.
  const Case cases[] = {
      {"origin", 0, {{0, 0, 0}, {0, 0, -3}, {0, -6, 0}, {-2, 0, 0}}},
      {"midpoint", 2, {{2, 0, 0}, {0, 0, -3}, {0, -6, 0}, {-2, 0, 0}}},
      {"target", 4, {{4, 0, 0}, {0, 0, 3}, {0, -6, 0}, {2, 0, 0}}},
  };
  // A path with nothing but the camera, so the camera is found without its container too.
  ORXSp<ORXPathElement> spPath =
      ORXMake<ORXPathElement>(std::vector<ORXBaseUnknown*>{ObjectOf(pCamera)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ORXHostCompass::SnapResult result =
        Compass().Snap(static_cast<ORXComponent*>(spPath.get()), {c.x, 1, 1});
    EXPECT_EQ(result.answer, 0);
    ExpectAxis(result.axis, c.expected);
  }
}

} // namespace
