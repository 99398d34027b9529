/*
 * Turns the scene's cameras into glTF cameras and the nodes that place them, and holds the
 * rotation and clipping arithmetic behind that. WriteCameras measures the viewer's aspect ratio
 * and the product's box once, then writes one JSON object per camera; WriteCameraNode writes a
 * camera's node separately. Both take the pose from the same helper, so the clipping depths and
 * the node's turn share one sight direction. A node refers to its camera by position, so its index
 * has to follow the order of the scene's camera list.
 */
#include "ORXCamGltfCameras.h"

#include "ORXCamJsonWriter.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace orxcam::gltf {

std::vector<double> Quaternion(const ORXMathTransformation& r) {
  // m[row][column]; the columns are the images of X, Y and Z. Shepperd's method: divide by the
  // largest of the four, so that no rotation loses precision.
  const auto m = [&r](int row, int column) {
    const ORXMathVector& c = r.columns[column];
    return row == 0 ? c.x : row == 1 ? c.y : c.z;
  };
  const double trace = m(0, 0) + m(1, 1) + m(2, 2);
  double x, y, z, w;
  // In each branch s is four times the component found as s / 4; the other three come from sums or
  // differences of mirrored entries. The identity has trace 3, so s = 4 and w = 1. A half turn
  // about X has trace -1, where the first branch would divide by 0; the second gives s = 4, x = 1,
  // w = 0.
  if (trace > 0) {
    const double s = 2 * std::sqrt(trace + 1);
    w = s / 4;
    x = (m(2, 1) - m(1, 2)) / s;
    y = (m(0, 2) - m(2, 0)) / s;
    z = (m(1, 0) - m(0, 1)) / s;
  } else if (m(0, 0) > m(1, 1) && m(0, 0) > m(2, 2)) {
    const double s = 2 * std::sqrt(1 + m(0, 0) - m(1, 1) - m(2, 2));
    w = (m(2, 1) - m(1, 2)) / s;
    x = s / 4;
    y = (m(0, 1) + m(1, 0)) / s;
    z = (m(0, 2) + m(2, 0)) / s;
  } else if (m(1, 1) > m(2, 2)) {
    const double s = 2 * std::sqrt(1 + m(1, 1) - m(0, 0) - m(2, 2));
    w = (m(0, 2) - m(2, 0)) / s;
    x = (m(0, 1) + m(1, 0)) / s;
    y = s / 4;
    z = (m(1, 2) + m(2, 1)) / s;
  } else {
    const double s = 2 * std::sqrt(1 + m(2, 2) - m(0, 0) - m(1, 1));
    w = (m(1, 0) - m(0, 1)) / s;
    x = (m(0, 2) + m(2, 0)) / s;
    y = (m(1, 2) + m(2, 1)) / s;
    z = s / 4;
  }
  // Takes out the small length error left when the columns are not exactly unit and perpendicular.
  const double n = std::sqrt(x * x + y * y + z * z + w * w);
  return {x / n, y / n, z / n, w / n};
}

// Needs four components that are not all 0, as it divides by the largest; their length need not be
// 1. {0, 0, 2, 2} becomes z = w = 0.7071, and column 0 is then {0, 1, 0}: a quarter turn about Z
// that takes X to Y.
ORXMathTransformation RotationOf(const std::vector<double>& q) {
  // Scaled by its largest component first, so that neither a huge nor a tiny quaternion
  // overflows or underflows on the way to its unit form.
  const double largest = std::max({std::abs(q[0]), std::abs(q[1]), std::abs(q[2]), std::abs(q[3])});
  const double a = q[0] / largest, b = q[1] / largest, c = q[2] / largest, d = q[3] / largest;
  const double n = std::sqrt(a * a + b * b + c * c + d * d);
  const double x = a / n, y = b / n, z = c / n, w = d / n;
  ORXMathTransformation r;
  r.columns[0] = {1 - 2 * (y * y + z * z), 2 * (x * y + w * z), 2 * (x * z - w * y)};
  r.columns[1] = {2 * (x * y - w * z), 1 - 2 * (x * x + z * z), 2 * (y * z + w * x)};
  r.columns[2] = {2 * (x * z + w * y), 2 * (y * z - w * x), 1 - 2 * (x * x + y * y)};
  return r;
}

std::optional<ORXBox> ProductExtent(ORXHostScene& scene) {
  const auto& boxes = scene.Product().GetBoxes();
  if (boxes.empty()) return std::nullopt;
  // Starts from a real box: one at the origin would stretch the extent of a product that lies away
  // from it.
  ORXBox extent = boxes.front();
  for (const ORXBox& b : boxes) {
    extent.min = {std::min(extent.min.x, b.min.x), std::min(extent.min.y, b.min.y),
                  std::min(extent.min.z, b.min.z)};
    extent.max = {std::max(extent.max.x, b.max.x), std::max(extent.max.y, b.max.y),
                  std::max(extent.max.z, b.max.z)};
  }
  return extent;
}

std::pair<double, double> AutomaticClipping(const ORXMathPoint& eye, const ORXMathDirection& sight,
                                            const ORXMathPoint& target, const ORXBox& extent) {
  // Depths are signed along the sight, so a corner behind the eye counts as negative. Starting
  // from the target keeps the far plane positive while the target is ahead of the eye, even with
  // the whole box behind it.
  double nearest = (target - eye).Dot(sight), deepest = nearest;
  for (int i = 0; i < 8; ++i) {
    // Bits 0, 1 and 2 of i pick the maximum in x, y and z: i = 5 is max x, min y, max z.
    const ORXMathPoint corner{i & 1 ? extent.max.x : extent.min.x,
                              i & 2 ? extent.max.y : extent.min.y,
                              i & 4 ? extent.max.z : extent.min.z};
    const double depth = (corner - eye).Dot(sight);
    nearest = std::min(nearest, depth);
    deepest = std::max(deepest, depth);
  }
  const double farPlane = deepest * (1 + 1e-3);
  // Depths from 500 to 2000 mm give planes at 499.5 and 2002. If nearest is negative, the floor
  // applies: 0.002002 for the same far plane.
  return {std::max(nearest * (1 - 1e-3), farPlane * 1e-6), farPlane};
}

namespace {

// The camera's placement, as the module draws it: its eye and its right, up and sight directions.
struct Placement {
  ORXMathPoint eye;
  ORXMathDirection sight, up;
};

Placement PlacementOf(ORXHostCamera& camera) {
  ORXMathTransformation placement;
  camera.GetAbsPosition(placement, nullptr, 1);
  Placement p;
  p.sight = placement.columns[2].Normalized();
  // Removes the part of up that lies along the sight; WriteCameraNode needs the two perpendicular
  // for its axes to form a rotation.
  p.up = (placement.columns[1] - p.sight * placement.columns[1].Dot(p.sight)).Normalized();
  p.eye = camera.GetOrigin();
  return p;
}

void WriteCamera(JsonWriter& json, ORXHostCamera& camera, double aspect,
                 const std::optional<ORXBox>& extent, const Kept* pKept) {
  const Placement placement = PlacementOf(camera);
  const double distance = placement.eye.DistanceTo(camera.GetTarget());
  const double angle = camera.GetViewAngle();
  const bool automatic = camera.GetAutoClippingActive();
  double nearPlane = camera.GetNearPlane(), farPlane = camera.GetFarPlane();
  if (automatic && extent)
    std::tie(nearPlane, farPlane) =
        AutomaticClipping(placement.eye, placement.sight, camera.GetTarget(), *extent);
  nearPlane /= kMillimetresPerMetre;
  farPlane /= kMillimetresPerMetre;
  const bool perspective = camera.GetProjectionType() != 1;

  json.StartObject();
  json.Key("name");
  json.String(camera.GetObjectName());
  json.Key("type");
  json.String(perspective ? "perspective" : "orthographic");
  json.Key(perspective ? "perspective" : "orthographic");
  json.StartObject();
  if (perspective) {
    json.Key("aspectRatio");
    json.Double(aspect);
    json.Key("yfov");
    // The view angle is a half angle in degrees, yfov the full angle in radians: 30 gives 1.0472.
    json.Double(2 * angle * ORXDegreeToRadian);
    // glTF wants a near plane above 0 here; 1 mm is the host's own default.
    const double znear = nearPlane > 0 ? nearPlane : 1 / kMillimetresPerMetre;
    json.Key("znear");
    json.Double(znear);
    // An infinite far plane is one left out.
    if (std::isfinite(farPlane) && farPlane > znear) {
      json.Key("zfar");
      json.Double(farPlane);
    }
  } else {
    // The zoom is already part of this height: 1000 mm at 45 degrees with zoom 2 shows 500 mm,
    // written as 0.5.
    const double ymag =
        ParallelHalfHeight(distance, angle, camera.GetZoom()) / kMillimetresPerMetre;
    json.Key("xmag");
    json.Double(ymag * aspect);
    json.Key("ymag");
    json.Double(ymag);
    const double znear = std::max(nearPlane, 0.0);
    json.Key("znear");
    json.Double(znear);
    // glTF wants a finite far plane beyond the near one here.
    json.Key("zfar");
    // The fallback is 1e6 metres; twice the near plane takes over only once that plane lies beyond
    // 5e5 metres.
    json.Double(std::isfinite(farPlane) && farPlane > znear ? farPlane
                                                            : std::max(znear * 2, 1.0e6));
  }
  json.EndObject();
  json.Key("extras");
  json.StartObject();
  json.Key(kFocalLength);
  // The importer prefers this to yfov. For an orthographic camera it is what preserves the view
  // angle, since ymag blends angle, distance and zoom.
  json.Double(FocalLength(angle));
  json.Key(kFilmHeightKey);
  json.Double(kFilmHeight);
  json.Key(kTargetDistance);
  json.Double(distance / kMillimetresPerMetre);
  json.Key(kAutoClipping);
  json.Bool(automatic);
  // An orthographic camera needs no zoom here: the importer works it out from ymag, the angle and
  // the target distance.
  if (perspective) {
    json.Key(kZoom);
    json.Double(camera.GetZoom());
  }
  if (pKept)
    for (const auto& [key, value] : pKept->extras) {
      json.Key(key);
      // The value is JSON text already, so quoting it as a string would change its type.
      json.Raw(value);
    }
  json.EndObject();
  json.EndObject();
}

} // namespace

void WriteCameras(JsonWriter& json, ORXHostScene& scene, const KeptByCamera* pKept) {
  float width = 0, height = 0;
  scene.Viewer().GetGraphicSize(width, height);
  // A viewer without height has no ratio to give, so the picture counts as square.
  const double viewerAspect = height > 0 ? double(width) / height : 1.0;
  const std::optional<ORXBox> extent = ProductExtent(scene);
  for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList()) {
    const Kept* pCameraKept = nullptr;
    if (pKept)
      if (const auto it = pKept->find(spCamera.get()); it != pKept->end())
        pCameraKept = &it->second;
    const double aspect = pCameraKept && pCameraKept->aspect ? *pCameraKept->aspect : viewerAspect;
    WriteCamera(json, *spCamera, aspect, extent, pCameraKept);
  }
}

void WriteCameraNode(JsonWriter& json, ORXHostCamera& camera, const std::string& name, int index) {
  const Placement p = PlacementOf(camera);
  // A glTF camera looks down its node's -Z with +Y up and +X to the right.
  ORXMathTransformation rotation;
  // Sight × up is the right-hand direction, which makes the three columns a right-handed set, as
  // Quaternion expects. A camera looking along our +Y with +Z up gets the identity, [0, 0, 0, 1].
  rotation.columns[0] = DirectionToGltf(p.sight.Cross(p.up));
  rotation.columns[1] = DirectionToGltf(p.up);
  rotation.columns[2] = DirectionToGltf(-p.sight);
  const ORXMathPoint eye = PointToGltf(p.eye);
  const std::vector<double> q = Quaternion(rotation);
  json.StartObject();
  json.Key("name");
  json.String(name);
  json.Key("camera");
  json.Int(index);
  json.Key("translation");
  json.Numbers({eye.x, eye.y, eye.z});
  json.Key("rotation");
  json.Numbers({q[0], q[1], q[2], q[3]});
  json.EndObject();
}

} // namespace orxcam::gltf
