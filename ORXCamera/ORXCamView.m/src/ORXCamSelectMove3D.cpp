#include "ORXCamSelectMove3D.h"

#include "ORXCamCurrent.h"
#include "ORXCamHandle.h"
#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXCameraModel/ORXIMovable.h"
#include "ORXFrame/ORXApplication.h"
#include "ORXVisualization/ORXIVisProperties.h"

namespace {

// An object without the camera feature interface counts as not in mode 1, so its move goes ahead.
bool IsModeOne(ORXBaseUnknown* pCamera) {
  ORXSp<ORXICamFeatCamera> spCamera = ORXQuery<ORXICamFeatCamera>(pCamera);
  return spCamera && spCamera->GetCameraMode() == 1;
}

// Only a camera that is drawn, shown and free to change gets the compass and its points.
bool IsEligible(ORXBaseUnknown* pCamera) {
  // An object that is not an ORXIFeatCamera skips the camera tests and is judged by its show
  // attribute alone.
  bool eligible = true;
  if (ORXSp<ORXIFeatCamera> spCamera = ORXQuery<ORXIFeatCamera>(pCamera)) {
    if (ORXCamCurrent::IsLookedThrough(pCamera)) return false;
    ORXSp<ORXICamServices> spServices = ORXQuery<ORXICamServices>(pCamera);
    if (spServices && spServices->IsModificationForbidden()) return false;
    eligible = spCamera->GetUpdateFlag() == 1;
  }
  if (ORXSp<ORXIVisProperties> spProperties = ORXQuery<ORXIVisProperties>(pCamera)) {
    ORXVisPropertiesValues values;
    int show = 0;
    // A show value of 0 or 2 keeps the result so far and another value refuses the camera. If
    // either call fails, the show state is left out of the decision.
    if (SUCCEEDED(spProperties->GetPropertiesAtt(values, 7, 0, 0, 0)) &&
        SUCCEEDED(values.GetShowAttr(show)))
      eligible = eligible && (show == 0 || show == 2);
  }
  return eligible;
}

// An application with a full 3D user interface shows handles.
bool HasHandles() {
  // The application is no component and answers no interface: only a cast tells its kind.
  auto* pApplication = dynamic_cast<ORXInteractiveApplication*>(ORXApplication::MainApplication());
  return pApplication && pApplication->GetUIClass() > 1;
}

} // namespace

int ORXCamSelectMove3D::CanExtend(ORXBaseUnknown* pObject) {
  ORXSp<ORXICamFeatCamera> spCamera = ORXQuery<ORXICamFeatCamera>(pObject);
  if (!spCamera || spCamera->GetUpdateFlag() == 0) return 0;
  if (ORXCamCurrent::IsLookedThrough(pObject)) return 0;
  // A camera without ORXICamServices is still accepted; only services that report read-only refuse
  // it.
  ORXSp<ORXICamServices> spServices = ORXQuery<ORXICamServices>(pObject);
  return spServices && spServices->IsReadOnly() ? 0 : 1;
}

ORXCamSelectMove3D::ORXCamSelectMove3D(ORXBaseUnknown* pObject) : ORXImplements(pObject) {}

ORXCamSelectMove3D::~ORXCamSelectMove3D() { ReleaseMove(); }

HRESULT ORXCamSelectMove3D::PrepareMove(ORXBaseUnknown* pConfiguration) {
  ORXBaseUnknown* pCamera = GetImpl(0);
  // An ineligible camera is not an error: the caller gets S_OK, with neither compass axis nor
  // handle set up.
  if (!IsEligible(pCamera)) return S_OK;
  ORXSp<ORXIMovable> spMovable = ORXQuery<ORXIMovable>(pCamera);
  if (!spMovable) return E_FAIL;

  if (ORXSp<ORXI3DMoveConfiguration> spConfiguration =
          ORXQuery<ORXI3DMoveConfiguration>(pConfiguration)) {
    ORXMathTransformation placement;
    spMovable->GetAbsPosition(placement, nullptr);
    // The translation, added to the origin point, is the compass's origin, and the three matrix
    // columns are its axes.
    spConfiguration->SetCompassAxis({ORXMathO + placement.GetVector(), placement.columns[0],
                                     placement.columns[1], placement.columns[2]});
  }

  // The handle is made once and kept, so a second PrepareMove before ReleaseMove does not add
  // another one to the manager.
  if (!_pCameraHandle && HasHandles()) {
    ORXSp<ORXI3DCustomHandleManager> spManager =
        ORXQuery<ORXI3DCustomHandleManager>(pConfiguration);
    ORXSp<ORXI3DCamera> spCamera = ORXQuery<ORXI3DCamera>(pCamera);
    if (spManager && spCamera) {
      _pCameraHandle = new (std::nothrow) ORXCamHandle(spCamera.get());
      if (_pCameraHandle) spManager->AddCustomHandle(_pCameraHandle);
    }
  }
  return S_OK;
}

HRESULT ORXCamSelectMove3D::ReleaseMove() {
  // The handle is detached from its father before its delayed destruction is requested. Clearing
  // the pointer makes a repeated call harmless, as when the destructor runs after an explicit
  // release, and lets the next PrepareMove make a new handle.
  if (_pCameraHandle) {
    _pCameraHandle->SetFather(nullptr);
    _pCameraHandle->RequestDelayedDestruction();
    _pCameraHandle = nullptr;
  }
  return S_OK;
}

HRESULT ORXCamSelectMove3D::StartMove(const ORXMathTransformation* pTransformation) {
  ORXBaseUnknown* pCamera = GetImpl(0);
  ORXSp<ORXIMovable> spMovable = ORXQuery<ORXIMovable>(pCamera);
  if (!spMovable) return E_FAIL;
  if (IsModeOne(pCamera)) return S_OK;
  spMovable->GetAbsPosition(_startPlacement, nullptr);
  // An identity is applied at once, which rewrites the start placement and sends the begin event;
  // any other initial transformation waits for ApplyMove.
  if (pTransformation && pTransformation->IsIdentity()) return ApplyMove(*pTransformation);
  return S_OK;
}

// The transformation is the whole movement since the start, not the last step.
HRESULT ORXCamSelectMove3D::ApplyMove(const ORXMathTransformation& transformation) {
  ORXBaseUnknown* pCamera = GetImpl(0);
  ORXSp<ORXIMovable> spMovable = ORXQuery<ORXIMovable>(pCamera);
  if (!spMovable) return E_FAIL;
  if (IsModeOne(pCamera)) return S_OK;
  // Sent at each applied step, not just at the first one of a move.
  ORXCamCurrent::SendLayoutEvent(ORXCamEvents::CAMERA_MANIPULATOR_BEGIN);
  // With a start at x = 10, successive transformations of +2 and +5 along x place the camera at 12
  // and then 15, not 17. Using the current placement here would add the movement up twice.
  spMovable->SetAbsPosition(transformation * _startPlacement, nullptr);
  return S_OK;
}

HRESULT ORXCamSelectMove3D::FinishMove() {
  ORXCamCurrent::SendLayoutEvent(ORXCamEvents::CAMERA_MANIPULATOR_END);
  return S_OK;
}
