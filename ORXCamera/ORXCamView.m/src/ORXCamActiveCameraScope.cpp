/*
 * Chains the open scopes through one shared pointer: opening a scope makes it the innermost and
 * closing it restores the one before, so scopes must close in reverse order of opening.
 */
#include "ORXCamActiveCameraScope.h"

#include "ORXCamCurrent.h"

namespace {
ORXCamActiveCameraScope* pOpenScope = nullptr;
}

ORXCamActiveCameraScope::ORXCamActiveCameraScope()
    : _spActive(ORXCamCurrent::ActiveCamera()), _pOuter(pOpenScope) {
  pOpenScope = this;
}

ORXCamActiveCameraScope::~ORXCamActiveCameraScope() { pOpenScope = _pOuter; }

bool ORXCamActiveCameraScope::IsActive(ORXICamFeatCamera* pCamFeat) {
  if (!pCamFeat) return false;
  if (!pOpenScope) return ORXCamCurrent::IsLookedThrough(pCamFeat);
  return pOpenScope->_spActive && pCamFeat->IsEqual(pOpenScope->_spActive.get());
}
