/*
 * Keeps the viewpoint in a smart pointer between the paired calls, so both reach the same object.
 */
#include "ORXCamViewpointUpdateScope.h"

ORXCamViewpointUpdateScope::ORXCamViewpointUpdateScope(ORXViewpoint& viewpoint)
    : _spViewpoint(&viewpoint) {
  _spViewpoint->BeginUpdate();
}

ORXCamViewpointUpdateScope::~ORXCamViewpointUpdateScope() { _spViewpoint->EndUpdate(1); }
