// A draggable point of a camera (its eye or its target): three sub-handles, one per way of dragging
// it (in a plane, by rotation about a point, along an axis), each showing a small symbol of fixed
// size on screen. The owner places the point; the plane, direction and rotation point it gives go
// to the sub-handle that uses each.
#pragma once

#include "ORXCamModule.h"
#include "ORXManipulation/ORX3DVisuHandle.h"

class ORX3DCamPointHandle : public ORXImplements<ORX3DCamPointHandle, ORX3DVisuHandle> {
public:
  static constexpr ORXClassInfo Info{"ORX3DCamPointHandle", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORX3DVisuHandle;

  // The drawing attributes of the three symbols: colour 255, 0, 217 given explicitly, thickness 2,
  // the line thickness field raised by 2 from its initial 4.
  static ORXGraphicAttributeSet SymbolAttributes();

  ORX3DCamPointHandle(ORXCommand* pFather, const char* name);

  void SetRotationPoint(const ORXMathPoint& point) override;
  void SetTranslationDirection(const ORXMathDirection& direction) override;
  void SetTranslationPlane(const ORXMathPlane& plane) override;

  // What the sub-handles use; the defaults when one is missing.
  virtual ORXMathPoint GetSubRotationPoint();
  virtual ORXMathDirection GetSubTranslationDirection();
  virtual ORXMathPlane GetSubTranslationPlane();

protected:
  // The sub-handles and their reps belong to the host's command and rep trees.
  ~ORX3DCamPointHandle() override;

private:
  ORX3DCustomRep* _pStemSymbolRep = nullptr;
  ORX3DVisuHandle* _pAxisTranslationHandle = nullptr;
  ORX3DCustomRep* _pPointSymbolRep = nullptr;
  ORX3DVisuHandle* _pPlaneTranslationHandle = nullptr;
  ORX3DCustomRep* _pKnobSymbolRep = nullptr;
  ORX3DVisuHandle* _pPointRotationHandle = nullptr;
};
