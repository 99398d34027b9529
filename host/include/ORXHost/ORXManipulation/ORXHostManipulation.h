// The host's manipulator as a test drives it: a drag of a visual handle in a viewer along a
// pointer path, and the sub-handle of a point handle that lies under a pixel.
#pragma once

#include "ORXManipulation/ORX3DVisuHandle.h"
#include "ORXVisualization/ORXViewer.h"

#include <vector>

class ORX_HOST_API ORXHostManipulation {
public:
  // Drags the handle (style 1, 2 or 5) along the path in pixels (at least one point). Through
  // handle->Notify: Preactivate at the first point, BeginManipulate, one Manipulate for each
  // later point, with the step from the previous point to this one given as the handle's
  // transformation (SetStep), then EndManipulate. Each notification is one host request
  // (ORXHostFrame::Call); false when one of them was aborted or the path is empty.
  static bool Drag(ORX3DVisuHandle* pHandle, ORXViewer& viewer,
                   const std::vector<ORXMathPoint2Df>& path);

  // The transformation a drag of the handle from one pixel to the next stands for, in world
  // coordinates:
  //   style 1: a translation along the translation direction, on the line through the handle's
  //            world origin, between the points of that line nearest to the two pixel rays;
  //   style 2: a translation between the hits of the two pixel rays on the translation plane;
  //   style 5: a rotation about the rotation point, around the viewpoint's sight, by the signed
  //            angle between the hits on the plane through that point normal to the sight.
  // Identity for another style or when a ray runs parallel to the line or plane it must meet.
  static ORXMathTransformation Step(ORX3DVisuHandle& handle, ORXViewer& viewer,
                                    const ORXMathPoint2Df& from, const ORXMathPoint2Df& to);

  // One screen unit of a fixed-size group anchored at the point, in model units (a view's half
  // height is 100 screen units); 0 behind the eye.
  static double ScreenUnit(ORXViewer& viewer, const ORXMathPoint& point);

  // The sub-handle of a point handle under the pixel, within the tolerance in pixels: the marker
  // (style 2) at the point's world origin, then the knob (style 5) 10 screen units along its
  // third direction, then the stem (style 1) between them; null when none is.
  static ORX3DVisuHandle* Pick(ORX3DVisuHandle& pointHandle, ORXViewer& viewer,
                               const ORXMathPoint2Df& pixel, float tolerance = 4);
};
