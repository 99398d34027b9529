// Whether the current viewer looks through a camera, with the viewer's answer kept: while a cache
// is open, the viewer is asked once, when it opens; a container building the symbols of all its
// cameras would otherwise ask for each of them, and nothing in a build changes the camera looked
// through. Without an open cache the viewer is asked each time.
#pragma once

#include "ORXCameraModel/ORXICamera.h"

class ORXCamActiveCameraCache {
public:
  ORXCamActiveCameraCache();
  ~ORXCamActiveCameraCache();
  ORXCamActiveCameraCache(const ORXCamActiveCameraCache&) = delete;
  ORXCamActiveCameraCache& operator=(const ORXCamActiveCameraCache&) = delete;

  // The camera answers ORXICamFeatCamera (null: it does not) and is the active camera of the
  // current viewer's environment; no viewer or no environment counts as not active.
  static bool IsLookedThrough(ORXICamFeatCamera* pCamFeat);

private:
  ORXSp<ORXICamFeatCamera> _spActive;
  ORXCamActiveCameraCache* _pOuter;
};
