// The application the frame runs, by the host's application number.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

class ORX_HOST_API ORXApplicationUtils {
public:
  static bool IsCurrentApp(int application);
};
