// The indicator of a 3D viewer: a manipulator on one of its viewpoints that follows the pointer
// while the user navigates in the viewer.
#pragma once

#include "ORXManipulation/ORXManipulator.h"
#include "ORXVisualization/ORXViewpoint.h"

class ORX_HOST_API ORX3DIndicator : public ORXImplements<ORX3DIndicator, ORXManipulator> {
public:
  static constexpr ORXClassInfo Info{"ORX3DIndicator", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXManipulator;

  ORX3DIndicator(ORXCommand* pFather, const char* name, ORX3DViewpoint* pViewpoint);
  ORX3DViewpoint* GetViewpoint() const { return _spViewpoint.get(); }

protected:
  ~ORX3DIndicator() override;

private:
  ORXSp<ORX3DViewpoint> _spViewpoint;
};
