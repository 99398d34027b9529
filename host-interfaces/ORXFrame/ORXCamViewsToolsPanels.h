// The host's camera views panel.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

class ORXICamera;
class ORXViewer;

class ORX_HOST_API ORXCamViewsToolsPanels {
public:
  // Shows the camera in the viewer as the panel's apply button does.
  static void ApplyCameraToViewer(ORXICamera* pCamera, ORXViewer* pViewer);
};
