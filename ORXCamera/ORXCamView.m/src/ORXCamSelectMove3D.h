// Moving a camera with the 3D compass: the compass stands on the camera's placement, every move
// applies the compass's whole transformation to the placement the move started from, and the
// camera's origin and target points are handed to the host to move along.
#pragma once

#include "ORXCamModule.h"
#include "ORXManipulation/ORXI3DCompass.h"
#include "ORXObjectModeler/ORXComponent.h"

class ORXCamHandle;

class ORXCamSelectMove3D
    : public ORXImplements<ORXCamSelectMove3D, ORXComponent, ORXISelectMove3D> {
public:
  static constexpr ORXClassInfo Info{"ORXCamSelectMove3D", 2, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXISelectMove3D;

  // Offered for a camera that is drawn (update flag not 0), not looked through, and not read-only.
  static int CanExtend(ORXBaseUnknown* pObject);

  explicit ORXCamSelectMove3D(ORXBaseUnknown* pObject);

  HRESULT PrepareMove(ORXBaseUnknown* pConfiguration) override;
  HRESULT ReleaseMove() override;
  // A camera in mode 1 is never moved.
  HRESULT StartMove(const ORXMathTransformation* pTransformation) override;
  HRESULT ApplyMove(const ORXMathTransformation& transformation) override;
  HRESULT FinishMove() override;

protected:
  ~ORXCamSelectMove3D() override;

private:
  ORXMathTransformation _startPlacement;
  ORXCamHandle* _pCameraHandle = nullptr;
};
