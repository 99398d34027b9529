// A camera that follows the current viewer's main viewpoint after each of its animations.
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"

class ORX_HOST_API ORXICamViewpointServices : public ORXInterface<"ORXICamViewpointServices"> {
public:
  virtual HRESULT StartTracking() = 0;
  virtual void StopTracking() = 0;
  virtual bool IsTracking() = 0;
};
