// Two draggable points on a camera in the 3D view, at its eye (origin) and at its target. Dragging
// one moves that point of the camera; every drag is one undo transaction, framed by a start and an
// end request, and announced with the camera manipulation events. The points follow the camera
// whenever it is announced as moved, and follow the compass while the camera is moved with it.
#pragma once

#include "ORX3DCamPointHandle.h"
#include "ORXCamModule.h"
#include "ORXCamSubscription.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXFrame/ORXCommand.h"
#include "ORXManipulation/ORXI3DCustomHandle.h"

class ORXCallbackManager;
class ORXISO;

class ORXCamHandle : public ORXImplements<ORXCamHandle, ORXCommand, ORXI3DCustomHandle> {
public:
  static constexpr ORXClassInfo Info{"ORXCamHandle", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXCommand;

  // pCamera: any interface of the camera.
  explicit ORXCamHandle(ORXBaseUnknown* pCamera);

  // The compass moves the camera: the points go with its transformation instead of following
  // the camera's moves.
  HRESULT BeginMove(const ORXMathTransformation& transformation) override;
  HRESULT Move(const ORXMathTransformation& transformation) override;
  HRESULT EndMove() override;

protected:
  ~ORXCamHandle() override;

private:
  // Handle index k: 0 the origin point, 1 the target point.
  ORX3DCamPointHandle* Handle(int k) const { return k == 0 ? _pOriginHandle : _pTargetHandle; }
  int CameraMode() const;
  // Registers (or removes) the manipulator callbacks on a point.
  void Listen(ORX3DCamPointHandle* pHandle, int k, bool listen);
  // Subscribes to the camera moves on the layout's manager, when there is one.
  void FollowCameraMoves();
  // What the destructor undoes: the points stop calling this command and leave the editor's set,
  // and the subscription ends.
  void Withdraw();

  void UpdateHandles();
  void OnPreactivate(ORXCommand* pSender, ORXNotification* pNotification, int k);
  void OnIgnoredNotification(ORXCommand* pSender, ORXNotification* pNotification, int k);
  void OnBeginManipulate(ORXCommand* pSender, ORXNotification* pNotification, int k);
  void OnManipulate(ORXCommand* pSender, ORXNotification* pNotification, int k);
  void OnEndManipulate(ORXCommand* pSender, ORXNotification* pNotification, int k);
  void OnCameraMoved(void* pData);
  void BeginTransaction();
  void EndTransaction();

  ORXSp<ORXI3DCamera> _spCamera;
  ORXSp<ORXISO> _spHandleSet;
  ORX3DCamPointHandle* _pOriginHandle = nullptr;
  ORX3DCamPointHandle* _pTargetHandle = nullptr;
  // Whether each point got all its callbacks: a camera in mode 1 at construction has no target
  // drag, its mode may change before destruction, and a host abort may end the construction
  // before (the points then go with this command, their registrations with them).
  bool _originListened = false;
  bool _targetListened = false;
  ORXMathAxis _startPositions[2];
  ORXMathTransformation _dragTransformations[2];
  ORXSp<ORXCallbackManager> _spCallbackManager;
  ORXCamSubscription _cameraMoved;
  int _transactionId = 0;
  int _transactionSet = 0;
  int _undoRequestIndex = -1;
};
