/*
 * Forwards clipping planes to the viewer's support, clones its infinite environment and creates
 * light source representations.
 */
#include "ORXVisualization/ORX3DViewer.h"
#include "ORXHost/ORXCameraModel/ORXHostEnvironment.h"
#include "ORXHostReps.h"
#include "ORXVisualization/ORX3DLightSourceRep.h"

ORX3DViewer::~ORX3DViewer() = default;

void ORX3DViewer::AddClippingPlane(int count, const float* pPoints, const float* pNormals,
                                   int mode) {
  GetSupport().SetClippingPlanes(count, pPoints, pNormals, mode);
}

ORXICamInfinitEnvironment* ORX3DViewer::GetCloneOfInfiniteEnvironment() {
  ORXSp<ORXICamInfinitEnvironment> spOwn =
      ORXQuery<ORXICamInfinitEnvironment>(static_cast<ORXComponent*>(this));
  // Only the host's own environment class can be cloned here; another implementation, or none,
  // gives null.
  auto* pHost = spOwn ? dynamic_cast<ORXHostEnvironment*>(spOwn->GetComponent()) : nullptr;
  if (!pHost) return nullptr;
  ORXSp<ORXHostEnvironment> spClone = pHost->Clone();
  // detach hands the reference to the caller, who has to release it.
  return spClone ? spClone.Query<ORXICamInfinitEnvironment>().detach() : nullptr;
}

ORX3DLightSourceRep* ORX3DLightSourceRep::CreateRep(const ORXMathDirectionf& direction,
                                                    const std::array<float, 3>& colour) {
  return new ORXHostRepOf<ORX3DLightSourceRep>(direction, colour);
}

// The new representation takes the model's direction and colour and is a separate object.
ORX3DLightSourceRep* ORX3DLightSourceRep::CreateRep(const ORX3DLightSourceRep& model) {
  return new ORXHostRepOf<ORX3DLightSourceRep>(model._direction, model._colour);
}
