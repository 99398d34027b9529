// Rendering services on the product structure.
#pragma once

#include "ORXProduct/ORXIPrdObject.h"

class ORX_HOST_API ORXRbaPLMServices {
public:
  // The product the user works in (UI-active), or null.
  static ORXSp<ORXIPrdOccurrence> GetUIActiveProduct();
};
