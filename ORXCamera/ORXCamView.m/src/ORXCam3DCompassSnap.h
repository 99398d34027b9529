// Where the 3D compass settles when dropped on a camera: on its sight line, at the origin, the
// midpoint or the target, whichever part of the line the drop point is nearest to, turned along
// the camera's sight and up.
#pragma once

#include "ORXCamModule.h"
#include "ORXManipulation/ORXI3DCompass.h"
#include "ORXObjectModeler/ORXComponent.h"

class ORXCam3DCompassSnap
    : public ORXImplements<ORXCam3DCompassSnap, ORXComponent, ORXI3DCompassSnap> {
public:
  static constexpr ORXClassInfo Info{"ORXCam3DCompassSnap", 4, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXI3DCompassSnap;

  // Offered for a camera that is not looked through and not read-only.
  static int CanExtend(ORXBaseUnknown* pObject);

  explicit ORXCam3DCompassSnap(ORXBaseUnknown* pObject);

  // 0 when it placed the compass on this camera; 1 leaves the compass to the host (another
  // object, no compass).
  int SnapCompass(ORXBaseUnknown* pObject, ORXMathAxis* pCompass, void* pReserved) override;

protected:
  ~ORXCam3DCompassSnap() override;
};
