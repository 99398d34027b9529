// A viewer of a 3D scene: its view can be sectioned by clipping planes, and its rendering
// environment cloned for another viewer.
#pragma once

#include "ORXVisualization/ORXViewer.h"

class ORX_HOST_API ORX3DViewer : public ORXImplements<ORX3DViewer, ORXViewer> {
public:
  static constexpr ORXClassInfo Info{"ORX3DViewer", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXViewer;

  ORX3DViewer() = default;
  // The view is cut by these planes (see ORXSupport::IsClipped: three floats per plane for its
  // point and for its normal), which replace those it had.
  void AddClippingPlane(int count, const float* pPoints, const float* pNormals, int mode);
  // The view is cut by no plane.
  void RemoveClippingPlane() { AddClippingPlane(0, nullptr, nullptr, 0); }
  // A new environment with this viewer's camera looked through and rendering settings (the
  // caller's reference), or null when the viewer has no environment.
  ORXICamInfinitEnvironment* GetCloneOfInfiniteEnvironment();

protected:
  ~ORX3DViewer() override;
};
