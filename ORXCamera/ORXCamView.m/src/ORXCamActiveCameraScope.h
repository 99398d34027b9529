// Whether the current viewer looks through a camera. While a scope is open, the viewer is asked
// once, when it opens: a container building the symbols of all its cameras would otherwise ask
// for each of them, and nothing in a build changes the camera looked through.
#pragma once

#include "ORXCameraModel/ORXICamera.h"

class ORXCamActiveCameraScope {
public:
  ORXCamActiveCameraScope();
  ~ORXCamActiveCameraScope();
  ORXCamActiveCameraScope(const ORXCamActiveCameraScope&) = delete;
  ORXCamActiveCameraScope& operator=(const ORXCamActiveCameraScope&) = delete;

  // The camera answers ORXICamFeatCamera (null: it does not) and is the active camera of the
  // current viewer's environment; no viewer or no environment counts as not active.
  static bool IsActive(ORXICamFeatCamera* pCamFeat);

private:
  ORXSp<ORXICamFeatCamera> _spActive;
  ORXCamActiveCameraScope* _pOuter;
};
