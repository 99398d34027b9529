/*
 * Puts two point handles on a camera and turns their drags into writes of the camera's origin and
 * target. The constructor places the points, registers the manipulator callbacks and adds the
 * points to the current editor's set; Withdraw takes these steps back. A drag runs through
 * OnBeginManipulate, OnManipulate and OnEndManipulate, which share the start positions, the
 * accumulated transformations and the transaction members. UpdateHandles derives both points from
 * the camera again, after a drag step as after a camera-moved event. Between BeginMove and EndMove
 * that subscription is dropped and Move places the points itself.
 */
#include "ORXCamHandle.h"

#include "ORXCamCurrent.h"
#include "ORXCamOnAbort.h"
#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXCameraModel/ORXIMovable.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXServices/ORXMsgCatalog.h"
#include "ORXUndo/ORXUndo.h"

#include <cstdint>

namespace {

// The index travels in the pointer value itself, so there is nothing to allocate or free: 1
// becomes a pointer of value 1, and HandleIndex turns it back into 1.
void* ClientData(int k) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(k)); }
int HandleIndex(void* pClientData) {
  return static_cast<int>(reinterpret_cast<std::intptr_t>(pClientData));
}

// The transaction a drag's request takes when another transaction set took over during the drag.
constexpr int kTakenOverTransaction = 1;

// Used by the start request and the end request of a drag alike, so that both name the same
// manipulation.
ORXUnicodeString ManipulationTitle() {
  return ORXMsgCatalog::BuildMessage("ORXRscDefaultCmdHeader", "CameraManipulation.UndoTitle", "");
}

// A fresh context for each request.
ORXUndoRequest* NewUndoRequest(const ORXUnicodeString& title) {
  ORXSp<ORXUndoRedoContext> spContext = ORXMake<ORXUndoRedoContext>();
  return ORXUndoRequest::Create(title, spContext.get());
}

} // namespace

ORXCamHandle::ORXCamHandle(ORXBaseUnknown* pCamera) : ORXImplements(nullptr, nullptr) {
  // A host abort before the end leaves no point in the editor's set calling a command that never
  // was, and no subscription: what the destructor undoes is undone.
  ORXCamOnAbort withdraw([this] { Withdraw(); });

  if (pCamera) _spCamera = ORXQuery<ORXI3DCamera>(pCamera);
  // A point that cannot be allocated stays null; the steps below skip it, and the command goes on
  // with the other one.
  _pOriginHandle = new (std::nothrow) ORX3DCamPointHandle(this, "originHandle");
  _pTargetHandle = new (std::nothrow) ORX3DCamPointHandle(this, "targetHandle");
  // The points get their places before they join the editor's set. For a camera being looked
  // through this call returns early and sets no position.
  UpdateHandles();

  if (_pOriginHandle) {
    Listen(_pOriginHandle, 0, true);
    _originListened = true;
  }
  // In mode 1 the target point is made and placed but gets no callbacks, so dragging it reaches no
  // method here.
  if (_pTargetHandle && CameraMode() != 1) {
    Listen(_pTargetHandle, 1, true);
    _targetListened = true;
  }

  // The set is kept, not asked for again later: by the time of Withdraw another editor may be the
  // current one, and the points must leave the set they joined.
  if (ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor()) {
    _spHandleSet = ORXSp<ORXISO>(pEditor->GetISO());
    if (_spHandleSet)
      for (int k = 0; k < 2; ++k)
        if (Handle(k)) _spHandleSet->AddObject(static_cast<ORXCommand*>(Handle(k)));
  }

  _spCallbackManager = ORXSp<ORXCallbackManager>(ORXCamCurrent::LayoutCallbackManager());
  FollowCameraMoves();
  withdraw.GotThrough();
}

ORXCamHandle::~ORXCamHandle() { Withdraw(); }

// The callbacks go first, while the points still exist. A second call finds the flags false and
// the set empty, and so has nothing left to undo.
void ORXCamHandle::Withdraw() {
  if (_pOriginHandle && _originListened) Listen(_pOriginHandle, 0, false);
  if (_pTargetHandle && _targetListened) Listen(_pTargetHandle, 1, false);
  _originListened = _targetListened = false;

  // Without a set the points stay children of this command and go with it.
  if (_spHandleSet) {
    for (ORX3DCamPointHandle** ppHandle : {&_pOriginHandle, &_pTargetHandle}) {
      if (!*ppHandle) continue;
      // Once out of the set the point loses its father, so that it no longer ends together with
      // this command; the delayed request ends it instead.
      _spHandleSet->RemoveObject(static_cast<ORXCommand*>(*ppHandle), 0);
      (*ppHandle)->SetFather(nullptr);
      (*ppHandle)->RequestDelayedDestruction();
      *ppHandle = nullptr;
    }
    _spHandleSet.reset();
  }
  _cameraMoved.Reset();
  _spCallbackManager.reset();
}

// Gives 0 as well when there is no camera or it does not answer ORXICamFeatCamera, so callers
// treat that case like a camera outside mode 1.
int ORXCamHandle::CameraMode() const {
  ORXSp<ORXICamFeatCamera> spCamera = _spCamera.Query<ORXICamFeatCamera>();
  return spCamera ? spCamera->GetCameraMode() : 0;
}

// One table serves both directions, because a callback is removed by the same notification and
// client data it was added with. For the target point (k = 1) the begin, manipulate and end
// callbacks carry 1 and the others carry 0. A row added or changed here thus stays matched on
// removal.
void ORXCamHandle::Listen(ORX3DCamPointHandle* pHandle, int k, bool listen) {
  using Callback = void (ORXCamHandle::*)(ORXCommand*, ORXNotification*, int);
  struct Registration {
    ORXNotification* (*notification)();
    Callback callback;
    bool dragged; // carries the handle index; the others carry 0
  };
  static const Registration registrations[] = {
      {&ORXManipulator::GetORXPreactivate, &ORXCamHandle::OnPreactivate, false},
      {&ORXManipulator::GetORXMove, &ORXCamHandle::OnIgnoredNotification, false},
      {&ORXManipulator::GetORXBeginManipulate, &ORXCamHandle::OnBeginManipulate, true},
      {&ORXManipulator::GetORXManipulate, &ORXCamHandle::OnManipulate, true},
      {&ORXManipulator::GetORXEndManipulate, &ORXCamHandle::OnEndManipulate, true},
      {&ORXManipulator::GetORXActivate, &ORXCamHandle::OnIgnoredNotification, false},
      {&ORXManipulator::GetORXContext, &ORXCamHandle::OnIgnoredNotification, false},
      {&ORXManipulator::GetORXEndContext, &ORXCamHandle::OnIgnoredNotification, false},
  };
  for (const Registration& r : registrations) {
    void* pClientData = ClientData(r.dragged ? k : 0);
    if (!listen) {
      RemoveAnalyseNotificationCB(pHandle, r.notification(), pClientData);
      continue;
    }
    AddAnalyseNotificationCB(
        pHandle, r.notification(),
        [this, callback = r.callback](ORXCommand* pSender, ORXNotification* pNotification,
                                      void* pData) {
          (this->*callback)(pSender, pNotification, HandleIndex(pData));
        },
        pClientData);
  }
}

void ORXCamHandle::FollowCameraMoves() {
  _cameraMoved.Subscribe(
      _spCallbackManager.get(), ORXCamEvents::CAMERA_MOVED,
      [this](void* pData) { OnCameraMoved(pData); }, static_cast<ORXCommand*>(this));
}

// The start positions are read before the first Move, which multiplies them. Dropping the
// subscription then keeps UpdateHandles from placing the points a second time while the compass
// moves them.
HRESULT ORXCamHandle::BeginMove(const ORXMathTransformation& transformation) {
  for (int k = 0; k < 2; ++k)
    if (Handle(k)) Handle(k)->GetPosition(_startPositions[k]);
  Move(transformation);
  _cameraMoved.Reset();
  return S_OK;
}

// The transformation counts from the start of the move, not from the last step: a point starting
// at x = 10 goes to 15 for a shift of 5 and then to 18 for a shift of 8, not to 23.
HRESULT ORXCamHandle::Move(const ORXMathTransformation& transformation) {
  for (int k = 0; k < 2; ++k)
    if (Handle(k)) Handle(k)->SetPosition(transformation * _startPositions[k]);
  return S_OK;
}

HRESULT ORXCamHandle::EndMove() {
  // A subscription still held ends first.
  FollowCameraMoves();
  return S_OK;
}

void ORXCamHandle::UpdateHandles() {
  if (!_spCamera) return;
  int mode = 0;
  if (ORXSp<ORXICamFeatCamera> spCamera = _spCamera.Query<ORXICamFeatCamera>()) {
    mode = spCamera->GetCameraMode();
    // Looked through, the camera is not seen: its points keep their place.
    if (ORXCamCurrent::IsLookedThrough(spCamera.get())) return;
  }
  ORXMathTransformation placement;
  _spCamera.Query<ORXIMovable>()->GetAbsPosition(placement, nullptr);
  const ORXMathDirection u = placement.columns[1].Normalized();
  // The points' local Z: along the third column in mode 1, against it otherwise.
  const ORXMathDirection z =
      (mode == 1 ? placement.columns[2] : -placement.columns[2]).Normalized();
  const ORXMathPoint origin = _spCamera->GetOrigin();
  const ORXMathPoint target = _spCamera->GetTarget();
  // Points from the target to the origin: origin (0, 0, 10) and target (0, 0, 0) give (0, 0, 1).
  // Outside mode 1 the origin point takes this direction and the target point its opposite, so
  // each points away from the other; mode 1 reverses both.
  const ORXMathDirection d = (origin - target).Normalized();

  // The origin point's axes are the target point's turned half round about the second one: the
  // first and third are reversed together, which keeps the handedness.
  if (_pOriginHandle)
    _pOriginHandle->SetPosition({origin, (-u).Normalized(), z.Cross(u), (-z).Normalized()});
  if (_pTargetHandle) _pTargetHandle->SetPosition({target, u, z.Cross(u), z});
  if (_pOriginHandle) _pOriginHandle->SetTranslationDirection(mode == 1 ? (-d).Normalized() : d);
  if (_pTargetHandle) _pTargetHandle->SetTranslationDirection(mode == 1 ? d : (-d).Normalized());
  if (_pOriginHandle) _pOriginHandle->SetRotationPoint(target);
  if (_pTargetHandle) _pTargetHandle->SetRotationPoint(origin);
}

// Both points are given the plane parallel to the screen through them, whichever is under the
// pointer.
void ORXCamHandle::OnPreactivate(ORXCommand*, ORXNotification*, int) {
  // Without a viewer there is no screen plane to take, and the points keep the translation planes
  // they have.
  ORXViewer* pViewer = ORXCamCurrent::WindowViewer();
  if (!pViewer) return;
  const ORXMathDirection normal =
      ORXMathDirection(pViewer->GetMain3DViewpoint().GetSightDirection()).Normalized();
  for (int k = 0; k < 2; ++k) {
    if (!Handle(k)) continue;
    ORXMathAxis position;
    Handle(k)->GetPosition(position);
    Handle(k)->SetTranslationPlane(ORXMathPlane(position.origin, normal));
  }
}

void ORXCamHandle::OnIgnoredNotification(ORXCommand*, ORXNotification*, int) {}

// The accumulated transformation starts afresh, so that an earlier drag of the same point leaves
// no trace in this one. The transaction is opened before the event goes out.
void ORXCamHandle::OnBeginManipulate(ORXCommand*, ORXNotification*, int k) {
  BeginTransaction();
  _dragTransformations[k] = ORXMathTransformation();
  Handle(k)->GetPosition(_startPositions[k]);
  ORXCamCurrent::SendLayoutEvent(ORXCamEvents::CAMERA_MANIPULATOR_BEGIN);
}

// Every step starts again from the drag's start and the transformation accumulated so far, so the
// point follows the pointer exactly.
void ORXCamHandle::OnManipulate(ORXCommand* pSender, ORXNotification* pNotification, int k) {
  if (!pSender || !_spCamera) return;
  const int mode = CameraMode();
  if (k == 0 || mode != 1) {
    ORXSp<ORXNotification> spStep = ORXSp<ORXNotification>::Attach(
        pSender->SendCommandSpecificObject("ORXTransformationNotification", pNotification));
    // Notifications are platform classes that answer no interface: only a cast tells their kind.
    if (auto* pStep = dynamic_cast<ORXTransformationNotification*>(spStep.get()))
      _dragTransformations[k] = pStep->GetTransformation() * _dragTransformations[k];
  }
  // Each step was multiplied on the left, so it applies after the earlier ones: shifts of 2 and
  // then 3 from a start at 10 give 12 and then 15.
  const ORXMathPoint point = _dragTransformations[k] * _startPositions[k].origin;

  if (k == 0) {
    // Read before the origin is written: mode 1 gets this target back after the change of mode,
    // and the other modes measure the focus distance to it.
    const ORXMathPoint target = _spCamera->GetTarget();
    if (mode == 1) {
      // The origin of a camera placed by its placement moves alone only outside mode 1.
      ORXSp<ORXICamFeatCamera> spCamera = _spCamera.Query<ORXICamFeatCamera>();
      spCamera->SetCameraMode(0);
      spCamera->SetOrigin(point);
      spCamera->SetCameraMode(1);
      spCamera->SetTarget(target);
    } else {
      ORXSp<ORXIFeatCamera> spCamera = _spCamera.Query<ORXIFeatCamera>();
      // The focus distance goes along with the origin: with the target at (0, 0, 0), an eye
      // dragged to (0, 0, 5) writes 5.
      spCamera->SetOrigin(point);
      // An eye dragged onto the target keeps the last distance: a focus distance of 0 cannot be
      // divided by.
      const double distance = target.DistanceTo(point);
      if (distance > 0) spCamera->SetFocusDistance(distance);
    }
  } else if (mode != 1) {
    _spCamera.Query<ORXIFeatCamera>()->SetTarget(point);
  }

  // Dispatched after the writes, so that whoever reacts to the modification reads the new values.
  ORXSp<ORXModify> spModify = ORXMake<ORXModify>(_spCamera->GetImpl(0), ORXBaseUnknown::IID, 1);
  _spCamera.Query<ORXIModelEvents>()->Dispatch(spModify.get());

  // The points are taken from the camera again, so they show what it now holds and not merely
  // where the pointer went.
  UpdateHandles();
  if (_spHandleSet) _spHandleSet->UpdateObject(static_cast<ORXCommand*>(Handle(k)), 0);
}

void ORXCamHandle::OnEndManipulate(ORXCommand*, ORXNotification*, int) {
  EndTransaction();
  ORXCamCurrent::SendLayoutEvent(ORXCamEvents::CAMERA_MANIPULATOR_END);
}

// The event may concern another camera or an object that is no camera; both are passed over. The
// query comes first so that two camera interfaces are compared.
void ORXCamHandle::OnCameraMoved(void* pData) {
  ORXSp<ORXI3DCamera> spMoved = ORXQuery<ORXI3DCamera>(static_cast<ORXBaseUnknown*>(pData));
  if (spMoved && _spCamera && spMoved->IsEqual(_spCamera.get())) UpdateHandles();
}

// Notes what EndTransaction needs: the transaction, the set it was opened in, and the index of the
// start request, back to which the end request reaches.
void ORXCamHandle::BeginTransaction() {
  _transactionId = ORXAfrNewTransaction(GetName());
  _transactionSet = ORXAfrGetCurrentTransactionSet();
  ORXUnicodeString title =
      ORXMsgCatalog::BuildMessage("UndoRedo", "UndoRedo.StartCommandTxt", "Start");
  title.Append(" ").Append(ManipulationTitle().ConvertToStdString());
  if (ORXUndoRequest* pRequest = NewUndoRequest(title)) {
    pRequest->SetPurgeable(0);
    _undoRequestIndex = ORXAfrGetUndoRequestIndex(pRequest);
  }
}

void ORXCamHandle::EndTransaction() {
  ORXUndoRequest* pRequest = NewUndoRequest(ManipulationTitle());
  if (!pRequest) return;
  // The transaction noted at the start belongs to the set that was current then; if the set has
  // changed, that number no longer applies.
  if (ORXAfrGetCurrentTransactionSet() != _transactionSet) _transactionId = kTakenOverTransaction;
  if (_transactionId != 0 && ORXAfrIsEmptyTransaction(_transactionId) == 1)
    pRequest->AddTransaction(_transactionId);
  // -1 is the initial value and means that no start request was ever noted.
  if (_undoRequestIndex != -1) pRequest->AddUndoUntilNum(_undoRequestIndex);
  // After a state request the drag must not be undone on its own nor dropped.
  for (int i = ORXAfrGetUndoRequestCount() - 1; i >= 0; --i) {
    ORXUndoRequest* pEarlier = ORXAfrGetUndoRequest(i);
    if (pEarlier && pEarlier->IsAKindOf(ORXStateUndoRequest::Info.className)) {
      pRequest->SetExclusive(0);
      pRequest->SetPurgeable(0);
      // One state request among the earlier ones is enough, so the search, newest first, stops
      // here.
      break;
    }
  }
}
