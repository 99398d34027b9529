// Rendering UI services of the host.
#pragma once

#include "ORXVisualization/ORXViewer.h"

class ORX_HOST_API ORXRbaUIServices {
public:
  // The current 3D viewer (the current window's), or null.
  static ORXViewer* GetCurrentViewer();
};
