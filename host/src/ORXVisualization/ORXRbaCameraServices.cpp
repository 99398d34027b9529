/*
 * Converts between focus points, distances and screen positions for a camera's viewpoint, and
 * tells which application is current.
 */
#include "ORXVisualization/ORXRbaCameraServices.h"
#include "ORXFrame/ORXApplicationUtils.h"
#include "ORXHost/ORXServices/ORXHostServices.h"

void ORXRbaCameraServices::Convert2DFocusPointRatioToScreenCoordinates(double ratioX, double ratioY,
                                                                       double width, double height,
                                                                       double& x, double& y) {
  // Ratios 0.5 and 0.25 on 800 by 600 give (400, 150). Nothing is rounded or clamped, so a ratio
  // above 1 lands outside the area.
  x = ratioX * width;
  y = ratioY * height;
}

float ORXRbaCameraServices::GetFocusDistance(ORX3DViewpoint& viewpoint,
                                             const ORXMathPointf& point) {
  ORXHostServices::Get().Enter("ORXRbaCameraServices::GetFocusDistance",
                               ORXHostServices::Text(point.x) + "," +
                                   ORXHostServices::Text(point.y) + "," +
                                   ORXHostServices::Text(point.z));
  const ORXMathDirection sight = ORXMathDirection(viewpoint.GetSightDirection()).Normalized();
  // This is the depth along the sight, not the straight distance: from an eye at the origin
  // looking along z, the point (3,0,4) gives 4, not 5. A point behind the eye gives a negative
  // value.
  return static_cast<float>((ORXMathPoint(point) - ORXMathPoint(viewpoint.GetOrigin())).Dot(sight));
}

void ORXRbaCameraServices::SetFocusDistance(ORX3DViewpoint& viewpoint, float distance) {
  ORXHostServices::Get().Enter("ORXRbaCameraServices::SetFocusDistance",
                               ORXHostServices::Text(distance));
  viewpoint.SetFocusDistance(distance);
}

bool ORXApplicationUtils::IsCurrentApp(int application) {
  return ORXHostServices::Get().GetCurrentApp() == application;
}
