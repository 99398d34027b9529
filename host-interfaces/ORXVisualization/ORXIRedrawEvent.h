// An object that can be asked to be redrawn in every viewer that shows it.
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"

class ORX_HOST_API ORXIRedrawEvent : public ORXInterface<"ORXIRedrawEvent"> {
public:
  virtual void Redraw() = 0;
};
