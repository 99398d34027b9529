/*
 * Opens the camera's modification on construction and closes it on destruction; a null camera
 * gives an empty scope.
 */
#include "ORXCamModificationScope.h"

ORXCamModificationScope::ORXCamModificationScope(ORXICamFeatCamera* pCamera) : _spCamera(pCamera) {
  if (_spCamera) _spCamera->BeginModification();
}

ORXCamModificationScope::~ORXCamModificationScope() {
  if (_spCamera) _spCamera->EndModification();
}
