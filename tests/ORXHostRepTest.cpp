// The host's reps as they live in its rep pool: lists past their first block, primitives with more
// points than they hold in place, and the pool and the live count back where they were once the
// reps are destroyed. And the leak check itself: a rep left alive fails it.
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXVisualization/ORXHostRepPool.h"
#include "ORXHostTest.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

class ORXHostRepTest : public ORXHostTest {};

std::vector<float> Coordinates(int pointCount) {
  std::vector<float> coordinates;
  for (int i = 0; i < 3 * pointCount; ++i)
    coordinates.push_back(0.5f * static_cast<float>(i));
  return coordinates;
}

// The leak check run on a part of the test: the rep left alive there fails it, and once that rep
// is destroyed the same check passes, as the test's own check at its end does.
TEST_F(ORXHostRepTest, ARepLeftAliveFailsTheLeakCheck) {
  const ORXLiveCounts before = LiveNow();
  ORX3DBagRep* pLeft = ORX3DBagRep::CreateRep();
  pLeft->AddChild(ORX3DLineRep::CreateRep());
  EXPECT_EQ(ORXRep::LiveCount(), before.reps + 2);
  EXPECT_NONFATAL_FAILURE(ExpectNoneLeftSince(before), "reps left alive");
  pLeft->Destroy();
  ExpectNoneLeftSince(before);
}

TEST_F(ORXHostRepTest, ColourComponentsStayWithinZeroTo255) {
  struct Case {
    std::array<int, 4> set, kept;
  };
  const Case cases[] = {
      {{10, 20, 30, 255}, {10, 20, 30, 255}},
      {{0, 255, 128, 0}, {0, 255, 128, 0}},
      {{-1, 256, 1000, -300}, {0, 255, 255, 0}},
  };
  ORX3DBagRep* pRep = ORX3DBagRep::CreateRep();
  EXPECT_FALSE(pRep->HasColor());
  EXPECT_EQ(pRep->GetColor(), (std::array<int, 4>{255, 255, 255, 255}));
  for (const Case& c : cases) {
    pRep->SetColor(c.set[0], c.set[1], c.set[2], c.set[3]);
    EXPECT_TRUE(pRep->HasColor());
    EXPECT_EQ(pRep->GetColor(), c.kept);
  }
  pRep->Destroy();
}

// What a rep seldom has (a colour, hiding, a controller, an inheritance mode) is kept by the host
// where it chooses, for each kind; it stays with that rep, and a rep made later in the same place
// of the pool (the place given back last is taken first) starts without any of it.
TEST_F(ORXHostRepTest, SeldomSetFieldsStayWithTheirRepAndGoWithIt) {
  struct Kind {
    const char* name;
    ORXRep* (*make)();
  };
  const Kind kinds[] = {
      {"line", []() -> ORXRep* { return ORX3DLineRep::CreateRep(); }},
      {"point",
       []() -> ORXRep* {
         return ORX3DPointRep::CreateRep({1, 2, 3}, 5);
       }},
      {"group", []() -> ORXRep* { return ORX3DBagRep::CreateRep(); }},
      {"fixed-size group", []() -> ORXRep* { return ORX3DFixedSizeNodeGroupRep::CreateRep(); }},
      {"custom", []() -> ORXRep* { return ORX3DCustomRep::CreateRep(); }},
  };
  // Kept as given, never called.
  ORXBaseUnknown* const pController = static_cast<ORXComponent*>(&Scene().Cameras());
  const auto expectFresh = [](const ORXRep* pRep) {
    EXPECT_FALSE(pRep->HasColor());
    EXPECT_EQ(pRep->GetColor(), (std::array<int, 4>{255, 255, 255, 255}));
    EXPECT_TRUE(pRep->IsShown());
    EXPECT_EQ(pRep->GetControllerId(), nullptr);
    EXPECT_EQ(pRep->GetInheritanceMode(), 0);
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    ORXRep* pOther = kind.make();
    ORXRep* pRep = kind.make();
    expectFresh(pRep);
    pRep->SetColor(1, 2, 3, 4);
    pRep->SetShow(false);
    pRep->SetControllerId(pController);
    pRep->SetInheritanceMode(4100);
    EXPECT_EQ(pRep->GetColor(), (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_TRUE(pRep->HasColor());
    EXPECT_FALSE(pRep->IsShown());
    EXPECT_EQ(pRep->GetControllerId(), pController);
    EXPECT_EQ(pRep->GetInheritanceMode(), 4100);
    // Another rep of the kind has none of it.
    expectFresh(pOther);
    // Set back, each reads as never set (the colour stays set).
    pRep->SetShow(true);
    pRep->SetControllerId(nullptr);
    pRep->SetInheritanceMode(0);
    EXPECT_TRUE(pRep->IsShown());
    EXPECT_EQ(pRep->GetControllerId(), nullptr);
    EXPECT_EQ(pRep->GetInheritanceMode(), 0);
    pRep->SetShow(false);
    pRep->SetInheritanceMode(7);

    const void* pPlace = pRep;
    pRep->Destroy();
    ORXRep* pAgain = kind.make();
    EXPECT_EQ(static_cast<const void*>(pAgain), pPlace);
    expectFresh(pAgain);
    pAgain->Destroy();
    pOther->Destroy();
  }
}

// Past the first thousand blocks of a size too, as a scene of many symbols has: the blocks given
// back are the ones handed out next, and the pool takes nothing more from the heap for them.
TEST_F(ORXHostRepTest, BlocksGivenBackAreHandedOutAgain) {
  constexpr int kCount = 5000;
  const auto make = [] {
    std::vector<ORXRep*> reps;
    for (int i = 0; i < kCount; ++i)
      reps.push_back(ORX3DLineRep::CreateRep());
    return reps;
  };
  // Addresses as numbers, to be compared once their reps are gone.
  const auto addresses = [](const std::vector<ORXRep*>& reps) {
    std::vector<std::uintptr_t> numbers;
    for (ORXRep* p : reps)
      numbers.push_back(reinterpret_cast<std::uintptr_t>(p));
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  };
  const auto destroy = [](const std::vector<ORXRep*>& reps) {
    for (ORXRep* p : reps)
      p->Destroy();
  };
  const ORXRepPoolUsage before = ORXRepPoolNow();
  const std::vector<ORXRep*> first = make();
  const std::vector<std::uintptr_t> firstAddresses = addresses(first);
  destroy(first);
  const ORXRepPoolUsage between = ORXRepPoolNow();
  EXPECT_EQ(between.bytes, before.bytes);
  const std::vector<ORXRep*> second = make();
  EXPECT_EQ(ORXRepPoolNow().reserved, between.reserved);
  EXPECT_EQ(addresses(second), firstAddresses);
  destroy(second);
  EXPECT_EQ(ORXRepPoolNow().bytes, before.bytes);
}

TEST_F(ORXHostRepTest, GroupKeepsItsChildrenInOrderPastItsFirstBlock) {
  const ORXRepPoolUsage pool = ORXRepPoolNow();
  const long reps = ORXRep::LiveCount();
  ORX3DBagRep* pGroup = ORX3DBagRep::CreateRep();
  std::vector<ORXRep*> added;
  for (int i = 0; i < 100; ++i)
    added.push_back(ORX3DPointRep::CreateRep({static_cast<float>(i), 0, 0}, 5));
  // One by one and in batches, in place and past the first and later blocks; a null child, alone
  // or in a batch, adds nothing.
  const std::span<ORXRep* const> all(added);
  pGroup->AddChild(all[0]);
  std::vector<ORXRep*> batch(all.begin() + 1, all.begin() + 20);
  batch.insert(batch.begin() + 5, nullptr);
  pGroup->AddChildren(batch);
  for (ORXRep* pChild : all.subspan(20, 10))
    pGroup->AddChild(pChild);
  pGroup->AddChildren({});
  pGroup->AddChildren(all.subspan(30));
  pGroup->AddChild(nullptr);
  EXPECT_EQ(ORXRep::LiveCount(), reps + 101);
  ASSERT_EQ(pGroup->GetChildren().size(), 100u);
  EXPECT_TRUE(std::equal(added.begin(), added.end(), pGroup->GetChildren().begin()));

  // Taken out, a child is the caller's; a rep that is not a child changes nothing.
  pGroup->RemoveChild(added[40]);
  pGroup->RemoveChild(added[40]);
  added[40]->Destroy();
  added.erase(added.begin() + 40);
  ASSERT_EQ(pGroup->GetChildren().size(), 99u);
  EXPECT_TRUE(std::equal(added.begin(), added.end(), pGroup->GetChildren().begin()));

  pGroup->Destroy();
  EXPECT_EQ(ORXRep::LiveCount(), reps);
  EXPECT_EQ(ORXRepPoolNow().bytes, pool.bytes);
}

// Made with its points, a line keeps them whether its block is new or one given back (a rebuild
// takes the blocks the symbol it replaces gave back), with fault points counted or not.
TEST_F(ORXHostRepTest, LineMadeWithItsPointsKeepsThemInANewOrAGivenBackBlock) {
  const ORXMathPointf start{1, 2, 3}, end{4, 5, 6};
  for (bool counted : {false, true}) {
    if (counted) ORXHostFaults::Get().StartCounting();
    for (int i = 0; i < 2; ++i) {
      SCOPED_TRACE((counted ? "counted, line " : "line ") + std::to_string(i));
      ORX3DLineRep* pLine = ORX3DLineRep::CreateRep(start, end);
      EXPECT_EQ(pLine->GetStart(), start);
      EXPECT_EQ(pLine->GetEnd(), end);
      pLine->Destroy();
    }
    if (counted) {
      EXPECT_EQ(ORXHostFaults::Get().StopCounting(), 2);
    }
  }
}

TEST_F(ORXHostRepTest, PrimitiveKeepsEveryPointWhateverTheirNumber) {
  const ORXRepPoolUsage pool = ORXRepPoolNow();
  for (int count : {0, 1, 2, 4, 5, 100}) {
    SCOPED_TRACE(std::to_string(count) + " points");
    const std::vector<float> coordinates = Coordinates(count);
    std::unique_ptr<ORX3DGP> spLine(new ORX3DLineGP(coordinates.data(), count, 1, 2));
    std::unique_ptr<ORX3DGP> spMarker(new (std::nothrow)
                                          ORX3DMarkerGP(coordinates.data(), count, 6, 1));
    ASSERT_NE(spMarker, nullptr);
    for (const ORX3DGP* pGP : {spLine.get(), spMarker.get()}) {
      ASSERT_EQ(pGP->GetPointCount(), count);
      ASSERT_EQ(pGP->GetPoints().size(), static_cast<std::size_t>(count));
      for (int i = 0; i < count; ++i) {
        const ORXMathPointf& p = pGP->GetPoints()[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.x, coordinates[static_cast<std::size_t>(3 * i)]);
        EXPECT_EQ(p.y, coordinates[static_cast<std::size_t>(3 * i + 1)]);
        EXPECT_EQ(p.z, coordinates[static_cast<std::size_t>(3 * i + 2)]);
      }
    }
    EXPECT_TRUE(spLine->IsClosed());
    EXPECT_EQ(spLine->GetType(), 1);
    EXPECT_EQ(spMarker->GetMarkerSymbol(), 6);
  }
  const ORX3DLineGP none(nullptr, 3, 1, 0);
  EXPECT_EQ(none.GetPointCount(), 0);
  EXPECT_TRUE(none.GetPoints().empty());
  EXPECT_EQ(ORXRepPoolNow().bytes, pool.bytes);
}

TEST_F(ORXHostRepTest, CustomRepKeepsItsPrimitivesInOrderWithTheirAttributes) {
  const ORXRepPoolUsage pool = ORXRepPoolNow();
  const std::vector<float> coordinates = Coordinates(6);
  ORX3DCustomRep* pCustom = ORX3DCustomRep::CreateRep();
  std::vector<const ORX3DGP*> added;
  for (std::uint32_t i = 0; i < 20; ++i) {
    auto* pGP = new ORX3DLineGP(coordinates.data(), static_cast<int>(i % 7), 1, 0);
    added.push_back(pGP);
    pCustom->Add(pGP, {{i, 2 * i}});
  }
  pCustom->Add(nullptr, {{1, 1}});
  ASSERT_EQ(pCustom->GetPrimitives().size(), 20u);
  for (std::uint32_t i = 0; i < 20; ++i) {
    const ORX3DCustomRep::Primitive& primitive = pCustom->GetPrimitives()[i];
    EXPECT_EQ(primitive.gp.get(), added[i]);
    EXPECT_EQ(primitive.attributes.words[0], i);
    EXPECT_EQ(primitive.attributes.words[1], 2 * i);
  }
  pCustom->Destroy();

  ORX3DCustomRep* pEmpty = ORX3DCustomRep::CreateRep(nullptr, {{1, 1}});
  EXPECT_TRUE(pEmpty->GetPrimitives().empty());
  pEmpty->Destroy();
  EXPECT_EQ(ORXRepPoolNow().bytes, pool.bytes);
}

} // namespace
