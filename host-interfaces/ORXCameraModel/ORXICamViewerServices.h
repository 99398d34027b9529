// Looking through a camera in a 3D viewer: copying the camera into the viewer, telling whether
// the viewer shows it, and writing the viewer back into the camera.
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"

class ORXViewer;

class ORX_HOST_API ORXICamViewerServices : public ORXInterface<"ORXICamViewerServices"> {
public:
  // Bits of GetSynchronizationStatus.
  static constexpr unsigned char PLACEMENT_SYNCHRONIZED = 1;
  static constexpr unsigned char SETTINGS_SYNCHRONIZED = 2;

  virtual unsigned char GetSynchronizationStatus(ORXViewer* pViewer) = 0;
  // Brings the viewer to the camera, applying only what differs.
  virtual HRESULT SynchronizeViewer(ORXViewer* pViewer) = 0;
  virtual HRESULT ApplyFocusToViewer(ORXViewer* pViewer) = 0;
  virtual HRESULT UpdateCameraFromViewer(ORXViewer* pViewer) = 0;
  // Placement and projection; the host's status.
  virtual long ApplyCameraToViewer(ORXViewer* pViewer) = 0;
  // Clipping, aperture and the rendering environment's settings.
  virtual HRESULT ApplyRenderingSettingsToViewer(ORXViewer* pViewer) = 0;
};
