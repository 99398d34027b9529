// Cameras in glTF 2.0, both ways: how our frame (millimetres, Z up) and glTF's (metres, Y up) map
// onto each other, the lens a camera's extras keep, and the export of the scene's cameras.
#pragma once

#include "ORXHost/ORXFrame/ORXHostScene.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orxcam {
class JsonWriter;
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

// Whether two numbers agree within single precision, as another tool that keeps them as floats
// writes them back (a relative difference of at most 1e-6).
inline bool Agree(double a, double b) {
  return std::abs(a - b) <= 1e-6 * std::max(std::abs(a), std::abs(b));
}

// The box around the scene's product, none without a box.
std::optional<ORXBox> ProductExtent(ORXHostScene& scene);

// The near and far planes (millimetres ahead of the eye, along the sight) a viewer computes for a
// camera that clips automatically: they hold the camera's target and the product's box, the far
// plane just beyond the deepest of them (a thousandth more), the near one just before the nearest
// (a thousandth less) but never nearer than a millionth of the far one, as single-precision depth
// keeps about seven digits (an eye inside the box gets that millionth).
std::pair<double, double> AutomaticClipping(const ORXMathPoint& eye, const ORXMathDirection& sight,
                                            const ORXMathPoint& target, const ORXBox& extent);

// What a glTF file gave a camera that orxcam imported and keeps for the export, which writes it
// back: the width-to-height ratio (a perspective camera's aspectRatio, an orthographic one's
// xmag / ymag), written instead of the main viewer's, and the extras of other tools (each key with
// its value as JSON text), written beside orxcam's own.
struct Kept {
  std::optional<double> aspect;
  std::vector<std::pair<std::string, std::string>> extras;
};
// By camera, for the cameras that have something kept.
using KeptByCamera = std::map<const ORXHostCamera*, Kept>;

// The scene's cameras, one glTF camera each in their order, named after the camera: perspective
// yfov twice the view angle and the aspect ratio (the kept one, else the main viewer's);
// orthographic ymag the shown half height (ParallelHalfHeight) and xmag that times the aspect
// ratio; znear and zfar the camera's planes, or those of AutomaticClipping when it clips
// automatically in a scene with a product (without one there is nothing to frame: its own planes),
// an infinite far plane left out (perspective); the lens, the target distance (and a perspective
// camera's zoom, the clipping mode) in its extras, and the kept extras of other tools after them.
// Written as the "cameras" array's items.
void WriteCameras(JsonWriter& json, ORXHostScene& scene, const KeptByCamera* pKept);
// The camera's node, named as given, holding camera number `index`: its eye as translation, its
// turn as rotation (a glTF camera looks down -Z, +Y up).
void WriteCameraNode(JsonWriter& json, ORXHostCamera& camera, const std::string& name, int index);

} // namespace orxcam::gltf
