// The host's fault injection, as the fault sweep relies on it: counting the fault points and
// throwing at one of them once, by count or by name; recording and withholding the interfaces
// asked of host objects; and reporting what outlives its subscriber or listener.
#include "ORXHostTest.h"

#include "ORXCameraModel/ORXIMovable.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXManipulation/ORXManipulator.h"

namespace {

// Recording and tracking are switched on in one object shared by all tests, so they are switched
// off after each, before the base fixture takes down what the test built.
class ORXHostFaultsTest : public ORXHostTest {
protected:
  void TearDown() override {
    ORXHostFaults::Get().StopRecording();
    ORXHostFaults::Get().StopTracking();
    ORXHostTest::TearDown();
  }
  static ORXHostFaults& Faults() { return ORXHostFaults::Get(); }
};

// Only the name is set, as the recorded queries tell cameras apart by it.
ORXCameraState Named(const char* name) {
  ORXCameraState state;
  state.name = name;
  return state;
}

TEST_F(ORXHostFaultsTest, ArmedCallThrowsOnceAndTheOthersAreCounted) {
  ORXHostCamera* pCamera = Scene().AddCamera(Named("Cam"));
  // Declared, so that the host names it.
  ORXMetaOf<ORXIMovable>();
  struct Case {
    const char* name;
    // Counted from 1; 0 counts without throwing, and 4 lies past the three queries made, so
    // nothing throws.
    long throwAt;
    int aborted; // the query that the throw ends, 0 for none
  };
  const Case cases[] = {{"counting only", 0, 0}, {"the second call", 2, 2}, {"past the end", 4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Faults().StartCounting(c.throwAt, true);
    // Call returns false when the throw ended the request. With 2 the third query succeeds again,
    // because the throw happens once.
    for (int i = 1; i <= 3; ++i)
      EXPECT_EQ(Call([&] { Ask<ORXIMovable>(pCamera); }), i != c.aborted) << "query " << i;
    // The query that throws is counted and named like the others, so the total is 3 in each case.
    EXPECT_EQ(Faults().StopCounting(), 3);
    EXPECT_EQ(Faults().HasThrown(), c.aborted != 0);
    EXPECT_EQ(Faults().GetPoints(),
              std::vector<std::string>(3, "ORXHostObject::QueryInterface(ORXIMovable)"));
  }
  // Stopped, nothing is counted.
  Faults().StartCounting();
  Faults().StopCounting();
  EXPECT_TRUE(Call([&] { Ask<ORXIMovable>(pCamera); }));
  // Starting set the count back to 0, and the query made after the stop did not add to it.
  EXPECT_EQ(Faults().StopCounting(), 0);
}

TEST_F(ORXHostFaultsTest, NamedPointThrowsAtItsOccurrence) {
  ORXHostCamera* pCamera = Scene().AddCamera(Named("Cam"));
  // Only calls of this point count towards the 2: the query below is another point, the first
  // CreateRep passes and the second throws.
  Faults().ThrowAtPoint("ORX3DBagRep::CreateRep", 2);
  EXPECT_TRUE(Call([&] { Ask<ORXIMovable>(pCamera); }));
  EXPECT_TRUE(Call([&] { ORX3DBagRep::CreateRep()->Destroy(); }));
  EXPECT_FALSE(Call([&] { ORX3DBagRep::CreateRep()->Destroy(); }));
  EXPECT_EQ(Faults().GetThrowPoint(), "ORX3DBagRep::CreateRep");
  Faults().Disarm();
  EXPECT_TRUE(Call([&] { ORX3DBagRep::CreateRep()->Destroy(); }));
}

// A component made with its interface asked at once goes also when the asking ends the request.
TEST_F(ORXHostFaultsTest, MadeComponentGoesWhenItsFirstQueryEndsTheRequest) {
  ORXHostCamera* pCamera = Scene().AddCamera(Named("Cam"));
  // Taken after the camera was made, so that it counts on both sides of the comparison.
  const long live = ORXLiveComponentCount();
  // The component already exists when its first query throws, and no caller holds it yet, so
  // ORXMakeAs itself has to release it.
  Faults().ThrowAtPoint("ORXComponent::QueryInterface(ORXBaseUnknown)");
  EXPECT_FALSE(Call([&] {
    ORXMakeAs<ORXNotification, ORXModify>(static_cast<ORXComponent*>(pCamera), ORXBaseUnknown::IID,
                                          1);
  }));
  Faults().Disarm();
  EXPECT_EQ(ORXLiveComponentCount(), live);
}

TEST_F(ORXHostFaultsTest, RecordedInterfaceCanBeWithheldByObject) {
  ORXHostCamera* pCamera = Scene().AddCamera(Named("Cam"));
  ORXHostCamera* pOther = Scene().AddCamera(Named("Other"));
  Faults().StartRecording();
  Ask<ORXIMovable>(pCamera);
  Ask<ORXIMovable>(pCamera);
  Ask<ORXICamera>(pOther);
  // The repeated query is listed once. Entries name the object by type and name and stand in the
  // order first asked.
  const std::vector<ORXHostFaults::Query> expected = {{"ORXCameraFeat Cam", ORXIMovable::IID},
                                                      {"ORXCameraFeat Other", ORXICamera::IID}};
  EXPECT_EQ(Faults().StopRecording(), expected);

  // Withholding needs both object and interface to match, so the other camera and the other
  // interface still answer.
  Faults().Withhold(expected[0]);
  EXPECT_FALSE(Ask<ORXIMovable>(pCamera));
  EXPECT_TRUE(Ask<ORXIMovable>(pOther));
  EXPECT_TRUE(Ask<ORXICamera>(pCamera));
  // The reset lifts the withholding, while the camera stays usable.
  ORXHostFrame::Get().Reset();
  EXPECT_TRUE(Ask<ORXIMovable>(pCamera));
}

TEST_F(ORXHostFaultsTest, WhatOutlivesItsSubscriberOrListenerIsReported) {
  // Started before anything subscribes, so that the registrations below are seen.
  Faults().StartTracking();
  ORXCallbackManager* pManager = Scene().Layout().GetCallbackManager();
  ORXSp<ORXCommand> spSender = ORXMake<ORXCommand>(nullptr, "sender");
  ORXSp<ORXCommand> spSubscriber = ORXMake<ORXCommand>(nullptr, "subscriber");
  ORXSp<ORXCommand> spListener = ORXMake<ORXCommand>(nullptr, "listener");
  auto nothing = [](ORXCallbackManager*, const char*, ORXNotification*, void*) {};
  // The number returned is the only handle for removing the subscription later.
  const int removed = pManager->AddCallback("REMOVED", nothing, nullptr, spSubscriber.get());
  const int left = pManager->AddCallback("LEFT", nothing, nullptr, spSubscriber.get());
  spListener->AddAnalyseNotificationCB(
      spSender.get(), ORXManipulator::GetORXPreactivate(),
      [](ORXCommand*, ORXNotification*, void*) {}, nullptr);
  pManager->RemoveCallback(removed);
  // Ends the subscriber while LEFT is still registered for it. REMOVED was taken back in time and
  // is not reported.
  spSubscriber.reset();
  // The sender lives on here, so the registration on it has outlived its listener.
  spListener.reset();
  EXPECT_EQ(Faults().GetLeftBehind(),
            (std::vector<std::string>{
                "LEFT subscription of an ended ORXCommand",
                "ORXPreactivate registration on ORXCommand sender of an ended listener"}));
  // The manager belongs to the scene's layout, so the subscription left on purpose is removed by
  // hand.
  pManager->RemoveCallback(left);
}

} // namespace
