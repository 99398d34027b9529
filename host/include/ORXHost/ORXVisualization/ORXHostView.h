// What a camera's view sets in a 3D viewpoint, kept so that it can be put back.
#pragma once

#include "ORXCameraModel/ORXICamera.h"
#include "ORXVisualization/ORXViewpoint.h"

struct ORX_HOST_API ORXHostView {
  ORXMathPointf origin;
  ORXMathDirectionf sight;
  ORXMathDirectionf up;
  float focus = 0;
  int projection = 0;
  float angle = 0;
  float zoom = 1;

  static ORXHostView Of(const ORX3DViewpoint& viewpoint);
  void PutInto(ORX3DViewpoint& viewpoint) const;
};

// Sets the viewpoint to the camera's view: eye, sight and up, the target at the focus, the
// projection, and for a camera feature its view angle and zoom. What ORXApplyCameraToViewer does,
// without the record of a service call.
ORX_HOST_API void ORXHostShowCamera(ORX3DViewpoint& viewpoint, ORXICamera* pCamera);
