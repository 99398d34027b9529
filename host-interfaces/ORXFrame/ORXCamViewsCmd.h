// The host's camera views dialogs, which a camera's property pages close before they open.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

class ORX_HOST_API ORXCamViewsCmd {
public:
  static void DestroyCamViewsDlg();
};

class ORX_HOST_API ORXCamViewsUnificationCmd {
public:
  static void DestroyCamUnificationViewsDlg();
};
