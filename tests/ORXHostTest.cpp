#include "ORXHostTest.h"

void ORXHostTest::SetUp() {
  ORXDictionary& dictionary = ORXDictionary::Get();
  if (dictionary.GetRows().empty()) {
    const ORXLoadResult result = dictionary.LoadModule(ORX_CAMVIEW_PATH);
    ASSERT_EQ(result.status, ORXLoadStatus::Loaded) << result.message;
  }
  _liveComponents = ORXLiveComponentCount();
  _liveReps = ORXRep::LiveCount();
  ORXHostRecorder::Get().Clear();
  _scene = std::make_unique<ORXHostScene>();
}

void ORXHostTest::TearDown() {
  _scene.reset();
  ORXHostFrame::Get().Reset();
  EXPECT_EQ(ORXLiveComponentCount(), _liveComponents) << "components left alive";
  EXPECT_EQ(ORXRep::LiveCount(), _liveReps) << "reps left alive";
}
