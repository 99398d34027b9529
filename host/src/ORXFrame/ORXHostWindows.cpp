/*
 * Tracks the auxiliary windows and imitates what a user does with windows and viewpoints. A window
 * enters the list through Adopt and leaves it through Release when deleted, or Forget when it
 * simply ends. Deleting, activating and navigating each run as one host request, so callbacks and
 * queued destructions follow the same path as other work. Orbit, Dolly and Pan only compute the
 * new eye, directions and focus, which Navigate applies.
 */
#include "ORXHost/ORXFrame/ORXHostWindows.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"

#include <algorithm>

ORXHostWindows& ORXHostWindows::Get() {
  static ORXHostWindows windows;
  return windows;
}

void ORXHostWindows::Adopt(ORXFrmAuxWindow* pWindow) {
  ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
  // The layout is remembered with the window, so the window is later removed from the layout it
  // joined even if another is current by then. Without a layout the window is still listed.
  _windows.push_back({pWindow, ORXSp(pLayout)});
  if (pLayout) pLayout->AddWindow(pWindow);
}

void ORXHostWindows::Release(ORXFrmAuxWindow* pWindow) {
  auto it = std::find_if(_windows.begin(), _windows.end(),
                         [pWindow](const Entry& e) { return e.pWindow == pWindow; });
  // A window already released is no longer listed, so deleting it twice queues it once.
  if (it == _windows.end()) return;
  // Copied because erasing destroys the entry, while its layout is needed below.
  const Entry entry = *it;
  _windows.erase(it);
  if (entry.spLayout) {
    // Must be read before RemoveWindow, which clears the current window when it is this one.
    const bool current = entry.spLayout->GetCurrentWindow() == pWindow;
    entry.spLayout->RemoveWindow(pWindow);
    if (current && pWindow->GetMainWindow())
      entry.spLayout->SetCurrentWindow(pWindow->GetMainWindow());
  }
  // The reference is given up later, when the request has returned, so code still running in the
  // window's methods can finish.
  ORXHostFrame::Get().QueueDelayedDestruction(pWindow);
}

// Called from the window's destructor. After a Release the entry is gone and this does nothing.
void ORXHostWindows::Forget(ORXFrmAuxWindow* pWindow) {
  auto it = std::find_if(_windows.begin(), _windows.end(),
                         [pWindow](const Entry& e) { return e.pWindow == pWindow; });
  if (it == _windows.end()) return;
  const ORXSp<ORXFrmLayout> spLayout = it->spLayout;
  _windows.erase(it);
  if (spLayout) spLayout->RemoveWindow(pWindow);
}

std::vector<ORXFrmAuxWindow*> ORXHostWindows::GetWindows() const {
  std::vector<ORXFrmAuxWindow*> windows;
  for (const Entry& e : _windows)
    windows.push_back(e.pWindow);
  return windows;
}

// False means either that the window is not listed or that the request was aborted.
bool ORXHostWindows::DeleteWindow(ORXFrmAuxWindow& window) {
  const std::vector<ORXFrmAuxWindow*> windows = GetWindows();
  if (std::find(windows.begin(), windows.end(), &window) == windows.end()) return false;
  return ORXHostFrame::Get().Call([&] {
    // Keeps the window alive until the callbacks, which receive its pointer, have run.
    ORXSp<ORXFrmAuxWindow> spKeep(&window);
    window.DeleteWindow();
    ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
    if (ORXCallbackManager* pManager = pLayout ? pLayout->GetCallbackManager() : nullptr)
      pManager->DispatchCallbacks(ORXFrmAuxWindow::AUXWINDOW_DELETED, nullptr,
                                  static_cast<ORXFrmAuxWindow*>(&window));
  });
}

bool ORXHostWindows::ActivateWindow(ORXFrmWindow& window) {
  ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
  if (!pLayout) return false;
  const std::vector<ORXFrmWindow*> windows = pLayout->GetWindowList(0, 0);
  if (std::find(windows.begin(), windows.end(), &window) == windows.end()) return false;
  return ORXHostFrame::Get().Call([&] {
    // The window is made current before the callbacks, so listeners asking the layout find the new
    // one.
    pLayout->SetCurrentWindow(&window);
    if (ORXCallbackManager* pManager = pLayout->GetCallbackManager())
      pManager->DispatchCallbacks(ORXFrmAuxWindow::VIEWER_ACTIVATED, nullptr, window.GetViewer());
  });
}

namespace {

// One navigation: the animation of the viewpoint around a change of its eye and directions.
bool Navigate(ORX3DViewpoint& viewpoint, const ORXMathPoint& origin, const ORXMathDirection& sight,
              const ORXMathDirection& up, double focus) {
  return ORXHostFrame::Get().Call([&] {
    viewpoint.StartAnimation();
    // The changes to eye, directions and focus are grouped between BeginUpdate and EndUpdate,
    // inside the animation.
    viewpoint.BeginUpdate();
    viewpoint.SetOrigin(ORXMathPointf(origin));
    viewpoint.SetSightDirection(ORXMathDirectionf(sight), ORXMathDirectionf(up));
    viewpoint.SetFocus(static_cast<float>(focus));
    viewpoint.EndUpdate(1);
    viewpoint.StopAnimation();
  });
}

} // namespace

bool ORXHostWindows::Orbit(ORXViewer& viewer, double degrees) {
  ORX3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
  ORXMathPointf target;
  viewpoint.GetTarget(target);
  // One rotation about the target turns the eye, sight and up alike. The eye's distance to the
  // target does not change, so the focus is passed on as it is.
  const ORXMathTransformation turn =
      ORXMathTransformation::Rotation(ORXMathPoint(target), ORXMathK, degrees * ORXDegreeToRadian);
  return Navigate(viewpoint, turn * ORXMathPoint(viewpoint.GetOrigin()),
                  turn.Rotate(ORXMathDirection(viewpoint.GetSightDirection())),
                  turn.Rotate(ORXMathDirection(viewpoint.GetUpDirection())), viewpoint.GetFocus());
}

bool ORXHostWindows::Dolly(ORXViewer& viewer, double millimetres) {
  ORX3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
  const double focus = viewpoint.GetFocus();
  // The eye stops 1 short of the target. With a focus of 100, asking for 150 moves 99 and leaves a
  // focus of 1; asking for -50 backs away to a focus of 150.
  const double move = std::min(millimetres, focus - 1);
  const ORXMathDirection sight = ORXMathDirection(viewpoint.GetSightDirection()).Normalized();
  return Navigate(viewpoint, ORXMathPoint(viewpoint.GetOrigin()) + sight * move, sight,
                  ORXMathDirection(viewpoint.GetUpDirection()), focus - move);
}

bool ORXHostWindows::Pan(ORXViewer& viewer, double right, double up) {
  ORX3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
  const ORXMathDirection sight = ORXMathDirection(viewpoint.GetSightDirection());
  const ORXMathDirection upward = ORXMathDirection(viewpoint.GetUpDirection());
  // Both directions are normalized, so right and up are lengths: 10 and -5 shift the eye 10 to the
  // right and 5 down. Eye and target move together, as sight and focus are kept.
  const ORXMathVector shift = ORXMathDirection(viewpoint.GetRightDirection()).Normalized() * right +
                              upward.Normalized() * up;
  return Navigate(viewpoint, ORXMathPoint(viewpoint.GetOrigin()) + shift, sight, upward,
                  viewpoint.GetFocus());
}

void ORXHostWindows::Reset() {
  // GetWindows returns a copy, which stays valid while DeleteWindow erases entries from the list.
  for (ORXFrmAuxWindow* pWindow : GetWindows())
    DeleteWindow(*pWindow);
}
