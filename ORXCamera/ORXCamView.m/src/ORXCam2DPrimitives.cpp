/*
 * Fills two parallel arrays in step, where entry i of one belongs to entry i of the other and only
 * the first _count entries count.
 */
#include "ORXCam2DPrimitives.h"

ORXCam2DPrimitives::~ORXCam2DPrimitives() {
  for (int i = 0; i < _count; ++i)
    delete _primitives[static_cast<std::size_t>(i)];
}

void ORXCam2DPrimitives::Add(ORX2DGP* pPrimitive, const ORXGraphicAttributeSet& attributes) {
  if (!pPrimitive) return;
  if (_count == CAPACITY) {
    delete pPrimitive;
    return;
  }
  _primitives[static_cast<std::size_t>(_count)] = pPrimitive;
  _attributes[static_cast<std::size_t>(_count)] = attributes;
  ++_count;
}

ORX2DCustomRep* ORXCam2DPrimitives::MakeRep() {
  ORX2DCustomRep* pRep = ORX2DCustomRep::CreateRep(_count, _primitives.data(), _attributes.data());
  // The rep has the primitives now; a zero count keeps the destructor from deleting them.
  _count = 0;
  pRep->SetControllerId(nullptr);
  return pRep;
}
