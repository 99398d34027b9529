// Cameras in glTF 2.0, both ways: how our frame (millimetres, Z up) and glTF's (metres, Y up) map
// onto each other, the lens a camera's extras keep, and the export of the scene's cameras.
#pragma once

#include "ORXHost/ORXFrame/ORXHostScene.h"

#include <cmath>
#include <vector>

namespace tinygltf {
class Model;
}

namespace orxcam::gltf {

// glTF's (x, y, z) in metres is our (1000 x, -1000 z, 1000 y) in millimetres: the quarter turn
// about X and the scale that the export's root node applies to the line geometry.
inline constexpr double kMillimetresPerMetre = 1000;
inline ORXMathDirection DirectionToGltf(const ORXMathDirection& d) { return {d.x, d.z, -d.y}; }
inline ORXMathDirection DirectionFromGltf(const ORXMathDirection& d) { return {d.x, -d.z, d.y}; }
inline ORXMathPoint PointToGltf(const ORXMathPoint& p) {
  return {p.x / kMillimetresPerMetre, p.z / kMillimetresPerMetre, -p.y / kMillimetresPerMetre};
}
inline ORXMathPoint PointFromGltf(const ORXMathPoint& p) {
  return DirectionFromGltf(p) * kMillimetresPerMetre;
}

// The lens as the module's lens page gives it: a 24 mm film height, and the focal length that
// shows half of it at the half view angle (a 45° half angle shows 12 mm: 12 mm focal length).
inline constexpr double kFilmHeight = 24;
inline double FocalLength(double halfAngleDegrees, double filmHeight = kFilmHeight) {
  return filmHeight / 2 / std::tan(halfAngleDegrees * ORXDegreeToRadian);
}
inline double HalfAngle(double focalLength, double filmHeight) {
  return std::atan(filmHeight / 2 / focalLength) / ORXDegreeToRadian;
}

// What a parallel camera shows: its viewer's half height at the focus distance (the eye to the
// target) is distance × tan(view angle) / zoom, and glTF's ymag is that half height.
inline double ParallelHalfHeight(double distance, double halfAngleDegrees, double zoom) {
  return distance * std::tan(halfAngleDegrees * ORXDegreeToRadian) / zoom;
}

// The keys of a camera's extras that carry what glTF's camera leaves out: the lens (millimetres,
// as lenses are given), the distance from the eye to the target (metres, as glTF's lengths), a
// perspective camera's zoom and whether the camera clips automatically.
inline constexpr const char* kFocalLength = "focalLength";
inline constexpr const char* kFilmHeightKey = "filmHeight";
inline constexpr const char* kTargetDistance = "targetDistance";
inline constexpr const char* kZoom = "zoom";
inline constexpr const char* kAutoClipping = "autoClipping";

// Unit quaternion [x, y, z, w] of a rotation given by the images of X, Y and Z, and back.
std::vector<double> Quaternion(const ORXMathTransformation& rotation);
ORXMathTransformation RotationOf(const std::vector<double>& quaternion);

// One node per camera of the scene, named after it, each holding a glTF camera: perspective yfov
// twice the view angle and the main viewer's aspect ratio; orthographic ymag the shown half height
// (ParallelHalfHeight) and xmag that times the aspect ratio; clipping as znear and zfar; the lens,
// the target distance (and a perspective camera's zoom, the clipping mode) in its extras.
// Answers the nodes, for the scene's list of roots.
std::vector<int> AddCameraNodes(tinygltf::Model& model, ORXHostScene& scene);

} // namespace orxcam::gltf
