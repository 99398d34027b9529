/*
 * Looks up the current layout, window, viewer and active camera at each call and keeps nothing, so
 * an answer holds only for the moment it is given. A missing layout, window or environment ends in
 * null, false or no event sent.
 */
#include "ORXCamCurrent.h"

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXVisualization/ORXRbaUIServices.h"

ORXViewer* ORXCamCurrent::WindowViewer() {
  ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
  ORXFrmWindow* pWindow = pLayout ? pLayout->GetCurrentWindow() : nullptr;
  return pWindow ? pWindow->GetViewer() : nullptr;
}

bool ORXCamCurrent::IsLookedThrough(ORXBaseUnknown* pCamera) {
  ORXSp<ORXICamFeatCamera> spActive = ActiveCamera();
  return spActive && pCamera && pCamera->IsEqual(spActive.get());
}

ORXSp<ORXICamFeatCamera> ORXCamCurrent::ActiveCamera() {
  // Goes by the viewer ORXRbaUIServices reports, not by WindowViewer, which is reached through the
  // layout.
  ORXSp<ORXICamInfinitEnvironment> spEnvironment =
      ORXQuery<ORXICamInfinitEnvironment>(ORXRbaUIServices::GetCurrentViewer());
  ORXSp<ORXICamFeatCamera> spActive;
  if (spEnvironment) spEnvironment->GetActiveCamera(spActive);
  return spActive;
}

ORXCallbackManager* ORXCamCurrent::LayoutCallbackManager() {
  ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
  return pLayout ? pLayout->GetCallbackManager() : nullptr;
}

void ORXCamCurrent::SendLayoutEvent(const char* event) {
  if (ORXCallbackManager* pManager = LayoutCallbackManager())
    pManager->DispatchCallbacks(event, nullptr, nullptr);
}
