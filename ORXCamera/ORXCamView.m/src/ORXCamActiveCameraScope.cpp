#include "ORXCamActiveCameraScope.h"

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXVisualization/ORXRbaUIServices.h"

namespace {
ORXCamActiveCameraScope* pOpenScope = nullptr;
}

ORXCamActiveCameraScope::ORXCamActiveCameraScope()
    : _spActive(AskActiveCamera()), _pOuter(pOpenScope) {
  pOpenScope = this;
}

ORXCamActiveCameraScope::~ORXCamActiveCameraScope() { pOpenScope = _pOuter; }

ORXSp<ORXICamFeatCamera> ORXCamActiveCameraScope::AskActiveCamera() {
  ORXSp<ORXICamInfinitEnvironment> spEnvironment =
      ORXQuery<ORXICamInfinitEnvironment>(ORXRbaUIServices::GetCurrentViewer());
  ORXSp<ORXICamFeatCamera> spActive;
  if (spEnvironment) spEnvironment->GetActiveCamera(spActive);
  return spActive;
}

bool ORXCamActiveCameraScope::IsActive(ORXICamFeatCamera* pCamFeat) {
  if (!pCamFeat) return false;
  ORXSp<ORXICamFeatCamera> spAsked;
  if (!pOpenScope) spAsked = AskActiveCamera();
  ORXICamFeatCamera* pActive = pOpenScope ? pOpenScope->_spActive.get() : spAsked.get();
  return pActive && pCamFeat->IsEqual(pActive);
}
