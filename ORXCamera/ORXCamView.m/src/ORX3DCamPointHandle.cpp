/*
 * Builds a draggable point from three sub-handles, each showing one primitive: a marker at the
 * local origin, a second marker 10 units along z, and the line joining them. The constructor makes
 * each symbol and its group first, then hands the group to the sub-handle that shows it.
 * Afterwards each setter and getter works on the one sub-handle that uses the value, and a
 * sub-handle that could not be made is passed over.
 */
#include "ORX3DCamPointHandle.h"

#include "ORXCamOwnedRep.h"

#include <algorithm>

namespace {

// The symbol's primitive in a custom rep of its own (no controller: picks answer for the
// sub-handle), inside a new fixed-size group.
ORX3DFixedSizeNodeGroupRep* SymbolGroup(ORX3DGP* pPrimitive, ORX3DCustomRep*& rpSymbol) {
  ORXCamOwnedRep<ORX3DCustomRep> spSymbol(
      ORX3DCustomRep::CreateRep(pPrimitive, ORX3DCamPointHandle::SymbolAttributes()));
  spSymbol->SetControllerId(nullptr);
  ORX3DFixedSizeNodeGroupRep* pGroup = ORX3DFixedSizeNodeGroupRep::CreateRep();
  // Read before release gives the rep up to the group; the caller's pointer observes the rep and
  // does not own it.
  rpSymbol = spSymbol.get();
  pGroup->AddChild(spSymbol.release());
  return pGroup;
}

// A sub-handle of the point showing that group; the group goes if the handle cannot be made.
ORX3DVisuHandle* SubHandle(ORXCommand* pFather, const char* name, int style,
                           ORX3DFixedSizeNodeGroupRep* pGroup) {
  auto* pHandle =
      new (std::nothrow) ORX3DVisuHandle(pFather, name, 2, style, pGroup, 0, nullptr, nullptr);
  // The nothrow new gives null when memory runs out. No handle has taken the group then, so it is
  // destroyed here.
  if (!pHandle) {
    pGroup->Destroy();
    return nullptr;
  }
  pHandle->SetPosition(ORXMathAxis{});
  return pHandle;
}

} // namespace

// Packs two words. The first goes from 0xfd040400 to 0xff040400 with the colour, 0xff042400 with
// the thickness and 0xff042600 with the raised field; the second is 0x00d900ff, with red in the
// lowest byte.
ORXGraphicAttributeSet ORX3DCamPointHandle::SymbolAttributes() {
  std::uint32_t first = 0xfd040400u;
  first = (first & 0x00ffffffu) | (255u << 24); // colour of the second word
  first = (first & ~0xf000u) | (2u << 12);      // thickness
  // The field is four bits wide, so the sum is capped at 15 to keep it out of the thickness bits
  // above it: here 4 + 2 gives 6.
  const std::uint32_t raised = std::min(((first >> 8) & 0xfu) + 2u, 15u);
  first = (first & ~0xf00u) | (raised << 8);
  const std::uint32_t red = 255, green = 0, blue = 217, alpha = 0;
  return {{first, red | (green << 8) | (blue << 16) | (alpha << 24)}};
}

ORX3DCamPointHandle::ORX3DCamPointHandle(ORXCommand* pFather, const char* name)
    : ORXImplements(pFather, name, 1, 1, 0, nullptr, 0, nullptr) {
  const float point[3] = {0, 0, 0};
  ORX3DFixedSizeNodeGroupRep* pGroup =
      SymbolGroup(new (std::nothrow) ORX3DMarkerGP(point, 1, 6, 1), _pPointSymbolRep);
  _pPlaneTranslationHandle =
      SubHandle(this, "planeTranslationHandle", ORX3DVisuHandle::PLANE_TRANSLATION, pGroup);
  if (_pPlaneTranslationHandle)
    _pPlaneTranslationHandle->SetTranslationPlane(ORXMathPlane(ORXMathO, ORXMathI));

  const float knob[3] = {0, 0, 10};
  pGroup = SymbolGroup(new (std::nothrow) ORX3DMarkerGP(knob, 1, 5, 1), _pKnobSymbolRep);
  _pPointRotationHandle =
      SubHandle(this, "pointRotationHandle", ORX3DVisuHandle::POINT_ROTATION, pGroup);
  // The knob stands at z = 10, so it starts 110 units from this centre.
  if (_pPointRotationHandle) _pPointRotationHandle->SetRotationPoint({0, 0, -100});

  const float stem[6] = {0, 0, 0, 0, 0, 10};
  pGroup = SymbolGroup(new (std::nothrow) ORX3DLineGP(stem, 2, 1, 0), _pStemSymbolRep);
  _pAxisTranslationHandle =
      SubHandle(this, "axisTranslationHandle", ORX3DVisuHandle::AXIS_TRANSLATION, pGroup);
  if (_pAxisTranslationHandle) _pAxisTranslationHandle->SetTranslationDirection(ORXMathK);
}

ORX3DCamPointHandle::~ORX3DCamPointHandle() = default;

void ORX3DCamPointHandle::SetRotationPoint(const ORXMathPoint& point) {
  if (_pPointRotationHandle) _pPointRotationHandle->SetRotationPoint(point);
}

void ORX3DCamPointHandle::SetTranslationDirection(const ORXMathDirection& direction) {
  if (_pAxisTranslationHandle) _pAxisTranslationHandle->SetTranslationDirection(direction);
}

void ORX3DCamPointHandle::SetTranslationPlane(const ORXMathPlane& plane) {
  if (_pPlaneTranslationHandle) _pPlaneTranslationHandle->SetTranslationPlane(plane);
}

ORXMathPoint ORX3DCamPointHandle::GetSubRotationPoint() {
  return _pPointRotationHandle ? _pPointRotationHandle->GetRotationPoint() : ORXMathO;
}

// Without the sub-handle this gives ORXMathI, not the ORXMathK that the constructor sets.
ORXMathDirection ORX3DCamPointHandle::GetSubTranslationDirection() {
  return _pAxisTranslationHandle ? _pAxisTranslationHandle->GetTranslationDirection() : ORXMathI;
}

ORXMathPlane ORX3DCamPointHandle::GetSubTranslationPlane() {
  return _pPlaneTranslationHandle ? _pPlaneTranslationHandle->GetTranslationPlane()
                                  : ORXMathPlane();
}
