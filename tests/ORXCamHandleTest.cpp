// The camera's origin and target handles: where they stand, how a drag moves the camera, the undo
// transaction of each drag, following the camera, and what they leave behind.
#include "ORXCamManipulationTest.h"

#include "ORX3DCamPointHandle.h"

#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXHost/ORXHostApplication.h"
#include "ORXHost/ORXHostCommands.h"
#include "ORXHost/ORXHostFaults.h"
#include "ORXHost/ORXHostManipulation.h"
#include "ORXHost/ORXHostSession.h"
#include "ORXHost/ORXHostUndo.h"

#include <cstring>

namespace {

using ORXCamHandleTest = ORXCamManipulationTest;

// The hit of a pixel's ray on a plane, as the host's plane drag meets it.
ORXMathPoint Hit(ORXViewer& viewer, const ORXMathPoint2Df& pixel, const ORXMathPlane& plane) {
  float width = 0, height = 0;
  viewer.GetGraphicSize(width, height);
  ORXMathPoint start;
  ORXMathDirection direction;
  // The pixel is turned into a ray with the viewer's current size, so the result holds only for
  // the size and viewpoint in force at the time of the call.
  viewer.GetMain3DViewpoint().PixelRay(pixel.x, pixel.y, width, height, start, direction);
  // The distance along the ray comes from projecting on the plane's normal. From (0, -5, 0) along
  // +y to the plane y = 0 it is 5 / 1 = 5, which gives the point (0, 0, 0). The ray must not run
  // parallel to the plane, since the divisor would then be 0.
  const double t = (plane.origin - start).Dot(plane.normal) / direction.Dot(plane.normal);
  return start + direction * t;
}

// Five pixels make four steps: the first is where the drag starts, and each later one moves it on.
// From first to last the pointer goes 100 pixels in x and 20 in y.
const std::vector<ORXMathPoint2Df> path = {
    {400, 300}, {420, 290}, {450, 280}, {470, 310}, {500, 320}};

TEST_F(ORXCamHandleTest, PointHandleHasThreeSubHandlesWithTheirSymbolsAndInitialValues) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ASSERT_EQ(Prepare(pCamera), S_OK);
  ORX3DVisuHandle* pPoint = Point("originHandle");
  ASSERT_NE(pPoint, nullptr);
  EXPECT_STREQ(pPoint->IsA(), "ORX3DCamPointHandle");
  EXPECT_TRUE(pPoint->IsAKindOf("ORX3DVisuHandle"));

  struct Case {
    const char* name;
    int style;
    const char* primitive; // "marker 6", "marker 5" or "line"
    std::vector<ORXMathPointf> points;
  };
  // The points are in the sub-handle's own axis: the translation marker sits at its origin, the
  // rotation marker 10 along z, and the line joins the two places.
  const Case cases[] = {{"planeTranslationHandle", 2, "marker 6", {{0, 0, 0}}},
                        {"pointRotationHandle", 5, "marker 5", {{0, 0, 10}}},
                        {"axisTranslationHandle", 1, "line", {{0, 0, 0}, {0, 0, 10}}}};
  ASSERT_EQ(pPoint->GetChildren().size(), 3u);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORX3DVisuHandle* pSub = Sub(pPoint, c.name);
    ASSERT_NE(pSub, nullptr);
    EXPECT_EQ(pSub->GetStyle(), c.style);
    EXPECT_EQ(pSub->GetUpdateFlag(), 2);
    // The sub-handles keep the default axis, so where they appear is decided by the position of
    // the point handle that holds them.
    ExpectAxis(PositionOf(pSub), ORXMathAxis{});
    auto* pGroup = dynamic_cast<ORX3DFixedSizeNodeGroupRep*>(pSub->GetRep());
    ASSERT_NE(pGroup, nullptr);
    ASSERT_EQ(pGroup->GetChildren().size(), 1u);
    auto* pSymbol = dynamic_cast<ORX3DCustomRep*>(pGroup->GetChildren()[0]);
    ASSERT_NE(pSymbol, nullptr);
    EXPECT_EQ(pSymbol->GetControllerId(), nullptr);
    ASSERT_EQ(pSymbol->GetPrimitives().size(), 1u);
    const ORX3DCustomRep::Primitive& primitive = pSymbol->GetPrimitives()[0];
    // A marker symbol of 0 stands for a primitive without a marker, which the table calls a line.
    const int marker = primitive.gp->GetMarkerSymbol();
    EXPECT_EQ(marker ? "marker " + std::to_string(marker) : std::string("line"), c.primitive);
    const auto points = primitive.gp->GetPoints();
    EXPECT_EQ(std::vector<ORXMathPointf>(points.begin(), points.end()), c.points);
    EXPECT_FALSE(primitive.gp->IsClosed());
    unsigned char bytes[8];
    // The packed attribute words are copied out and compared as bytes in memory, so a change in
    // any field of the packing shows up, whichever word it lies in.
    std::memcpy(bytes, primitive.attributes.words, 8);
    const unsigned char expected[8] = {0x00, 0x26, 0x04, 0xFF, 0xFF, 0x00, 0xD9, 0x00};
    EXPECT_EQ(std::memcmp(bytes, expected, 8), 0) << "magenta, thickness 2, line field 6";
  }
}

TEST_F(ORXCamHandleTest, HandlesStandOnTheCameraByItsMode) {
  struct Case {
    const char* name;
    int mode;
    ORXMathPoint origin, target;
    ORXMathAxis originPosition, targetPosition;
    ORXMathDirection originDirection, targetDirection;
  };
  // In mode 0 the origin's axis direction runs from the target to the origin: (0, -1000, 0)
  // normalised is (0, -1, 0), and the target's is its opposite. Mode 1 turns both signs round.
  // When the points coincide there is no such direction, so a fixed one along x is expected, again
  // with its sign turned in mode 1. The position axes keep the orientation of the first two cases,
  // so they don't depend on the distance between the points.
  const Case cases[] = {
      {"mode 0",
       0,
       {0, -1000, 0},
       {0, 0, 0},
       {{0, -1000, 0}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
       {{0, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
       {0, -1, 0},
       {0, 1, 0}},
      {"mode 1",
       1,
       {0, -1000, 0},
       {0, 0, 0},
       {{0, -1000, 0}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
       {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
       {0, 1, 0},
       {0, -1, 0}},
      {"mode 0, origin on the target",
       0,
       {5, 5, 5},
       {5, 5, 5},
       {{5, 5, 5}, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
       {{5, 5, 5}, {0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},
       {1, 0, 0},
       {-1, 0, 0}},
      {"mode 1, origin on the target",
       1,
       {5, 5, 5},
       {5, 5, 5},
       {{5, 5, 5}, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
       {{5, 5, 5}, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
       {-1, 0, 0},
       {1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = LookingAlongY(c.mode);
    // Only the two points are replaced. The sight stays as the helper made it, which is what
    // leaves a usable orientation when origin and target coincide.
    state.origin = c.origin;
    state.target = c.target;
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    ASSERT_EQ(Prepare(pCamera), S_OK);
    ORX3DVisuHandle* pOrigin = Point("originHandle");
    ORX3DVisuHandle* pTarget = Point("targetHandle");
    ASSERT_NE(pOrigin, nullptr);
    ASSERT_NE(pTarget, nullptr);
    ExpectAxis(PositionOf(pOrigin), c.originPosition);
    ExpectAxis(PositionOf(pTarget), c.targetPosition);
    ExpectNear(Sub(pOrigin, "axisTranslationHandle")->GetTranslationDirection(), c.originDirection);
    ExpectNear(Sub(pTarget, "axisTranslationHandle")->GetTranslationDirection(), c.targetDirection);
    // Each point turns about the other one: the origin's centre of rotation is the target, and the
    // target's is the origin.
    ExpectNear(Sub(pOrigin, "pointRotationHandle")->GetRotationPoint(), c.target);
    ExpectNear(Sub(pTarget, "pointRotationHandle")->GetRotationPoint(), c.origin);
    // Point() takes no camera, so the handles of one case have to go before those of the next
    // camera are made and looked up.
    ReleaseHandles(pCamera);
  }
}

TEST_F(ORXCamHandleTest, PreactivationPutsBothPlanesParallelToTheScreen) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ASSERT_EQ(Prepare(pCamera), S_OK);
  // The view turns after the handles were made, so their planes can match it only if the
  // preactivation recomputes them. The sight has length 5, hence the expected normal (0, 0.6,
  // -0.8).
  Scene().Viewer().GetMain3DViewpoint().SetSightDirection({0, 3, -4}, {0, 0, 1});
  const ORXMathDirection normal =
      ORXMathDirection(Scene().Viewer().GetMain3DViewpoint().GetSightDirection()).Normalized();

  ORX3DVisuHandle* pTargetPlane = Sub(Point("targetHandle"), "planeTranslationHandle");
  // One sub-handle of the target is notified, yet the loop below expects the planes of both points
  // to be new.
  ASSERT_TRUE(Call([&] { pTargetPlane->Notify(ORXManipulator::GetORXPreactivate()); }));
  for (const char* name : {"originHandle", "targetHandle"}) {
    SCOPED_TRACE(name);
    const ORXMathPlane plane = Sub(Point(name), "planeTranslationHandle")->GetTranslationPlane();
    ExpectNear(plane.origin, PositionOf(Point(name)).origin);
    ExpectNear(plane.normal, normal);
  }

  // Without a viewer in the current window the planes stay.
  const ORXMathPlane before = pTargetPlane->GetTranslationPlane();
  // The view is turned once more before the viewer is taken away; otherwise an unchanged plane
  // would prove nothing.
  Scene().Viewer().GetMain3DViewpoint().SetSightDirection({1, 0, 0}, {0, 0, 1});
  Scene().Window().SetViewer(nullptr);
  ASSERT_TRUE(Call([&] { pTargetPlane->Notify(ORXManipulator::GetORXPreactivate()); }));
  EXPECT_EQ(pTargetPlane->GetTranslationPlane(), before);
  // The viewer goes back into the window so that whatever runs afterwards finds the scene as it
  // was set up.
  Scene().Window().SetViewer(&Scene().Viewer());
}

// The point follows the pointer exactly: the whole path's movement, not the last step alone.
TEST_F(ORXCamHandleTest, DraggingAPointMovesThatPointOfTheCamera) {
  struct Case {
    const char* name;
    int mode;
    const char* handle;
    bool moves; // the dragged point follows the pointer
  };
  // The last case differs because the mode was already 1 when the handles were made. Its drag runs
  // like the others but must leave the camera, the handle and the records as they were.
  const Case cases[] = {{"origin, mode 0", 0, "originHandle", true},
                        {"origin, mode 1", 1, "originHandle", true},
                        {"target, mode 0", 0, "targetHandle", true},
                        {"target, mode 1 from the start", 1, "targetHandle", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = LookingAlongY(c.mode);
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    ASSERT_EQ(Prepare(pCamera), S_OK);
    ORX3DVisuHandle* pPoint = Point(c.handle);
    const bool origin = std::string(c.handle) == "originHandle";
    const ORXMathPoint start = origin ? state.origin : state.target;
    Recorder().Clear();

    ASSERT_TRUE(
        ORXHostManipulation::Drag(Sub(pPoint, "planeTranslationHandle"), Scene().Viewer(), path));

    const ORXMathPlane plane(start, ORXMathJ);
    // The expected place is the start plus the last hit minus the first. The pixels between them
    // cancel out, and the offset between the pointer and the point at the first pixel doesn't
    // matter.
    const ORXMathPoint expected = c.moves ? start + Hit(Scene().Viewer(), path.back(), plane) -
                                                Hit(Scene().Viewer(), path.front(), plane)
                                          : start;
    const ORXCameraState& now = pCamera->State();
    ExpectNear(origin ? now.origin : now.target, expected, 1e-6);
    // The other point is compared with a tolerance of 0: a drag of one end may not disturb the
    // other even by rounding.
    ExpectNear(origin ? now.target : now.origin, origin ? state.target : state.origin, 0);
    EXPECT_EQ(now.mode, c.mode);
    // Only dragging the origin in mode 0 changes the focus distance, which then becomes the
    // distance from the new origin to the target. In the other cases it must keep its exact old
    // value.
    if (origin && c.mode == 0)
      EXPECT_NEAR(now.focusDistance, expected.DistanceTo(now.target), 1e-9);
    else
      EXPECT_EQ(now.focusDistance, state.focusDistance);
    ExpectNear(PositionOf(pPoint).origin, expected, 1e-6);
    // One ORXModify a step, sent on the camera and naming it.
    const std::size_t steps = c.moves ? path.size() - 1 : 0;
    const ORXRecordedModelEvent modify{c.name, "ORXModify", c.name, "ORXBaseUnknown", 1};
    // The five pixels of the path give four events. The first pixel only begins the drag and
    // changes nothing in the camera.
    EXPECT_EQ(Recorder().modelEvents, std::vector<ORXRecordedModelEvent>(steps, modify));
    // A target of a camera in mode 1 when its handles were made is not listened to at all.
    const std::vector<std::string> events =
        c.moves ? std::vector<std::string>{ORXCamEvents::CAMERA_MANIPULATOR_BEGIN,
                                           ORXCamEvents::CAMERA_MANIPULATOR_END}
                : std::vector<std::string>{};
    // The begin and end events frame the drag as a whole, so there is one of each however many
    // steps lie between them.
    EXPECT_EQ(EventNames(), events);
    ReleaseHandles(pCamera);
  }
}

// A camera turned to mode 1 after its handles were made: the target drag reaches the handle
// command, which leaves the camera alone and puts the point back on the target.
TEST_F(ORXCamHandleTest, TargetOfAModeOneCameraReturnsToItsPlace) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ASSERT_EQ(Prepare(pCamera), S_OK);
  // The camera is in mode 0 while its handles are made, so its target gets its callbacks. Setting
  // mode 1 only afterwards is what lets the drag get as far as the handle command.
  pCamera->State().mode = 1;
  const ORXCameraState before = pCamera->State();
  ORX3DVisuHandle* pTarget = Point("targetHandle");
  ASSERT_TRUE(
      ORXHostManipulation::Drag(Sub(pTarget, "planeTranslationHandle"), Scene().Viewer(), path));
  EXPECT_EQ(pCamera->State().origin, before.origin);
  EXPECT_EQ(pCamera->State().target, before.target);
  ExpectNear(PositionOf(pTarget).origin, before.target);
  // The two titles are those of the start and the end request. They are made even though the
  // camera did not move.
  EXPECT_EQ(ORXHostUndo::Get().Titles().size(), 2u) << "still one transaction";
}

TEST_F(ORXCamHandleTest, OriginDraggedOntoTheTargetKeepsAPositiveFocusDistance) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ASSERT_EQ(Prepare(pCamera), S_OK);
  ORX3DVisuHandle* pAxis = Sub(Point("originHandle"), "axisTranslationHandle");
  // Straight onto the target along the sight, step by step.
  ORXSp<ORXCommand> spKeep(pAxis);
  pAxis->Notify(ORXManipulator::GetORXBeginManipulate());
  // One step of 1000 along y takes the eye from (0, -1000, 0) exactly onto the target at (0, 0,
  // 0).
  pAxis->SetStep(ORXMathTransformation::Translation({0, 1000, 0}));
  pAxis->Notify(ORXManipulator::GetORXManipulate());
  pAxis->SetStep(std::nullopt);
  pAxis->Notify(ORXManipulator::GetORXEndManipulate());
  EXPECT_EQ(pCamera->State().origin, (ORXMathPoint{0, 0, 0}));
  // The new distance would be 0, so the previous focus distance of 1000 is kept instead.
  EXPECT_EQ(pCamera->State().focusDistance, 1000);
}

// A drag whose steps the test gives by hand, one manipulate notification each.
void DragBySteps(ORX3DVisuHandle* pSubHandle, const std::vector<ORXMathTransformation>& steps) {
  // The extra reference keeps the sub-handle alive until the end notification has returned,
  // whatever the callbacks release in the meantime.
  ORXSp<ORXCommand> spKeep(pSubHandle);
  pSubHandle->Notify(ORXManipulator::GetORXBeginManipulate());
  for (const ORXMathTransformation& step : steps) {
    // The step is set before the notification that makes the listeners read it. After the loop it
    // is cleared, so the end notification carries no movement of its own.
    pSubHandle->SetStep(step);
    pSubHandle->Notify(ORXManipulator::GetORXManipulate());
  }
  pSubHandle->SetStep(std::nullopt);
  pSubHandle->Notify(ORXManipulator::GetORXEndManipulate());
}

// A quarter turn about the eye, then a shift along x: the target goes where the steps take it in
// the order they came (the other order leaves it at (-1000, -900, 0)). The next drag of the same
// point starts from where the first left it, and each step has the dragged point redrawn.
TEST_F(ORXCamHandleTest, StepsComposeInTheirOrderAndTheNextDragStartsAfresh) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ASSERT_EQ(Prepare(pCamera), S_OK);
  ORX3DVisuHandle* pPoint = Point("targetHandle");
  // The eye is at (0, -1000, 0) and the target 1000 ahead of it in y. The quarter turn takes the
  // target to (-1000, -1000, 0), and the shift of 100 then gives (-900, -1000, 0).
  const ORXMathTransformation turn =
      ORXMathTransformation::Rotation(pCamera->State().origin, ORXMathK, ORXPi / 2);
  const ORXMathTransformation shift = ORXMathTransformation::Translation({100, 0, 0});

  DragBySteps(Sub(pPoint, "planeTranslationHandle"), {turn, shift});
  ExpectNear(pCamera->State().target, {-900, -1000, 0});
  ExpectNear(PositionOf(pPoint).origin, {-900, -1000, 0});

  // The second drag uses another sub-handle of the same point. If the steps of the first drag were
  // still accumulated, the target would be turned and shifted again instead of only rising by 50.
  DragBySteps(Sub(pPoint, "axisTranslationHandle"),
              {ORXMathTransformation::Translation({0, 0, 50})});
  ExpectNear(pCamera->State().target, {-900, -1000, 50});
  ExpectNear(pCamera->State().origin, {0, -1000, 0}, 0);

  // Two void pointers are compared as plain addresses, so the handle is first cast through
  // ORXCommand to the base that the editor's set records.
  const void* pDragged = static_cast<ORXBaseUnknown*>(static_cast<ORXCommand*>(pPoint));
  // Three updates: two steps in the first drag and one in the second.
  EXPECT_EQ(Scene().Editor().GetISO()->GetUpdateCount(), 3);
  EXPECT_EQ(Scene().Editor().GetISO()->GetLastUpdated(), pDragged);
}

// The eye of a mode-1 camera that looks away from its target, along +x, dragged 500 up. Outside
// mode 1 the camera is aimed at the point of its sight as far as its target, (1000, -1000, 0): the
// eye moves alone, the sight turning to that point; back in mode 1 the target is put back.
TEST_F(ORXCamHandleTest, ModeOneEyeMovesOutsideModeOneAndTheTargetIsPutBack) {
  ORXCameraState state = LookingAlongY(1);
  // The target is still at (0, 0, 0), which is not on the sight along +x. The two no longer agree,
  // so the result shows which of them the camera was aimed by.
  state.sight = {1, 0, 0};
  ORXHostCamera* pCamera = Scene().AddCamera(state);
  ASSERT_EQ(Prepare(pCamera), S_OK);
  DragBySteps(Sub(Point("originHandle"), "axisTranslationHandle"),
              {ORXMathTransformation::Translation({0, 0, 500})});
  const ORXCameraState& now = pCamera->State();
  const ORXMathPoint eye{0, -1000, 500};
  EXPECT_EQ(now.mode, 1);
  ExpectNear(now.origin, eye);
  ExpectNear(now.target, state.target, 0);
  // From the eye at (0, -1000, 500) to (1000, -1000, 0) the difference is (1000, 0, -500), which
  // normalises to about (0.894, 0, -0.447).
  ExpectNear(now.sight, (ORXMathPoint{1000, -1000, 0} - eye).Normalized());
  EXPECT_EQ(now.focusDistance, state.focusDistance);
}

// The host may end a compass move it never began: the handles still follow the camera's moves
// through one subscription, which goes with them.
TEST_F(ORXCamHandleTest, EndMoveWithoutBeginMoveKeepsOneSubscription) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ASSERT_EQ(Prepare(pCamera), S_OK);
  ORXCallbackManager* pManager = Scene().Layout().GetCallbackManager();
  // The starting count has to be 1, or the checks in the loop could not tell a kept subscription
  // from an added one.
  ASSERT_EQ(pManager->CountCallbacks(ORXCamEvents::CAMERA_MOVED), 1u);
  // Ending twice shows that repeated calls neither add a subscription nor drop the existing one.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(CustomHandle()->EndMove(), S_OK);
    EXPECT_EQ(pManager->CountCallbacks(ORXCamEvents::CAMERA_MOVED), 1u);
  }
  pCamera->SetOrigin({0, -2000, 0});
  // Counting alone would not show that the remaining subscription works, so the camera is moved
  // and announced and the origin handle must arrive at the new place.
  pCamera->AnnounceMoved();
  ExpectNear(PositionOf(Point("originHandle")).origin, {0, -2000, 0}, 0);
  ReleaseHandles(pCamera);
  EXPECT_EQ(pManager->CountCallbacks(ORXCamEvents::CAMERA_MOVED), 0u);
}

// Made on its own, a point handle keeps its sub-handles' first values (a camera handle replaces
// them at once); its getters read each from the sub-handle that uses it.
TEST_F(ORXCamHandleTest, APointHandleMadeAloneHasItsSubHandlesFirstValues) {
  ORXSp<ORX3DCamPointHandle> spPoint =
      ORXSp<ORX3DCamPointHandle>::Attach(new ORX3DCamPointHandle(nullptr, "point"));
  ORX3DVisuHandle* pPoint = spPoint.get();
  // Each value is read twice, here through the point handle and below from the sub-handle that
  // uses it. The two have to agree, both on these first values and after the setters have run.
  EXPECT_EQ(spPoint->GetSubRotationPoint(), (ORXMathPoint{0, 0, -100}));
  EXPECT_EQ(spPoint->GetSubTranslationDirection(), ORXMathK);
  EXPECT_EQ(spPoint->GetSubTranslationPlane(), ORXMathPlane(ORXMathO, ORXMathI));
  EXPECT_EQ(Sub(pPoint, "pointRotationHandle")->GetRotationPoint(), (ORXMathPoint{0, 0, -100}));
  EXPECT_EQ(Sub(pPoint, "axisTranslationHandle")->GetTranslationDirection(), ORXMathK);
  EXPECT_EQ(Sub(pPoint, "planeTranslationHandle")->GetTranslationPlane(),
            ORXMathPlane(ORXMathO, ORXMathI));

  const ORXMathPlane plane({1, 2, 3}, ORXMathJ);
  // The three values belong to three different sub-handles: the rotation point, the direction and
  // the plane are set separately, and none of the calls may overwrite what another one set.
  spPoint->SetRotationPoint({4, 5, 6});
  spPoint->SetTranslationDirection(ORXMathDirection(0, -1, 0));
  spPoint->SetTranslationPlane(plane);
  EXPECT_EQ(spPoint->GetSubRotationPoint(), (ORXMathPoint{4, 5, 6}));
  EXPECT_EQ(spPoint->GetSubTranslationDirection(), ORXMathDirection(0, -1, 0));
  EXPECT_EQ(spPoint->GetSubTranslationPlane(), plane);
  EXPECT_EQ(Sub(pPoint, "pointRotationHandle")->GetRotationPoint(), (ORXMathPoint{4, 5, 6}));
  EXPECT_EQ(Sub(pPoint, "planeTranslationHandle")->GetTranslationPlane(), plane);
}

TEST_F(ORXCamHandleTest, EachDragIsOneUndoTransactionThatUndoesExactly) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  // The second camera is a bystander. After the undo its origin must still be the default one,
  // which shows that the transaction touches only the dragged camera.
  ORXHostCamera* pOther = Scene().AddCamera({});
  ASSERT_EQ(Prepare(pCamera), S_OK);
  const ORXCameraState before = pCamera->State();
  ORX3DVisuHandle* pTarget = Sub(Point("targetHandle"), "planeTranslationHandle");
  ASSERT_TRUE(ORXHostManipulation::Drag(pTarget, Scene().Viewer(), path));
  const ORXCameraState after = pCamera->State();
  // Without a real movement, the comparisons after undo and redo would pass whatever those did.
  ASSERT_NE(after.target, before.target);

  ORXHostUndo& undo = ORXHostUndo::Get();
  EXPECT_EQ(undo.Titles(),
            (std::vector<std::string>{"Start Camera Manipulation", "Camera Manipulation"}));
  const std::vector<ORXUndoRequest*>& requests = undo.Requests();
  EXPECT_EQ(requests[0]->IsPurgeable(), 0);
  // The number is the place of the start request in the list, 0 here. Undoing the end request goes
  // back through that place, which is why a single Undo empties the list below.
  EXPECT_EQ(requests[1]->GetUndoUntilNum(), 0);
  EXPECT_EQ(requests[1]->IsExclusive(), 1);
  EXPECT_EQ(requests[1]->IsPurgeable(), 1);
  ASSERT_EQ(undo.Transactions().size(), 1u);
  // The drag opened one transaction, and the end request carries its number; that is what lets the
  // undo find the changes of the camera.
  EXPECT_EQ(requests[1]->GetTransactions(), std::vector<int>{undo.Transactions()[0].number});

  Recorder().Clear();
  ASSERT_TRUE(undo.Undo());
  EXPECT_TRUE(undo.Titles().empty()) << "both requests are undone together";
  EXPECT_EQ(pCamera->State().target, before.target);
  EXPECT_EQ(pCamera->State().sight, before.sight);
  // Undo has to move the handle as well as the camera, since the target handle was left where the
  // drag ended. Redo is held to the same rule below.
  ExpectNear(PositionOf(Point("targetHandle")).origin, before.target);
  EXPECT_EQ(pOther->State().origin, ORXCameraState{}.origin);
  ASSERT_TRUE(undo.Redo());
  EXPECT_EQ(pCamera->State().target, after.target);
  ExpectNear(PositionOf(Point("targetHandle")).origin, after.target);
}

// How the end request is made when the drag's surroundings change.
TEST_F(ORXCamHandleTest, EndRequestFollowsTheTransactionAndTheUndoList) {
  struct Case {
    const char* name;
    bool stateRequestBefore;
    bool transactionChanged;
    bool setChanged;
    int exclusive, purgeable;
    bool transactionAdded;
  };
  // An earlier state request takes place 0, so the drag's start request is at 1 and the end
  // request is neither exclusive nor purgeable. If the transaction already holds changes, or
  // another transaction set is current, the request is still made but the transaction is not added
  // to it.
  const Case cases[] = {
      {"plain drag", false, false, false, 1, 1, true},
      {"after a state request", true, false, false, 0, 0, true},
      {"the transaction holds changes", false, true, false, 1, 1, false},
      {"another transaction set took over", false, false, true, 1, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The list is emptied for each case because the undo number is a place in it; requests left
    // from the previous case would shift the expected 0 and 1.
    ORXHostUndo::Get().Reset();
    ORXCameraState state = LookingAlongY();
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    ASSERT_EQ(Prepare(pCamera), S_OK);
    // Made after the handles but before the drag, so it comes ahead of the drag's own start
    // request.
    if (c.stateRequestBefore) ORXStateUndoRequest::Create("State");
    ORX3DVisuHandle* pPlane = Sub(Point("originHandle"), "planeTranslationHandle");
    ORXSp<ORXCommand> spKeep(pPlane);
    pPlane->Notify(ORXManipulator::GetORXBeginManipulate());
    // The transaction exists only once the drag has begun, and its number is needed both to mark
    // it as changed and to compare it with the end request.
    const int transaction = ORXHostUndo::Get().Transactions().back().number;
    // Both changes are made between begin and end, because the end request is built from the state
    // found at that moment. No step is sent, so the camera itself stays still.
    if (c.transactionChanged) ORXHostUndo::Get().MarkChanged(transaction);
    if (c.setChanged) ORXHostUndo::Get().SetCurrentTransactionSet(7);
    pPlane->Notify(ORXManipulator::GetORXEndManipulate());

    const std::vector<ORXUndoRequest*>& requests = ORXHostUndo::Get().Requests();
    ORXUndoRequest* pEnd = requests.back();
    EXPECT_EQ(pEnd->GetUndoUntilNum(), c.stateRequestBefore ? 1 : 0);
    EXPECT_EQ(pEnd->IsExclusive(), c.exclusive);
    EXPECT_EQ(pEnd->IsPurgeable(), c.purgeable);
    EXPECT_EQ(pEnd->GetTransactions(),
              c.transactionAdded ? std::vector<int>{transaction} : std::vector<int>{});
    ReleaseHandles(pCamera);
  }
}

TEST_F(ORXCamHandleTest, WithoutUndoRequestsTheDragStillMovesTheCamera) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ASSERT_EQ(Prepare(pCamera), S_OK);
  // Refusal is switched on after the handles are made and before the drag, so it is the drag's own
  // requests that fail. The movement and both events must come through all the same.
  ORXHostUndo::Get().SetRefusesRequests(true);
  const ORXMathPoint before = pCamera->State().target;
  ASSERT_TRUE(ORXHostManipulation::Drag(Sub(Point("targetHandle"), "planeTranslationHandle"),
                                        Scene().Viewer(), path));
  EXPECT_NE(pCamera->State().target, before);
  EXPECT_TRUE(ORXHostUndo::Get().Titles().empty());
  EXPECT_EQ(EventNames(), (std::vector<std::string>{ORXCamEvents::CAMERA_MANIPULATOR_BEGIN,
                                                    ORXCamEvents::CAMERA_MANIPULATOR_END}));
}

TEST_F(ORXCamHandleTest, DefaultTitlesWhenTheCataloguesHaveNone) {
  // The messages are removed before the handles are made, so neither their construction nor the
  // drag can pick the titles up. The start title then falls back to its default text.
  ORXHostSession::Get().RemoveMessage("UndoRedo", "UndoRedo.StartCommandTxt");
  ORXHostSession::Get().RemoveMessage("ORXRscDefaultCmdHeader", "CameraManipulation.UndoTitle");
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ASSERT_EQ(Prepare(pCamera), S_OK);
  ASSERT_TRUE(ORXHostManipulation::Drag(Sub(Point("targetHandle"), "planeTranslationHandle"),
                                        Scene().Viewer(), path));
  EXPECT_EQ(ORXHostUndo::Get().Titles(), (std::vector<std::string>{"Start ", ""}));
}

// The handles follow their own camera's moves, not another's, and not during a compass move.
TEST_F(ORXCamHandleTest, HandlesFollowTheirCameraWhenItIsAnnouncedAsMoved) {
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  ORXHostCamera* pOther = Scene().AddCamera({});
  ASSERT_EQ(Prepare(pCamera), S_OK);
  ORXCallbackManager* pManager = Scene().Layout().GetCallbackManager();
  // The moved camera is passed along with the event, which is how a listener can tell its own
  // camera from another one.
  auto announce = [&](ORXHostCamera* pMoved) {
    pManager->DispatchCallbacks(ORXCamEvents::CAMERA_MOVED, nullptr, ObjectOf(pMoved));
  };
  auto originHandleAt = [&] { return PositionOf(Point("originHandle")).origin; };

  pCamera->SetOrigin({0, -2000, 0});
  // The camera has already moved when the other one is announced. The handle must still be at its
  // old place, so following depends on the announcement and on which camera it names.
  announce(pOther);
  EXPECT_EQ(originHandleAt(), (ORXMathPoint{0, -1000, 0})) << "another camera moved";
  announce(pCamera);
  EXPECT_EQ(originHandleAt(), (ORXMathPoint{0, -2000, 0}));

  ORXSp<ORXI3DCustomHandle> spCustom = CustomHandle();
  const ORXMathTransformation shift = ORXMathTransformation::Translation({10, 0, 0});
  // The movement is applied to where the handles stand at that moment: (0, -2000, 0) shifted by 10
  // in x gives (10, -2000, 0).
  spCustom->BeginMove(shift);
  EXPECT_EQ(originHandleAt(), (ORXMathPoint{10, -2000, 0}));
  pCamera->SetOrigin({0, -3000, 0});
  announce(pCamera);
  EXPECT_EQ(originHandleAt(), (ORXMathPoint{10, -2000, 0})) << "the compass places them";
  // The transformation replaces the one given to BeginMove instead of adding to it: 20 from the
  // start of the move gives x = 20, not 30.
  spCustom->Move(ORXMathTransformation::Translation({20, 0, 0}));
  EXPECT_EQ(originHandleAt(), (ORXMathPoint{20, -2000, 0})) << "from the start of the move";
  // Ending the move lets the camera's announcements through again, so the next one brings the
  // handle to the origin that was ignored during the move.
  spCustom->EndMove();
  announce(pCamera);
  EXPECT_EQ(originHandleAt(), (ORXMathPoint{0, -3000, 0}));

  // Looked through, the camera is not seen: its handles stay.
  Scene().Environment().SetActiveCamera(pCamera);
  pCamera->SetOrigin({0, -4000, 0});
  announce(pCamera);
  EXPECT_EQ(originHandleAt(), (ORXMathPoint{0, -3000, 0}));
  // The active camera is reset so that the scene does not keep looking through it after the test.
  Scene().Environment().SetActiveCamera(nullptr);
}

TEST_F(ORXCamHandleTest, WithoutEditorOrLayoutTheHandlesStillWork) {
  struct Case {
    const char* name;
    bool editor, layout, manager;
  };
  const Case cases[] = {{"no editor", false, true, true},
                        {"no layout", true, false, true},
                        {"no callback manager", true, true, false}};
  // The manager is held here because one case takes it away from the layout: it is still needed to
  // count the subscriptions, and it is put back at the end of each pass.
  ORXSp<ORXCallbackManager> spManager(Scene().Layout().GetCallbackManager());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Recorder().Clear();
    // Across the view, so that the target's axis (the sight) can be dragged without a plane.
    ORXCameraState state = LookingAlongY();
    state.name = c.name;
    state.origin = {-1000, 0, 0};
    state.sight = {1, 0, 0};
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    // Whatever a case lacks is removed before the handles are prepared, so their making, the drag
    // and their release all run without it.
    if (!c.editor) ORXHostFrame::Get().SetCurrentEditor(nullptr);
    if (!c.layout) ORXHostFrame::Get().SetCurrentLayout(nullptr);
    if (!c.manager) Scene().Layout().SetCallbackManager(nullptr);
    ASSERT_EQ(Prepare(pCamera), S_OK);
    // Two objects are the origin and the target point. Without an editor neither is entered, and
    // preparing the handles still succeeds.
    EXPECT_EQ(Scene().Editor().GetISO()->GetObjects().size(), c.editor ? 2u : 0u);
    // A subscription needs both the layout and its manager; the case without an editor still has
    // both and must get its one subscription.
    EXPECT_EQ(spManager->CountCallbacks(ORXCamEvents::CAMERA_MOVED),
              c.layout && c.manager ? 1u : 0u);
    const ORXMathPoint before = pCamera->State().target;
    ASSERT_TRUE(ORXHostManipulation::Drag(Sub(Point("targetHandle"), "axisTranslationHandle"),
                                          Scene().Viewer(), path));
    // The pointer moves right by 100 pixels, so along this axis the target's x has to grow. The
    // exact amount is not checked, only that the camera still follows.
    EXPECT_GT(pCamera->State().target.x, before.x);
    EXPECT_EQ(EventNames().size(), c.layout && c.manager ? 2u : 0u);
    // The release comes before the missing piece is put back, so it too is tested without it. The
    // count of 0 after the restoration shows that nothing stayed subscribed.
    ReleaseHandles(pCamera);
    ORXHostFrame::Get().SetCurrentEditor(&Scene().Editor());
    ORXHostFrame::Get().SetCurrentLayout(&Scene().Layout());
    Scene().Layout().SetCallbackManager(spManager.get());
    EXPECT_EQ(Scene().Layout().GetCallbackManager()->CountCallbacks(ORXCamEvents::CAMERA_MOVED),
              0u);
  }
}

// A host abort while the handles are made leaves nothing: no symbol rep, no point in the editor's
// set, no point calling the handle command that never was. The next preparation makes them.
TEST_F(ORXCamHandleTest, HostAbortWhileTheHandlesAreMadeLeavesNothingBehind) {
  // The number is the occurrence of the call that throws. Each point makes three symbol groups,
  // one for each sub-handle, so the 1st belongs to the origin point and the 6th is the last of the
  // target point. The cases run from the earliest step of the making to its last, each leaving
  // more behind to take down.
  const ORXHostAbortCase cases[] = {
      {"the origin point's first symbol group", "ORX3DFixedSizeNodeGroupRep::CreateRep", 1},
      {"the target point's last symbol group", "ORX3DFixedSizeNodeGroupRep::CreateRep", 6},
      {"the origin point into the editor's set", "ORXISO::AddObject", 1},
      {"the target point into the editor's set", "ORXISO::AddObject", 2},
      {"following the camera's moves", "ORXCallbackManager::AddCallback", 1},
  };
  ORXHostCamera* pCamera = Scene().AddCamera(LookingAlongY());
  // The compass and the camera's move extension are there before the first case.
  ASSERT_EQ(Prepare(pCamera), S_OK);
  ReleaseHandles(pCamera);
  ORXHostFaults& faults = ORXHostFaults::Get();
  // Tracking starts after one full round of preparing and releasing, so that things made once and
  // kept do not count as left behind.
  faults.StartTracking();
  for (const ORXHostAbortCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The live counts are taken anew for each case, just before the fault is armed, and must be
    // the same once the failed preparation has returned.
    const long reps = ORXRep::LiveCount();
    const long components = ORXLiveComponentCount();
    faults.ThrowAtPoint(c.point, c.occurrence);
    EXPECT_EQ(Prepare(pCamera), E_FAIL);
    // This shows that the armed point was really reached, and that the E_FAIL above comes from the
    // abort and not from something else.
    EXPECT_TRUE(faults.HasThrown());
    faults.Disarm();
    EXPECT_EQ(CameraHandle(), nullptr);
    EXPECT_TRUE(Scene().Editor().GetISO()->GetObjects().empty());
    EXPECT_EQ(Scene().Layout().GetCallbackManager()->CountCallbacks(ORXCamEvents::CAMERA_MOVED),
              0u);
    EXPECT_EQ(faults.GetLeftBehind(), std::vector<std::string>{});
    // A removal without a matching registration counts as a mistake too, so clearing up may take
    // back only what had been registered before the abort.
    EXPECT_EQ(ORXHostCommands::GetUnmatchedRemovals(), 0);
    EXPECT_EQ(ORXRep::LiveCount(), reps);
    EXPECT_EQ(ORXLiveComponentCount(), components);

    // With the fault disarmed, the same camera is prepared again. It must get both points, which
    // shows that the failed attempt left no state that blocks the next one.
    ASSERT_EQ(Prepare(pCamera), S_OK);
    EXPECT_EQ(Scene().Editor().GetISO()->GetObjects().size(), 2u);
    ReleaseHandles(pCamera);
    faults.ClearLeftBehind();
  }
  faults.StopTracking();
}

// What was registered is removed, whatever the camera's mode became; a point that outlives the
// camera handle calls nobody.
TEST_F(ORXCamHandleTest, ModeChangedBeforeDestructionLeavesNoCallbackBehind) {
  struct Case {
    const char* name;
    int modeAtConstruction, modeAtDestruction;
  };
  // The two cases are mirror images. With mode 1 then 0, removing by the present mode would take
  // away callbacks that were not added; with mode 0 then 1, it would leave the target's callbacks
  // in place.
  const Case cases[] = {{"mode 1 then 0", 1, 0}, {"mode 0 then 1", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ORXCameraState state = LookingAlongY(c.modeAtConstruction);
    state.name = c.name;
    ORXHostCamera* pCamera = Scene().AddCamera(state);
    ASSERT_EQ(Prepare(pCamera), S_OK);
    // These references let the target point and its plane sub-handle outlive the camera handle, so
    // that they can still be examined and dragged after the release.
    ORXSp<ORXCommand> spTarget(Point("targetHandle"));
    ORXSp<ORXCommand> spPlane(Sub(Point("targetHandle"), "planeTranslationHandle"));
    // The target point sends to 8 registrations when the handles were made in mode 0 and to none
    // when they were made in mode 1.
    EXPECT_EQ(ORXHostCommands::CountSenderRegistrations(spTarget.get()),
              c.modeAtConstruction == 1 ? 0u : 8u);
    // The mode is turned just before the release, so the clearing up cannot rely on the camera's
    // mode to know what was registered.
    pCamera->State().mode = c.modeAtDestruction;
    Recorder().Clear();
    ReleaseHandles(pCamera);
    // The camera handle goes first and its two points after it. That order is why the points have
    // to be cut off from it: for a time they exist without the command they used to call.
    EXPECT_EQ(
        Recorder().delayedDestructions,
        (std::vector<std::string>{"ORXCamHandle", "ORX3DCamPointHandle", "ORX3DCamPointHandle"}));
    EXPECT_EQ(ORXHostCommands::CountSenderRegistrations(spTarget.get()), 0u);
    EXPECT_EQ(ORXHostCommands::GetUnmatchedRemovals(), 0);
    // The surviving point is dragged: nothing is called.
    const ORXCameraState before = pCamera->State();
    // The drag itself still runs on the surviving sub-handle and returns true. The unchanged
    // target shows that no callback reaches the camera any more.
    ASSERT_TRUE(ORXHostManipulation::Drag(static_cast<ORX3DVisuHandle*>(spPlane.get()),
                                          Scene().Viewer(), path));
    EXPECT_EQ(pCamera->State().target, before.target);
  }
}

} // namespace
