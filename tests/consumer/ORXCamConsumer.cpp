// Loads the installed camera module into the installed reference host, shows one camera and says
// what its symbol is made of.
#include "ORXHost/ORXFrame/ORXHostScene.h"
#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"

#include <cstdio>

int main() {
  const ORXLoadResult result = ORXDictionary::Get().LoadModule(ORX_MODULE);
  if (result.status != ORXLoadStatus::Loaded) {
    std::fprintf(stderr, "consumer: %s\n", result.message.c_str());
    return 1;
  }
  // Stays -1 when the camera gives no visualization or its rep is not a bag. An empty bag gives 0,
  // and both end as the same failure below.
  int children = -1;
  {
    // The scene and the handle end with this block, before the frame is reset.
    ORXHostScene scene;
    ORXCameraState state;
    state.selectState = 1;
    ORXHostCamera* pCamera = scene.AddCamera(state);
    ORXSp<ORXI3DGeoVisu> spVisu = ORXQuery<ORXI3DGeoVisu>(static_cast<ORXComponent*>(pCamera));
    if (spVisu) {
      auto* pRoot = dynamic_cast<ORX3DBagRep*>(spVisu->BuildRep());
      if (pRoot) {
        // The children are counted first, because the root is unreferenced and then destroyed
        // right after.
        children = static_cast<int>(pRoot->GetChildren().size());
        spVisu->UnreferenceRep();
        pRoot->Destroy();
      }
    }
  }
  ORXHostFrame::Get().Reset();
  if (children <= 0) {
    std::fprintf(stderr, "consumer: the camera gave no symbol\n");
    return 1;
  }
  std::printf("consumer: %s gave a camera symbol of %d reps\n", ORX_MODULE, children);
  return 0;
}
