// The host's camera services for viewpoints, tree icons and the UI-active context.
#pragma once

#include "ORXFrame/ORXFrame.h"
#include "ORXVisualization/ORXViewpoint.h"

class ORX_HOST_API ORXRbaCameraServices {
public:
  // The pixel of a view of that size at the given fractions of its width and height.
  static void Convert2DFocusPointRatioToScreenCoordinates(double ratioX, double ratioY,
                                                          double width, double height, double& x,
                                                          double& y);
  // The focus distance that puts the point in focus: its depth along the viewpoint's sight.
  static float GetFocusDistance(ORX3DViewpoint& viewpoint, const ORXMathPointf& point);
  static void SetFocusDistance(ORX3DViewpoint& viewpoint, float distance);
  // The base name (no size suffix) of the tree icon of a camera in that state.
  static ORXString GetCameraIconBaseName(bool active, bool modificationForbidden,
                                         bool placementFixed);
  // Whether the camera at the end of the path lies in the UI-active product's context.
  static bool IsCameraInUIActiveContext(ORXPathElement* pPath);
};
