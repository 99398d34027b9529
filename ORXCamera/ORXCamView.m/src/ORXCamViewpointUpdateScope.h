// One group of changes to a viewpoint: BeginUpdate when made, EndUpdate with the given argument
// when left, also when a host call throws on the way, so that the viewpoint goes on announcing
// its changes. The argument is the caller's: 1 where the viewer services apply a camera, 0 where
// a lens page sets its own preview.
#pragma once

#include "ORXVisualization/ORXViewpoint.h"

class ORXCamViewpointUpdateScope {
public:
  ORXCamViewpointUpdateScope(ORXViewpoint& viewpoint, int endArgument);
  ~ORXCamViewpointUpdateScope();
  ORXCamViewpointUpdateScope(const ORXCamViewpointUpdateScope&) = delete;
  ORXCamViewpointUpdateScope& operator=(const ORXCamViewpointUpdateScope&) = delete;

private:
  ORXSp<ORXViewpoint> _spViewpoint;
  int _endArgument;
};
