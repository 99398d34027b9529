#include "ORXHost/ORXManipulation/ORXHostManipulation.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"

#include <cmath>

namespace {

struct Ray {
  ORXMathPoint start;
  ORXMathDirection direction;
};

Ray PixelRay(ORXViewer& viewer, const ORXMathPoint2Df& pixel) {
  float width = 0, height = 0;
  viewer.GetGraphicSize(width, height);
  Ray ray;
  viewer.GetMain3DViewpoint().PixelRay(pixel.x, pixel.y, width, height, ray.start, ray.direction);
  return ray;
}

// Compared with values from unit vectors: the cosine between ray and normal in HitPlane, the
// squared sine between the two lines in NearestOnLine.
constexpr double kParallel = 1e-9;

bool HitPlane(const Ray& ray, const ORXMathPlane& plane, ORXMathPoint& hit) {
  const ORXMathDirection n = plane.normal.Normalized();
  const ORXMathDirection d = ray.direction.Normalized();
  const double denominator = d.Dot(n);
  if (std::abs(denominator) < kParallel) return false;
  // The factor may be negative, so a plane behind the start is hit as well. From (0,0,10) along
  // (0,0,-1), the plane z = 0 gives -10 / -1 = 10 and the hit (0,0,0).
  hit = ray.start + d * ((plane.origin - ray.start).Dot(n) / denominator);
  return true;
}

// The point of the line nearest to the ray's line.
bool NearestOnLine(const Ray& ray, const ORXMathPoint& origin, const ORXMathDirection& direction,
                   ORXMathPoint& nearest) {
  const ORXMathDirection u = direction.Normalized();
  const ORXMathDirection v = ray.direction.Normalized();
  const ORXMathVector w = origin - ray.start;
  const double b = u.Dot(v), d = u.Dot(w), e = v.Dot(w);
  // With unit directions this is the squared sine of the angle between the lines; near zero they
  // are parallel and no single point is nearest.
  const double denominator = 1 - b * b;
  if (denominator < kParallel) return false;
  // For the x axis and a ray from (3,4,10) along (0,0,-1), b is 0 and d is -3, which gives the
  // point (3,0,0).
  nearest = origin + u * ((b * e - d) / denominator);
  return true;
}

double PixelDistance(const ORXMathPoint2Df& a, const ORXMathPoint2Df& b) {
  return std::hypot(double(a.x) - b.x, double(a.y) - b.y);
}

double SegmentDistance(const ORXMathPoint2Df& p, const ORXMathPoint2Df& a,
                       const ORXMathPoint2Df& b) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y;
  const double length2 = dx * dx + dy * dy;
  // A segment of no length is treated as the point a.
  double t = length2 > 0 ? ((double(p.x) - a.x) * dx + (double(p.y) - a.y) * dy) / length2 : 0;
  // Keeps the foot point on the segment: from (0,0) to (10,0), the pixel (13,4) has t = 1.3, which
  // becomes 1 and gives a distance of 5.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(double(p.x) - (a.x + t * dx), double(p.y) - (a.y + t * dy));
}

// Looks at direct children only and takes the first of the style; null when there is none.
ORX3DVisuHandle* ChildOfStyle(ORX3DVisuHandle& handle, int style) {
  for (ORXCommand* pChild : handle.GetChildren())
    if (auto* pSub = dynamic_cast<ORX3DVisuHandle*>(pChild); pSub && pSub->GetStyle() == style)
      return pSub;
  return nullptr;
}

} // namespace

// Whenever a ray gives no usable point, or the style is not handled, the result is a default-made
// transformation.
ORXMathTransformation ORXHostManipulation::Step(ORX3DVisuHandle& handle, ORXViewer& viewer,
                                                const ORXMathPoint2Df& from,
                                                const ORXMathPoint2Df& to) {
  const Ray r0 = PixelRay(viewer, from), r1 = PixelRay(viewer, to);
  switch (handle.GetStyle()) {
  case ORX3DVisuHandle::AXIS_TRANSLATION: {
    const ORXMathPoint origin = handle.GetWorldPosition().origin;
    const ORXMathDirection direction = handle.GetTranslationDirection();
    ORXMathPoint p0, p1;
    // Both points lie on the handle's line, so the step runs along it however the pixel strayed to
    // the side.
    if (NearestOnLine(r0, origin, direction, p0) && NearestOnLine(r1, origin, direction, p1))
      return ORXMathTransformation::Translation(p1 - p0);
    break;
  }
  case ORX3DVisuHandle::PLANE_TRANSLATION: {
    ORXMathPoint p0, p1;
    if (HitPlane(r0, handle.GetTranslationPlane(), p0) &&
        HitPlane(r1, handle.GetTranslationPlane(), p1))
      return ORXMathTransformation::Translation(p1 - p0);
    break;
  }
  case ORX3DVisuHandle::POINT_ROTATION: {
    const ORXMathPoint centre = handle.GetRotationPoint();
    const ORXMathDirection sight =
        ORXMathDirection(viewer.GetMain3DViewpoint().GetSightDirection()).Normalized();
    // The plane of rotation faces the viewer: it passes through the centre, with the sight
    // direction as its normal.
    const ORXMathPlane plane(centre, sight);
    ORXMathPoint p0, p1;
    if (!HitPlane(r0, plane, p0) || !HitPlane(r1, plane, p1)) break;
    const ORXMathVector a = p0 - centre, b = p1 - centre;
    // A pixel right on the centre has no direction from it, hence no angle.
    if (a.SquareNorm() == 0 || b.SquareNorm() == 0) break;
    // The two arguments are the sine and cosine of the signed angle, scaled alike, so the lengths
    // of a and b cancel out. With the sight along z, a = (1,0,0) and b = (0,1,0) give atan2(1, 0),
    // a quarter turn.
    return ORXMathTransformation::Rotation(centre, sight,
                                           std::atan2(sight.Dot(a.Cross(b)), a.Dot(b)));
  }
  default:
    break;
  }
  return {};
}

bool ORXHostManipulation::Drag(ORX3DVisuHandle* pHandle, ORXViewer& viewer,
                               const std::vector<ORXMathPoint2Df>& path) {
  if (!pHandle || path.empty()) return false;
  ORXSp<ORX3DVisuHandle> spHandle(pHandle);
  ORXHostFrame& frame = ORXHostFrame::Get();
  bool completed = true;
  auto send = [&](ORXNotification* pNotification) {
    // The call comes before the &&, so the remaining notifications are sent even after one did not
    // complete.
    completed = frame.Call([&] { spHandle->Notify(pNotification); }) && completed;
  };
  send(ORXManipulator::GetORXPreactivate());
  send(ORXManipulator::GetORXBeginManipulate());
  // A path of n pixels gives n - 1 steps; a single pixel sends just the opening and closing
  // notifications.
  for (std::size_t i = 1; i < path.size(); ++i) {
    completed = frame.Call([&] {
      // The step runs from the previous pixel, not from the start of the drag, so listeners get
      // increments to add up.
      spHandle->SetStep(Step(*spHandle, viewer, path[i - 1], path[i]));
      spHandle->Notify(ORXManipulator::GetORXManipulate());
    }) && completed;
    // Cleared outside the request, so that the step is gone even if the request did not complete.
    spHandle->SetStep(std::nullopt);
  }
  send(ORXManipulator::GetORXEndManipulate());
  return completed;
}

// Gives the model length of a hundredth of half the view's height, taking the viewpoint's angle as
// the half angle. In a conic view with 45 degrees and a depth of 1000, that is 1000 * 1 / 100 =
// 10.
double ORXHostManipulation::ScreenUnit(ORXViewer& viewer, const ORXMathPoint& point) {
  constexpr double kUnitsPerHalfHeight = 100;
  const ORX3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
  const double tangent = std::tan(viewpoint.GetAngle() * ORXDegreeToRadian);
  if (viewpoint.GetProjectionType() == ORX3DViewpoint::CONIC) {
    const ORXMathDirection sight = ORXMathDirection(viewpoint.GetSightDirection()).Normalized();
    const double depth = (point - ORXMathPoint(viewpoint.GetOrigin())).Dot(sight);
    // A point at or behind the eye gives 0, which Pick takes as nothing to pick.
    return depth > 0 ? depth * tangent / kUnitsPerHalfHeight : 0;
  }
  // A zoom of zero or less counts as 1, which keeps the division below defined.
  const double zoom = viewpoint.GetZoom() > 0 ? viewpoint.GetZoom() : 1.0;
  return viewpoint.GetFocus() * tangent / zoom / kUnitsPerHalfHeight;
}

ORX3DVisuHandle* ORXHostManipulation::Pick(ORX3DVisuHandle& pointHandle, ORXViewer& viewer,
                                           const ORXMathPoint2Df& pixel, float tolerance) {
  const ORXMathAxis world = pointHandle.GetWorldPosition();
  const double unit = ScreenUnit(viewer, world.origin);
  if (unit <= 0) return nullptr;
  // The knob sits 10 screen units along the third axis, so its distance in the model grows with
  // the depth in a conic view.
  const ORXMathPoint knob = world.origin + world.third.Normalized() * (10 * unit);
  float width = 0, height = 0;
  viewer.GetGraphicSize(width, height);
  const ORX3DViewpoint& viewpoint = viewer.GetMain3DViewpoint();
  const ORXSupport& support = viewer.GetSupport();
  ORXMathPoint2Df origin2D, knob2D;
  if (!viewpoint.ProjectPoint(ORXMathPointf(world.origin), origin2D, width, height,
                              viewer.GetMMInSupportUnit(), support.GetRatioWH()) ||
      !viewpoint.ProjectPoint(ORXMathPointf(knob), knob2D, width, height,
                              viewer.GetMMInSupportUnit(), support.GetRatioWH()))
    return nullptr;
  // The two ends are tested before the line between them, because the segment contains both; the
  // other way round, a pixel on an end would count as the axis.
  if (PixelDistance(pixel, origin2D) <= tolerance)
    return ChildOfStyle(pointHandle, ORX3DVisuHandle::PLANE_TRANSLATION);
  if (PixelDistance(pixel, knob2D) <= tolerance)
    return ChildOfStyle(pointHandle, ORX3DVisuHandle::POINT_ROTATION);
  if (SegmentDistance(pixel, origin2D, knob2D) <= tolerance)
    return ChildOfStyle(pointHandle, ORX3DVisuHandle::AXIS_TRANSLATION);
  return nullptr;
}
