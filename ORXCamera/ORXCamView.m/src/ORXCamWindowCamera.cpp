/*
 * Opens and ends a camera's own window and keeps it in step with the layout. OpenWindow creates
 * the window, then subscribes to the layout's window deletions and camera renamings and dispatches
 * CAMERA_WINDOW_CREATED. The window can end through CloseWindow, through its deletion in the
 * layout or through the camera's deletion; each way drops the window reference, clears the open
 * flag and ends the layout subscriptions.
 */
#include "ORXCamWindowCamera.h"

#include "ORXCamCurrent.h"
#include "ORXCamFrmWindow.h"
#include "ORXCameraModel/ORXICamEvents.h"
#include "ORXFrame/ORXFrmCameraEvents.h"

ORXCamWindowCamera::ORXCamWindowCamera(ORXBaseUnknown* pObject) : ORXImplements(pObject) {
  _spSpecEvents = ORXQuery<ORXISpecEvents>(static_cast<ORXComponent*>(this));
  ORXCallbackManager* pManager = _spSpecEvents ? _spSpecEvents->GetCallbackManager() : nullptr;
  // Object events without a manager cannot be followed: nothing is subscribed or held.
  if (!pManager) {
    _spSpecEvents.reset();
    return;
  }
  _specEvent.Subscribe(
      pManager, _spSpecEvents->GetDeleteEventName(), [this](void*) { OnSpecEvent(); },
      static_cast<ORXComponent*>(this));
}

ORXCamWindowCamera::~ORXCamWindowCamera() {
  // The deletion event goes first, so that OnSpecEvent cannot run while the window is being
  // closed.
  _specEvent.Reset();
  _spSpecEvents.reset();
  if (_spWindow) CloseWindow();
}

// S_OK comes back on every path, also when no window could be opened; IsWindowOpen tells the
// outcome.
HRESULT ORXCamWindowCamera::OpenWindow() {
  if (_spWindow) return S_OK;
  ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor();
  ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
  ORXSp<ORXI3DCamera> spCamera = ORXQuery<ORXI3DCamera>(static_cast<ORXComponent*>(this));
  if (!pEditor || !pLayout || !spCamera) return S_OK;

  for (ORXFrmWindow* pWindow : pLayout->GetWindowList(0, 0)) {
    // Camera windows are passed over, so that one is not opened on another.
    if (!pWindow || pWindow->IsAKindOf(ORXCamFrmWindow::Info.className)) continue;
    if (pWindow->GetEditor() != pEditor) continue;
    ORXViewer* pViewer = pWindow->GetViewer();
    if (!pViewer) continue;
    // The application frame takes the window's creation reference; this object holds one of its
    // own, so that a deletion it did not hear of leaves it a window to end again, not a dangling
    // pointer.
    _spWindow = ORXSp<ORXCamFrmWindow>(new (std::nothrow)
                                           ORXCamFrmWindow(pWindow, pViewer, spCamera.get()));
    if (!_spWindow) return S_OK;
    _open = 1;
    ORXCallbackManager* pManager = pLayout->GetCallbackManager();
    // Without a manager the window stays open, but is neither followed nor announced.
    if (!pManager) return S_OK;
    _auxWindowDeleted.Subscribe(
        pManager, ORXFrmAuxWindow::AUXWINDOW_DELETED,
        [this](void* pData) { OnAuxWindowDeleted(pData); }, static_cast<ORXComponent*>(this));
    _cameraRenamed.Subscribe(
        pManager, ORXFrmCameraEvents::CAMERA_RENAMED,
        [this](void* pData) { OnCameraRenamed(pData); }, static_cast<ORXComponent*>(this));
    pManager->DispatchCallbacks(ORXCamEvents::CAMERA_WINDOW_CREATED, nullptr, spCamera.get());
    return S_OK;
  }
  return S_OK;
}

HRESULT ORXCamWindowCamera::CloseWindow() {
  if (_spWindow) {
    _spWindow->DeleteWindow();
    _spWindow.reset();
    _open = 0;
  }
  // Also reached when no window was held, so the end is announced then too.
  EndLayoutFollowing();
  return S_OK;
}

void ORXCamWindowCamera::EndLayoutFollowing() {
  _auxWindowDeleted.Reset();
  _cameraRenamed.Reset();
  ORXCallbackManager* pManager = ORXCamCurrent::LayoutCallbackManager();
  ORXSp<ORXICamera> spCamera = ORXQuery<ORXICamera>(static_cast<ORXComponent*>(this));
  if (pManager && spCamera)
    pManager->DispatchCallbacks(ORXCamEvents::CAMERA_WINDOW_DELETED, nullptr, spCamera.get());
}

void ORXCamWindowCamera::OnAuxWindowDeleted(void* pData) {
  // The event may concern another auxiliary window of the layout; only this camera's own is let
  // go.
  if (!_spWindow || static_cast<ORXFrmAuxWindow*>(pData) != _spWindow.get()) return;
  // The window is already being deleted, so only the reference is dropped, without DeleteWindow.
  _spWindow.reset();
  _open = 0;
  EndLayoutFollowing();
}

void ORXCamWindowCamera::OnCameraRenamed(void* pData) {
  auto* pRenamed = static_cast<ORXBaseUnknown*>(pData);
  if (!pRenamed || !_spWindow) return;
  // Compares the objects behind the interfaces, since two interface pointers to one camera may
  // differ.
  if (pRenamed->GetImpl(0) != GetImpl(0)) return;
  if (ORXSp<ORXICamera> spRenamed = ORXQuery<ORXICamera>(pRenamed))
    _spWindow->SetTitle(spRenamed->GetName());
}

// The camera is deleted: its window goes, and nothing of the layout is followed any more.
void ORXCamWindowCamera::OnSpecEvent() {
  // All subscriptions end before DeleteWindow, so OnAuxWindowDeleted does not answer this deletion
  // and CAMERA_WINDOW_DELETED is not dispatched from here.
  _specEvent.Reset();
  _spSpecEvents.reset();
  _auxWindowDeleted.Reset();
  _cameraRenamed.Reset();
  if (_spWindow) {
    _spWindow->DeleteWindow();
    _spWindow.reset();
  }
  _open = 0;
}
