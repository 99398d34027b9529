// Handles of an object that the host's custom-handle manager moves along while the object is
// moved with the 3D compass.
#pragma once

#include "ORXMath/ORXMath.h"
#include "ORXObjectModeler/ORXBaseUnknown.h"

class ORX_HOST_API ORXI3DCustomHandle : public ORXInterface<"ORXI3DCustomHandle"> {
public:
  // The move starts with, then goes on to, the whole transformation since its start.
  virtual HRESULT BeginMove(const ORXMathTransformation& transformation) = 0;
  virtual HRESULT Move(const ORXMathTransformation& transformation) = 0;
  virtual HRESULT EndMove() = 0;
};
