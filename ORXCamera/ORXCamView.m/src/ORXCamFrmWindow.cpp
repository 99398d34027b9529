/*
 * Runs an auxiliary window that shows the scene through one camera and keeps the two in step both
 * ways. The constructor copies the source viewer's look and viewpoints into a new viewer, then
 * subscribes to events. A move of the camera, or the viewer being activated or selected, leads to
 * ShowCamera; the end of a viewpoint animation in the window writes the view back to the camera.
 * DeleteWindow undoes the attachments and ends the subscriptions.
 */
#include "ORXCamFrmWindow.h"

#include "ORXCamCurrent.h"
#include "ORXCamViewModes.h"
#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXDialog/ORXNavigation3DViewer.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXVisualization/ORX3DLightSourceRep.h"
#include "ORXVisualization/ORX3DViewer.h"
#include "ORXVisualization/ORXCamServices.h"
#include "ORXVisualization/ORXVisManager.h"

namespace {

// Each viewer gets light representations of its own; a light the source lacks stays null in the
// copy.
ORX3DLightSourceRep* CopyOf(const ORX3DLightSourceRep* pLight) {
  return pLight ? ORX3DLightSourceRep::CreateRep(*pLight) : nullptr;
}

} // namespace

ORXCamFrmWindow::ORXCamFrmWindow(ORXFrmWindow* pParent, ORXViewer* pSourceViewer,
                                 ORXI3DCamera* pCamera)
    : ORXImplements(pParent, ORXUnicodeString()) {
  // Without a camera or a source the window stays bare, with no viewer and no subscription. The
  // other methods test the members they use for that reason.
  if (!pCamera || !pSourceViewer) return;
  _spCamera = ORXSp<ORXI3DCamera>(pCamera);
  SetTitle(pCamera->GetName());

  MakeViewer();
  ORXViewer* pViewer = GetViewer();
  if (!pViewer) return;
  CopyViewer(*pSourceViewer, *pViewer);

  // Without a visualization manager both viewpoint members stay null: ShowCamera then skips
  // applying the camera, and DeleteWindow skips the detaching.
  if (ORXVisManager* pVisManager = ORXVisManager::GetVisManager()) {
    ORX3DViewpoint& viewpoint3D = pViewer->GetMain3DViewpoint();
    pVisManager->DuplicateViewpoint(&pSourceViewer->GetMain3DViewpoint(), &viewpoint3D);
    _animationStopped.Subscribe(
        viewpoint3D.GetCallbackManager(), ORXViewpoint::VIEWPOINT_ANIMATION_STOPED,
        [this](void*) { OnWindowViewpointAnimationStopped(); }, static_cast<ORXComponent*>(this));
    ORX2DViewpoint& viewpoint2D = pViewer->GetMain2DViewpoint();
    pVisManager->DuplicateViewpoint(&pSourceViewer->GetMain2DViewpoint(), &viewpoint2D);
    _sp3DViewpoint = ORXSp<ORX3DViewpoint>(&viewpoint3D);
    _sp2DViewpoint = ORXSp<ORX2DViewpoint>(&viewpoint2D);
  }

  // A 3D viewer is a platform class that answers no interface of its own: only a cast tells one.
  auto* pSource3D = dynamic_cast<ORX3DViewer*>(pSourceViewer);
  if (ORXVizViewer* pVizViewer = pViewer->GetVizViewer(); pVizViewer && pSource3D) {
    ORXSp<ORXICamInfinitEnvironment> spClone =
        ORXSp<ORXICamInfinitEnvironment>::Attach(pSource3D->GetCloneOfInfiniteEnvironment());
    pVizViewer->SetInfiniteEnvironment(spClone.get());
  }

  // The layout current at construction stays the publisher for the window's whole life, even if
  // another layout becomes current later; events are followed and sent on this same manager.
  _spPublisher = ORXSp<ORXCallbackManager>(ORXCamCurrent::LayoutCallbackManager());
  if (!_spPublisher) return;
  FollowCameraMoves();
  auto onViewer = [this](void*) { OnViewerActivated(); };
  _viewerActivated.Subscribe(_spPublisher.get(), ORXFrmAuxWindow::VIEWER_ACTIVATED, onViewer,
                             static_cast<ORXComponent*>(this));
  _viewerSelected.Subscribe(_spPublisher.get(), ORXFrmAuxWindow::VIEWER_SELECTED, onViewer,
                            static_cast<ORXComponent*>(this));
}

ORXCamFrmWindow::~ORXCamFrmWindow() = default;

// A frame filled by an 800 x 500 navigation viewer, which becomes the window's viewer.
void ORXCamFrmWindow::MakeViewer() {
  auto* pFrame = new (std::nothrow) ORXDlgFrame(nullptr, "FrameViewer", 0xc0000);
  if (!pFrame) return;
  SetViewerFrame(pFrame);
  // The frame holds the creation reference of its child.
  auto* pControl = new (std::nothrow) ORXNavigation3DViewer(pFrame, "Viewer", 0x40000, 800, 500, 0);
  if (!pControl) return;
  pFrame->Attach4Sides(pControl);
  SetViewer(pControl->GetViewer());
}

void ORXCamFrmWindow::CopyViewer(ORXViewer& source, ORXViewer& destination) {
  ORXCamViewModes::Copy(source, destination);
  float red = 0, green = 0, blue = 0;
  // The three variables serve the background first and the ambient light next, so each reading
  // must be written before the following one.
  source.GetBackgroundColor(red, green, blue);
  destination.SetBackgroundColor(red, green, blue, 1);
  source.GetGlobalAmbientLight(red, green, blue);
  destination.SetGlobalAmbientLight(red, green, blue);
  ORX3DLightSourceRep* pFirst = nullptr;
  ORX3DLightSourceRep* pSecond = nullptr;
  source.GetLightSourceReps(pFirst, pSecond);
  destination.SetLightSourceReps(CopyOf(pFirst), CopyOf(pSecond));
}

void ORXCamFrmWindow::FollowCameraMoves() {
  _cameraMoved.Subscribe(
      _spPublisher.get(), ORXCamEvents::CAMERA_MOVED, [this](void* pData) { OnCameraMoved(pData); },
      static_cast<ORXComponent*>(this));
}

void ORXCamFrmWindow::ShowCamera() {
  if (_spCamera && _sp3DViewpoint)
    ApplyCameraToViewpoint(_sp3DViewpoint.get(), _spCamera.get(), 0, 0);
  ORXFrmWindow* pMain = GetMainWindow();
  ORXViewer* pMainViewer = pMain ? pMain->GetViewer() : nullptr;
  // A 3D viewer is a platform class that answers no interface of its own: only a cast tells one.
  auto* pOwnViewer = dynamic_cast<ORX3DViewer*>(GetViewer());
  if (!pMainViewer || !pOwnViewer) return;
  const float* pPoints = nullptr;
  const float* pNormals = nullptr;
  int mode = 0;
  // The main viewer's clipping planes are carried over as well; a count of 0 means there are none
  // to add.
  const int count = pMainViewer->GetSupport().IsClipped(pPoints, pNormals, mode);
  if (count != 0) pOwnViewer->AddClippingPlane(count, pPoints, pNormals, mode);
}

void ORXCamFrmWindow::OnCameraMoved(void* pData) {
  auto* pMoved = static_cast<ORXBaseUnknown*>(pData);
  // The event may carry another interface pointer of the same camera, so the implementations are
  // compared and not the pointers received. Moves of other cameras are ignored.
  if (pMoved && _spCamera && pMoved->GetImpl(0) == _spCamera->GetImpl(0)) ShowCamera();
}

void ORXCamFrmWindow::OnViewerActivated() { ShowCamera(); }

// The user navigated in the window: the camera takes its view. The window does not follow the
// camera's move that this causes.
void ORXCamFrmWindow::OnWindowViewpointAnimationStopped() {
  if (!_spCamera || !_sp3DViewpoint) return;
  // Must come before the update and stay in force through both dispatches below. Otherwise a move
  // reported meanwhile would reach ShowCamera and apply the camera to the very viewpoint it is
  // being read from.
  _cameraMoved.Reset();
  ORXCamServices::UpdateCameraFromViewpoint(_spCamera.get(), _sp3DViewpoint.get());
  if (ORXSp<ORXIModelEvents> spEvents = _spCamera.Query<ORXIModelEvents>()) {
    ORXSp<ORXModify> spModify = ORXMake<ORXModify>(_spCamera.get(), ORXBaseUnknown::IID, 1);
    spEvents->Dispatch(spModify.get());
  }
  // Without a publisher there is nobody to tell about the edit and nothing to subscribe to again.
  if (!_spPublisher) return;
  _spPublisher->DispatchCallbacks(ORXCamEvents::CAMERA_WINDOW_EDITED, nullptr, nullptr);
  // The test keeps the window from subscribing a second time if the subscription is already back.
  if (!_cameraMoved.IsHeld()) FollowCameraMoves();
}

void ORXCamFrmWindow::DeleteWindow() {
  // Detaching needs the viewpoints and the manager, so it is done first, while the window still
  // holds them.
  if (ORXVisManager* pVisManager = ORXVisManager::GetVisManager();
      pVisManager && _sp3DViewpoint && _sp2DViewpoint) {
    pVisManager->DetachHSOFrom(_sp2DViewpoint.get());
    pVisManager->DetachHSOFrom(_sp3DViewpoint.get());
    pVisManager->DetachPSOFrom(_sp2DViewpoint.get());
    pVisManager->DetachPSOFrom(_sp3DViewpoint.get());
    pVisManager->DetachFrom(_sp2DViewpoint.get(), 1);
    pVisManager->DetachFrom(_sp3DViewpoint.get(), 1);
  }
  // The subscriptions end before the publisher they were made on is released, and no handler can
  // then run on a window without its camera.
  _cameraMoved.Reset();
  _viewerActivated.Reset();
  _viewerSelected.Reset();
  _animationStopped.Reset();
  _spPublisher.reset();
  _spCamera.reset();
  // The base class comes last, so that no member is touched after it has closed the window.
  ORXFrmAuxWindow::DeleteWindow();
}
