// The reference host's undo service and the camera placements it brings back.
#include "ORXHostTest.h"

#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXHost/ORXHostUndo.h"

#include <algorithm>

namespace {

using ORXHostUndoTest = ORXHostTest;

// Gives null while the undo service refuses requests, so only callers that expect acceptance may
// dereference the result. The local reference to the context goes when the function returns.
ORXUndoRequest* NewRequest(const char* title) {
  ORXSp<ORXUndoRedoContext> spContext = ORXMake<ORXUndoRedoContext>();
  return ORXUndoRequest::Create(title, spContext.get());
}

std::size_t CountMoved(ORXHostRecorder& recorder, ORXHostCamera* pCamera) {
  // The recorder keeps the sender as a bare address. The casts pick the ORXBaseUnknown part of the
  // camera, since a pointer to the whole camera may hold a different address and would then match
  // no event.
  const void* pData = static_cast<ORXBaseUnknown*>(static_cast<ORXComponent*>(pCamera));
  return static_cast<std::size_t>(
      std::count(recorder.events.begin(), recorder.events.end(),
                 ORXRecordedEvent{ORXCamEvents::CAMERA_MOVED, "", pData}));
}

TEST_F(ORXHostUndoTest, UndoBackToTheStartRequestBringsTheCameraBackAndRedoAgain) {
  ORXCameraState state;
  state.name = "Moved";
  ORXHostCamera* pMoved = Scene().AddCamera(state);
  state.name = "Still";
  ORXHostCamera* pStill = Scene().AddCamera(state);
  ORXHostUndo& undo = ORXHostUndo::Get();

  // This request lies below the start request, so the titles left after the undo show that it
  // stopped at the right place.
  NewRequest("Earlier");
  const ORXMathPoint start = pMoved->GetOrigin();
  ORXUndoRequest* pStart = NewRequest("Start drag");
  pMoved->SetOrigin({0, -500, 0});
  ORXUndoRequest* pEnd = NewRequest("Drag");
  // Ties the end of the drag to its start: one Undo then takes back both "Drag" and "Start drag",
  // and one Redo brings both back.
  pEnd->AddUndoUntilNum(ORXAfrGetUndoRequestIndex(pStart));
  const ORXMathPoint end = pMoved->GetOrigin();

  // Drops what the set-up and the drag recorded, so the counts below belong to the undo alone.
  Recorder().Clear();
  EXPECT_TRUE(undo.Undo());
  EXPECT_EQ(pMoved->GetOrigin(), start);
  EXPECT_EQ(undo.Titles(), std::vector<std::string>{"Earlier"});
  EXPECT_EQ(undo.RedoTitles(), (std::vector<std::string>{"Start drag", "Drag"}));
  EXPECT_EQ(Recorder().modelEvents, (std::vector<ORXRecordedModelEvent>{
                                        {"Moved", "ORXModify", "Moved", "ORXBaseUnknown", 1}}))
      << "the camera that did not change is left alone";
  EXPECT_EQ(CountMoved(Recorder(), pMoved), 1u);
  EXPECT_EQ(CountMoved(Recorder(), pStill), 0u);

  EXPECT_TRUE(undo.Redo());
  EXPECT_EQ(pMoved->GetOrigin(), end);
  EXPECT_EQ(undo.Titles(), (std::vector<std::string>{"Earlier", "Start drag", "Drag"}));
  EXPECT_FALSE(undo.Redo());

  // Fills the redo list again; without this the new request would have nothing to clear.
  EXPECT_TRUE(undo.Undo());
  NewRequest("Other");
  EXPECT_TRUE(undo.RedoTitles().empty()) << "a new request ends the redo list";
  EXPECT_FALSE(undo.Redo());

  undo.SetRefusesRequests(true);
  EXPECT_EQ(NewRequest("Refused"), nullptr);
  EXPECT_EQ(ORXStateUndoRequest::Create("Refused"), nullptr);
}

TEST_F(ORXHostUndoTest, TransactionsAreNumberedFromTwoAndEmptyUntilChanged) {
  EXPECT_EQ(ORXAfrNewTransaction("First"), 2);
  // Set after the first transaction and before the second, so the second must pick up 7 when it is
  // made.
  ORXHostUndo::Get().SetCurrentTransactionSet(7);
  EXPECT_EQ(ORXAfrNewTransaction("Second"), 3);
  EXPECT_EQ(ORXHostUndo::Get().FindTransaction(3)->set, 7);
  EXPECT_EQ(ORXAfrIsEmptyTransaction(3), 1);
  ORXHostUndo::Get().MarkChanged(3);
  EXPECT_EQ(ORXAfrIsEmptyTransaction(3), 0);
  // An unknown number answers 0, just as a changed transaction does, so 0 does not prove that the
  // transaction exists.
  EXPECT_EQ(ORXAfrIsEmptyTransaction(4), 0) << "unknown";
}

// Mode 0 is placed by origin, target, sight and up; mode 1 by its absolute placement.
TEST_F(ORXHostUndoTest, PlacementOfACameraFollowsItsMode) {
  ORXCameraState state; // origin (0, -1000, 0) looking at (0, 0, 0)
  ORXHostCamera* pFree = Scene().AddCamera(state);
  ORXMathTransformation placement;
  placement.columns[0] = {0, 1, 0};
  placement.columns[1] = {0, 0, 2};
  placement.columns[2] = {-3, 0, 0};
  placement.translation = {10, 20, 30};
  // In mode 0 the matrix is turned into origin, sight and up. Column 2, (-3, 0, 0), becomes the
  // unit sight (-1, 0, 0) and column 1, (0, 0, 2), the unit up (0, 0, 1). The old eye-to-target
  // distance of 1000 is kept, so the target is 10 - 1000 = -990 in x.
  pFree->SetAbsPosition(placement, nullptr);
  EXPECT_EQ(pFree->GetOrigin(), (ORXMathPoint{10, 20, 30}));
  EXPECT_EQ(pFree->GetSightDirection(), (ORXMathDirection{-1, 0, 0}));
  EXPECT_EQ(pFree->GetUpDirection(), (ORXMathDirection{0, 0, 1}));
  EXPECT_EQ(pFree->GetTarget(), (ORXMathPoint{-990, 20, 30}));
  EXPECT_FALSE(pFree->GetExplicitAbsPosition());

  state.mode = 1;
  ORXHostCamera* pPlaced = Scene().AddCamera(state);
  pPlaced->SetAbsPosition(placement, nullptr);
  // In mode 1 the placement and the origin are separate: setting the first left the origin at (0,
  // -1000, 0). This call moves it by (0, 0, 5), and the same shift goes to the target and to the
  // placement, whose z goes from 30 to 35. Its columns stay as given, with their lengths.
  pPlaced->SetOrigin({0, -1000, 5});
  EXPECT_EQ(pPlaced->GetTarget(), (ORXMathPoint{0, 0, 5}));
  EXPECT_EQ(pPlaced->GetSightDirection(), state.sight);
  ORXMathTransformation moved;
  pPlaced->GetAbsPosition(moved, nullptr, 1);
  EXPECT_EQ(moved.translation, (ORXMathPoint{10, 20, 35}));
  EXPECT_EQ(moved.columns[2], placement.columns[2]);
}

// A change of mode keeps the view. Leaving mode 1 the camera takes its placement's sight and up
// and is aimed at the point of its sight as far as its target was; placed by its placement, its
// target moves alone; aimed, the sight turns to it.
TEST_F(ORXHostUndoTest, AChangeOfModeKeepsTheView) {
  ORXCameraState state; // origin (0, -1000, 0) looking at (0, 0, 0)
  state.mode = 1;
  ORXHostCamera* pCamera = Scene().AddCamera(state);
  ORXMathTransformation placement;
  placement.columns[0] = {0, 1, 0};
  placement.columns[1] = {0, 0, 2};
  placement.columns[2] = {-3, 0, 0};
  placement.translation = {0, -1000, 0};
  pCamera->SetAbsPosition(placement, nullptr);
  pCamera->SetTarget({0, 500, 0});
  EXPECT_EQ(pCamera->GetSightDirection(), state.sight) << "placed: the target moves alone";

  pCamera->SetCameraMode(0);
  EXPECT_EQ(pCamera->GetSightDirection(), (ORXMathDirection{-1, 0, 0}));
  EXPECT_EQ(pCamera->GetUpDirection(), (ORXMathDirection{0, 0, 1}));
  EXPECT_EQ(pCamera->GetTarget(), (ORXMathPoint{-1500, -1000, 0}));
  EXPECT_FALSE(pCamera->GetExplicitAbsPosition());

  pCamera->SetCameraMode(1);
  EXPECT_EQ(pCamera->GetTarget(), (ORXMathPoint{-1500, -1000, 0}));
  pCamera->SetTarget({0, 0, 0});
  EXPECT_EQ(pCamera->GetSightDirection(), (ORXMathDirection{-1, 0, 0}));
  pCamera->SetCameraMode(0);
  EXPECT_EQ(pCamera->GetTarget(), (ORXMathPoint{-1000, -1000, 0}));
  pCamera->SetTarget({0, 0, 0});
  EXPECT_EQ(pCamera->GetSightDirection(), (ORXMathDirection{0, 1, 0})) << "aimed: the sight turns";
}

} // namespace
