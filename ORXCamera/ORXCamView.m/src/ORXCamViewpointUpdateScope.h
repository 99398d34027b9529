// One group of changes to a viewpoint: BeginUpdate when made, EndUpdate(1) when left, also when a
// host call throws on the way, so that the viewpoint goes on announcing its changes.
#pragma once

#include "ORXVisualization/ORXViewpoint.h"

class ORXCamViewpointUpdateScope {
public:
  explicit ORXCamViewpointUpdateScope(ORXViewpoint& viewpoint);
  ~ORXCamViewpointUpdateScope();
  ORXCamViewpointUpdateScope(const ORXCamViewpointUpdateScope&) = delete;
  ORXCamViewpointUpdateScope& operator=(const ORXCamViewpointUpdateScope&) = delete;

private:
  ORXSp<ORXViewpoint> _spViewpoint;
};
