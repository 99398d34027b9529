// The container's representation end to end: what the host's visualization gets.
#include "ORXHostTest.h"

namespace {

using ORXCamSmokeTest = ORXHostTest;

// The selected camera gets the full symbol and the default one the simple symbol, in the order
// they were added; each sits in its own bag under the container's bag.
TEST_F(ORXCamSmokeTest, ContainerGathersTheFullAndTheSimpleSymbols) {
  ORXCameraState selected;
  selected.name = "Selected";
  selected.selectState = 1;
  Scene().AddCamera(selected);
  Scene().AddCamera({});
  ORXRep* pRep = Scene().ShowCameras();
  ASSERT_NE(pRep, nullptr);
  auto* pBag = static_cast<ORX3DBagRep*>(pRep);
  ASSERT_EQ(pBag->GetChildren().size(), 2u);
  auto* pFull = static_cast<ORX3DBagRep*>(pBag->GetChildren()[0]);
  ASSERT_EQ(pFull->GetChildren().size(), 3u); // eye, lines, rays
  // The 13 are 4 frame lines followed by 9 bracket lines.
  EXPECT_EQ(static_cast<ORX3DBagRep*>(pFull->GetChildren()[1])->GetChildren().size(), 13u);
  auto* pSimple = static_cast<ORX3DBagRep*>(pBag->GetChildren()[1]);
  ASSERT_EQ(pSimple->GetChildren().size(), 1u);
  EXPECT_STREQ(pSimple->GetChildren()[0]->GetKind(), "ORX3DFixedSizeNodeGroupRep");
}

} // namespace
