// One group of changes to a camera: BeginModification when made, EndModification when left,
// also when a host call throws on the way.
#pragma once

#include "ORXCameraModel/ORXICamera.h"

class ORXCamModificationScope {
public:
  explicit ORXCamModificationScope(ORXICamFeatCamera* pCamera);
  ~ORXCamModificationScope();
  ORXCamModificationScope(const ORXCamModificationScope&) = delete;
  ORXCamModificationScope& operator=(const ORXCamModificationScope&) = delete;

private:
  ORXSp<ORXICamFeatCamera> _spCamera;
};
