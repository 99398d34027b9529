// The platform's interfaces declare what the module calls; how reps and primitives are stored is
// the platform's. So a rep kind of the interfaces holds nothing but its table pointer, and a
// primitive, which its user makes with new, nothing but that, a handle to the points the host
// keeps for it, and its own values. A rep kind that held the reference host's fields, lists or
// pool would make the module depend on that layout.
#include "ORXVisualization/ORXRep.h"

#include <gtest/gtest.h>

#include <type_traits>

namespace {

struct Kind {
  const char* name;
  std::size_t size;
  bool isAbstract;
};

template <class T> constexpr Kind KindOf(const char* name) {
  return {name, sizeof(T), std::is_abstract_v<T>};
}

TEST(ORXInterfaceStorageTest, RepKindsHoldOnlyTheirTablePointer) {
  const Kind kinds[] = {
      KindOf<ORXRep>("ORXRep"),
      KindOf<ORX3DRep>("ORX3DRep"),
      KindOf<ORX3DBagRep>("ORX3DBagRep"),
      KindOf<ORX3DFixedSizeNodeGroupRep>("ORX3DFixedSizeNodeGroupRep"),
      KindOf<ORX3DPointRep>("ORX3DPointRep"),
      KindOf<ORX3DLineRep>("ORX3DLineRep"),
      KindOf<ORX3DCustomRep>("ORX3DCustomRep"),
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.name);
    EXPECT_EQ(kind.size, sizeof(void*));
    EXPECT_TRUE(kind.isAbstract);
  }
}

TEST(ORXInterfaceStorageTest, PrimitivesHoldAHandleToTheirPointsAndTheirValues) {
  EXPECT_EQ(sizeof(ORX3DGP), 2 * sizeof(void*));
  // Line: type and mode; marker: symbol and filled.
  EXPECT_EQ(sizeof(ORX3DLineGP), sizeof(ORX3DGP) + 2 * sizeof(int));
  EXPECT_EQ(sizeof(ORX3DMarkerGP), sizeof(ORX3DGP) + 2 * sizeof(int));
}

} // namespace
