// Looking through a camera in a 3D viewer: its placement and projection, clipping, aperture,
// focus and rendering settings copied into the viewer; whether the viewer already shows it; the
// viewer brought to it with as little as needed; and the viewer written back into the camera.
#pragma once

#include "ORXCamModule.h"
#include "ORXCameraModel/ORXICamViewerServices.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXObjectModeler/ORXComponent.h"

class ORXViewer;

class ORXCamViewerServices
    : public ORXImplements<ORXCamViewerServices, ORXComponent, ORXICamViewerServices> {
public:
  static constexpr ORXClassInfo Info{"ORXCamViewerServices", 4, "ORXCameraFeat", ORXCamFramework};
  using MetaBase = ORXICamViewerServices;

  // Reports a camera without its camera interface; such an object is not handed out.
  explicit ORXCamViewerServices(ORXBaseUnknown* pObject);
  bool IsConstructed() const { return _spCamera != nullptr; }

  unsigned char GetSynchronizationStatus(ORXViewer* pViewer) override;
  HRESULT SynchronizeViewer(ORXViewer* pViewer) override;
  HRESULT ApplyFocusToViewer(ORXViewer* pViewer) override;
  HRESULT UpdateCameraFromViewer(ORXViewer* pViewer) override;
  long ApplyCameraToViewer(ORXViewer* pViewer) override;
  HRESULT ApplyRenderingSettingsToViewer(ORXViewer* pViewer) override;

protected:
  ~ORXCamViewerServices() override;

private:
  // False, reported, when the camera interface is missing.
  bool CheckCamera();
  bool IsPlacementSynchronized(ORXViewer* pViewer);
  bool AreRenderingSettingsSynchronized(ORXViewer* pViewer);
  // The point seen at that pixel, or the origin when nothing is there.
  ORXMathPointf PickPoint(ORXViewer* pViewer, float x, float y);

  ORXSp<ORXICamFeatCamera> _spCamera;
};
