#include "ORXCamCurrent.h"

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXVisualization/ORXRbaUIServices.h"

bool ORXCamCurrent::IsLookedThrough(ORXBaseUnknown* pCamera) {
  ORXSp<ORXICamInfinitEnvironment> spEnvironment =
      ORXQuery<ORXICamInfinitEnvironment>(ORXRbaUIServices::GetCurrentViewer());
  if (!spEnvironment || !pCamera) return false;
  ORXSp<ORXICamFeatCamera> spActive;
  spEnvironment->GetActiveCamera(spActive);
  return spActive && pCamera->IsEqual(spActive.get());
}

ORXCallbackManager* ORXCamCurrent::LayoutCallbackManager() {
  ORXFrmLayout* pLayout = ORXFrmLayout::GetCurrentLayout();
  return pLayout ? pLayout->GetCallbackManager() : nullptr;
}

void ORXCamCurrent::SendLayoutEvent(const char* event) {
  if (ORXCallbackManager* pManager = LayoutCallbackManager())
    pManager->DispatchCallbacks(event, nullptr, nullptr);
}
