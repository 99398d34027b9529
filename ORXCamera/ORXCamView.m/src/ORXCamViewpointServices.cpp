/*
 * Ties a camera to the main viewpoint of the window viewer while tracking is on. StartTracking
 * subscribes to the end of the viewpoint's animations, then puts the camera into the viewpoint.
 * From there data flows the other way: each animation end copies the viewpoint into the camera and
 * dispatches an ORXModify for it. StopTracking drops the subscription and the viewpoint together.
 */
#include "ORXCamViewpointServices.h"

#include "ORXCamCurrent.h"
#include "ORXCameraModel/ORXICamServices.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXVisualization/ORXCamServices.h"
#include "ORXVisualization/ORXViewer.h"

ORXCamViewpointServices::ORXCamViewpointServices(ORXBaseUnknown* pObject)
    : ORXImplements(pObject) {}

ORXCamViewpointServices::~ORXCamViewpointServices() { StopTracking(); }

// Only entering state 2 from below stops the tracking: 1 to 2 does, 2 to 2 does not.
HRESULT ORXCamViewpointServices::ChangeComponentState(int fromState, int toState, void* pContext) {
  // Through the interface, so that a derived class sees every stop.
  if (fromState < 2 && toState == 2) static_cast<ORXICamViewpointServices*>(this)->StopTracking();
  return ORXComponent::ChangeComponentState(fromState, toState, pContext);
}

// S_OK comes back even when nothing gets followed; IsTracking tells the outcome.
HRESULT ORXCamViewpointServices::StartTracking() {
  ORXComponent* pSelf = this;
  ORXSp<ORXICamStateSelect> spState = ORXQuery<ORXICamStateSelect>(pSelf);
  if (!spState || spState->GetState() != 1) return S_OK;
  ORXSp<ORXICamMoveUpdate> spOption = ORXQuery<ORXICamMoveUpdate>(pSelf);
  if (!spOption || spOption->GetMoveUpdate() != 1) return S_OK;

  // Through the interface, so that a derived class sees every stop.
  if (_spViewpoint) static_cast<ORXICamViewpointServices*>(this)->StopTracking();

  ORXViewer* pViewer = ORXCamCurrent::WindowViewer();
  if (!pViewer) return S_OK;
  ORXViewpoint* pViewpoint = &pViewer->GetMainViewpoint();
  if (_animationStopped.IsHeld()) return S_OK;

  _animationStopped.Subscribe(
      pViewpoint->GetCallbackManager(), ORXViewpoint::VIEWPOINT_ANIMATION_STOPED,
      [this](void*) { OnViewpointAnimationStopped(); }, pSelf);
  if (!_animationStopped.IsHeld()) return S_OK;
  // Kept only once the subscription is held, so that a failed one leaves no viewpoint behind.
  _spViewpoint = ORXSp<ORXViewpoint>(pViewpoint);
  if (ORXSp<ORXICamera> spCamera = ORXQuery<ORXICamera>(pSelf))
    ApplyCameraToViewpoint(pViewpoint, spCamera.get(), 1, 0);
  return S_OK;
}

void ORXCamViewpointServices::StopTracking() {
  // With nothing held this does nothing, so the destructor may repeat a stop already made.
  if (!_animationStopped.IsHeld() || !_spViewpoint) return;
  _animationStopped.Reset();
  _spViewpoint.reset();
}

void ORXCamViewpointServices::OnViewpointAnimationStopped() {
  if (!_spViewpoint) return;
  ORXComponent* pSelf = this;
  ORXSp<ORXI3DCamera> spCamera = ORXQuery<ORXI3DCamera>(pSelf);
  if (!spCamera) return;
  ORXCamServices::UpdateCameraFromViewpoint(spCamera.get(), _spViewpoint.get());
  // The host refreshes what shows the camera.
  if (ORXSp<ORXIModelEvents> spEvents = ORXQuery<ORXIModelEvents>(pSelf)) {
    ORXSp<ORXModify> spModify = ORXMake<ORXModify>(spCamera.get(), ORXBaseUnknown::IID, 1);
    spEvents->Dispatch(spModify.get());
  }
}
