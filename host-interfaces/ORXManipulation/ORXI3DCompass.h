// The 3D compass: moving a selected object with it, and settling it on an object it is dropped on.
#pragma once

#include "ORXManipulation/ORXI3DCustomHandle.h"
#include "ORXMath/ORXMath.h"

// The configuration of a compass move, given to the object to move.
class ORX_HOST_API ORXI3DMoveConfiguration : public ORXInterface<"ORXI3DMoveConfiguration"> {
public:
  // Where the compass stands during the move.
  virtual void SetCompassAxis(const ORXMathAxis& axis) = 0;
};

// Keeps the custom handles of the objects moved, and moves them along.
class ORX_HOST_API ORXI3DCustomHandleManager : public ORXInterface<"ORXI3DCustomHandleManager"> {
public:
  // Keeps a reference on the handles until the move configuration ends.
  virtual void AddCustomHandle(ORXI3DCustomHandle* pHandle) = 0;
};

// An object the compass moves. Every ApplyMove transformation is the whole movement since
// StartMove.
class ORX_HOST_API ORXISelectMove3D : public ORXInterface<"ORXISelectMove3D"> {
public:
  virtual HRESULT PrepareMove(ORXBaseUnknown* pConfiguration) = 0;
  virtual HRESULT ReleaseMove() = 0;
  // The transformation may be null.
  virtual HRESULT StartMove(const ORXMathTransformation* pTransformation) = 0;
  virtual HRESULT ApplyMove(const ORXMathTransformation& transformation) = 0;
  virtual HRESULT FinishMove() = 0;
};

// An object the compass can settle on.
class ORX_HOST_API ORXI3DCompassSnap : public ORXInterface<"ORXI3DCompassSnap"> {
public:
  // pObject: what lies under the dropped compass; pCompass: its axis system, to adjust. 0 when the
  // object placed the compass, 1 when it leaves it to the host. pReserved is not used.
  virtual int SnapCompass(ORXBaseUnknown* pObject, ORXMathAxis* pCompass, void* pReserved) = 0;
};
