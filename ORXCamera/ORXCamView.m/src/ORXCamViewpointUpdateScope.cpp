/*
 * Brackets viewpoint changes between BeginUpdate and EndUpdate, holding a reference until the
 * closing call is made.
 */
#include "ORXCamViewpointUpdateScope.h"

ORXCamViewpointUpdateScope::ORXCamViewpointUpdateScope(ORXViewpoint& viewpoint, int endArgument)
    : _spViewpoint(&viewpoint), _endArgument(endArgument) {
  _spViewpoint->BeginUpdate();
}

ORXCamViewpointUpdateScope::~ORXCamViewpointUpdateScope() { _spViewpoint->EndUpdate(_endArgument); }
