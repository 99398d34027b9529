// Absolute placement of an object.
#pragma once

#include "ORXMath/ORXMath.h"
#include "ORXObjectModeler/ORXBaseUnknown.h"

// Reads and writes an object's placement as one whole transformation, with an optional reference
// object.
class ORX_HOST_API ORXIMovable : public ORXInterface<"ORXIMovable"> {
public:
  // Default arguments follow the static type, not the override called.
  virtual void GetAbsPosition(ORXMathTransformation& position, ORXBaseUnknown* pReference = nullptr,
                              int flag = 1) = 0;
  virtual void SetAbsPosition(const ORXMathTransformation& position,
                              ORXBaseUnknown* pReference = nullptr) = 0;
};
