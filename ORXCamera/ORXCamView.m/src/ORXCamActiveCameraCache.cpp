/*
 * Open caches form a stack linked through _pOuter; the innermost one answers for all callers.
 */
#include "ORXCamActiveCameraCache.h"

#include "ORXCamCurrent.h"

namespace {
ORXCamActiveCameraCache* pOpenCache = nullptr;
}

ORXCamActiveCameraCache::ORXCamActiveCameraCache()
    : _spActive(ORXCamCurrent::ActiveCamera()), _pOuter(pOpenCache) {
  pOpenCache = this;
}

// Caches must close in reverse order of opening, or pOpenCache would point to a closed one.
ORXCamActiveCameraCache::~ORXCamActiveCameraCache() { pOpenCache = _pOuter; }

bool ORXCamActiveCameraCache::IsLookedThrough(ORXICamFeatCamera* pCamFeat) {
  if (!pCamFeat) return false;
  if (!pOpenCache) return ORXCamCurrent::IsLookedThrough(pCamFeat);
  return pOpenCache->_spActive && pCamFeat->IsEqual(pOpenCache->_spActive.get());
}
