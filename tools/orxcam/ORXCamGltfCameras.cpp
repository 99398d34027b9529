#include "ORXCamGltfCameras.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <limits>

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
  const double n = std::sqrt(x * x + y * y + z * z + w * w);
  return {x / n, y / n, z / n, w / n};
}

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

namespace {

std::vector<double> Coordinates(const ORXMathVector& v) { return {v.x, v.y, v.z}; }

tinygltf::Camera MakeCamera(ORXHostCamera& camera, double distance, double aspect) {
  tinygltf::Camera c;
  c.name = camera.GetObjectName();
  const double angle = camera.GetViewAngle();
  const double nearPlane = camera.GetNearPlane() / kMillimetresPerMetre;
  const double farPlane = camera.GetFarPlane() / kMillimetresPerMetre;
  tinygltf::Value::Object extras;
  extras[kFocalLength] = tinygltf::Value(FocalLength(angle));
  extras[kFilmHeightKey] = tinygltf::Value(kFilmHeight);
  extras[kTargetDistance] = tinygltf::Value(distance / kMillimetresPerMetre);
  extras[kAutoClipping] = tinygltf::Value(camera.GetAutoClippingActive());
  if (camera.GetProjectionType() == 1) {
    c.type = "orthographic";
    c.orthographic.ymag =
        ParallelHalfHeight(distance, angle, camera.GetZoom()) / kMillimetresPerMetre;
    c.orthographic.xmag = c.orthographic.ymag * aspect;
    c.orthographic.znear = std::max(nearPlane, 0.0);
    // glTF wants a finite far plane beyond the near one here.
    c.orthographic.zfar = std::isfinite(farPlane) && farPlane > c.orthographic.znear
                              ? farPlane
                              : std::max(c.orthographic.znear * 2, 1.0e6);
  } else {
    c.type = "perspective";
    c.perspective.yfov = 2 * angle * ORXDegreeToRadian;
    c.perspective.aspectRatio = aspect;
    // glTF wants a near plane above 0 here; 1 mm is the host's own default.
    c.perspective.znear = nearPlane > 0 ? nearPlane : 1 / kMillimetresPerMetre;
    // 0 is how tinygltf says "infinite" (it writes the value as it is).
    c.perspective.zfar = std::isfinite(farPlane) && farPlane > c.perspective.znear ? farPlane : 0;
    extras[kZoom] = tinygltf::Value(camera.GetZoom());
  }
  c.extras = tinygltf::Value(std::move(extras));
  return c;
}

} // namespace

std::vector<int> AddCameraNodes(tinygltf::Model& model, ORXHostScene& scene) {
  float width = 0, height = 0;
  scene.Viewer().GetGraphicSize(width, height);
  const double aspect = height > 0 ? double(width) / height : 1.0;
  std::vector<int> nodes;
  for (const ORXSp<ORXHostCamera>& spCamera : scene.CameraList()) {
    ORXHostCamera& camera = *spCamera;
    // The camera's placement, as the module draws it: right, up and sight directions.
    ORXMathTransformation placement;
    camera.GetAbsPosition(placement, nullptr, 1);
    const ORXMathDirection sight = placement.columns[2].Normalized();
    const ORXMathDirection up =
        (placement.columns[1] - sight * placement.columns[1].Dot(sight)).Normalized();
    const ORXMathPoint origin = camera.GetOrigin();

    model.cameras.push_back(MakeCamera(camera, origin.DistanceTo(camera.GetTarget()), aspect));
    // A glTF camera looks down its node's -Z with +Y up and +X to the right.
    ORXMathTransformation rotation;
    rotation.columns[0] = DirectionToGltf(sight.Cross(up));
    rotation.columns[1] = DirectionToGltf(up);
    rotation.columns[2] = DirectionToGltf(-sight);
    tinygltf::Node node;
    node.name = camera.GetObjectName();
    node.camera = static_cast<int>(model.cameras.size() - 1);
    node.translation = Coordinates(PointToGltf(origin));
    node.rotation = Quaternion(rotation);
    model.nodes.push_back(node);
    nodes.push_back(static_cast<int>(model.nodes.size() - 1));
  }
  return nodes;
}

} // namespace orxcam::gltf
