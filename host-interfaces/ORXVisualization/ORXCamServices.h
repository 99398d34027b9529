// The host's conversions between cameras and viewpoints.
#pragma once

#include "ORXCameraModel/ORXICamera.h"
#include "ORXVisualization/ORXViewer.h"

// Sets the viewer's main 3D viewpoint from the camera's placement, projection, view angle and
// zoom; S_OK, or E_FAIL without viewer or camera placement.
ORX_HOST_API long ORXApplyCameraToViewer(ORXViewer* pViewer, ORXICamera* pCamera);
// Puts the camera's view into the viewpoint (the two integers are the host's options).
ORX_HOST_API void ApplyCameraToViewpoint(ORXViewpoint* pViewpoint, ORXICamera* pCamera, int option,
                                         int flag);
// A new camera that shows what the viewpoint shows (the caller's reference).
ORX_HOST_API ORXSp<ORXICamera> CreateCameraFromViewpoint(ORX3DViewpoint& viewpoint);

class ORX_HOST_API ORXCamServices {
public:
  // Writes the viewpoint's placement and projection into the camera.
  static void UpdateCameraFromViewpoint(ORXI3DCamera* pCamera, ORXViewpoint* pViewpoint);
  // Whether the session's current camera is a VMT camera.
  static bool IsCurrentCameraVMT();
};
