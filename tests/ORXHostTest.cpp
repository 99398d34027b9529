/*
 * Loads the module only while the dictionary has no rows, then counts live components and reps
 * before it builds the scene. Ending the scene and resetting the frame must therefore bring both
 * counts back to where they stood.
 */
#include "ORXHostTest.h"

void ORXHostTest::SetUp() {
  ORXDictionary& dictionary = ORXDictionary::Get();
  if (dictionary.GetRows().empty()) {
    const ORXLoadResult result = dictionary.LoadModule(ORX_CAMVIEW_PATH);
    ASSERT_EQ(result.status, ORXLoadStatus::Loaded) << result.message;
  }
  _live = LiveNow();
  ORXHostRecorder::Get().Clear();
  _scene = std::make_unique<ORXHostScene>();
}

void ORXHostTest::TearDown() {
  _scene.reset();
  ORXHostFrame::Get().Reset();
  ExpectNoneLeftSince(_live);
}

ORXHostTest::ORXLiveCounts ORXHostTest::LiveNow() {
  return {ORXLiveComponentCount(), ORXRep::LiveCount()};
}

void ORXHostTest::ExpectNoneLeftSince(const ORXLiveCounts& before) {
  EXPECT_EQ(ORXLiveComponentCount(), before.components) << "components left alive";
  EXPECT_EQ(ORXRep::LiveCount(), before.reps) << "reps left alive";
}
