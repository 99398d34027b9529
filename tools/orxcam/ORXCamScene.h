// The scene orxcam shows: what a scene file describes (or the embedded default scene), and how
// it becomes a document of the reference host.
#pragma once

#include "ORXCamGltfCameras.h"

#include "ORXHost/ORXFrame/ORXHostScene.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace orxcam {

struct CameraDesc {
  std::string name;
  ORXMathPoint origin, target;
  ORXMathDirection up{0, 0, 1};
  double viewAngle = 30; // half angle, degrees
  int projection = 0;    // as a camera gives it: 0 perspective, 1 parallel
  double zoom = 1;
  bool selected = false;
  bool active = false; // the camera the main viewer's environment looks through
  // 0: placed by its origin, target and up; 1: placed by its absolute placement (taken from them),
  // as a camera attached to a part is.
  int mode = 0;
  // Clipping (millimetres), the host's defaults unless a glTF import gives the file's.
  bool autoClipping = true;
  double nearPlane = 1, farPlane = 100000;
  // What a glTF file gave the camera, which its export writes back.
  gltf::Kept kept;
};

struct ViewpointDesc {
  ORXMathPoint origin, target;
  ORXMathDirection up{0, 0, 1};
  double viewAngle = 30; // half angle, degrees
  bool parallel = false;
  double zoom = 1;
};

struct SceneDesc {
  std::vector<ORXBox> boxes;
  std::vector<CameraDesc> cameras;
  int width = 800, height = 600;
  // Absent: a view of the whole scene from the front left, above.
  std::optional<ViewpointDesc> viewpoint;
  nlohmann::json session = nlohmann::json::array();
  // "importGltf": a glTF file whose cameras join the scene, as the scene file names it (relative
  // to the scene file's directory); empty for none.
  std::string importGltf;
  // What the run should say before it starts (a camera beyond kShapeKeepingCoordinate).
  std::vector<std::string> warnings;
};

// The most a scene file may hold, in bytes; a larger one, or anything but a regular file, is
// refused before it is read.
inline constexpr long kMaxSceneBytes = 16L << 20;
// The deepest that arrays and objects may nest in a scene file (a scene needs 5: a step's path
// of pixels); a deeper one is refused before anything is built from it.
inline constexpr int kMaxNesting = 16;

// The one set of limits of a camera, wherever it comes from (a scene file, a glTF import; the
// coordinates' kMaxCoordinate is in ORXCamJson.h): what a scene file accepts, the export writes
// and the import reads back. The eye and the target at least kMinTargetDistance apart (mm), the
// half view angle strictly between the two angles (degrees), the zoom strictly between the two.
inline constexpr double kMinTargetDistance = 1e-3;
inline constexpr double kMinViewAngle = 1e-3, kMaxViewAngle = 90;
inline constexpr double kMinZoom = 1e-9, kMaxZoom = 1e9;

// The module narrows a camera's symbol to single precision: beyond this many millimetres from the
// world origin on an axis, the pyramid's corners move by more than 1% of its size, and the
// symbols stop keeping their shape (measured by
// OrxcamTest.SymbolsKeepTheirShapeUpToTheStatedRange). A scene with a camera farther out is drawn
// with a warning.
inline constexpr double kShapeKeepingCoordinate = 1e6;

// The embedded default scene (with its session), as a scene file would hold it.
const char* DefaultSceneText();
// The text of a scene file: InputError when it cannot be read (not a regular file, larger than
// kMaxSceneBytes).
std::string ReadSceneText(const std::string& path);
// Reads a scene file: InputError when it cannot be read (ReadSceneText), is not JSON, nests
// deeper than kMaxNesting, or has a bad field.
SceneDesc ReadSceneFile(const std::string& path);
// Parses JSON text: InputError when it is not JSON or nests deeper than kMaxNesting.
nlohmann::json ParseJsonText(const std::string& text);
// Parses the text of a scene file (errors as ReadSceneFile).
SceneDesc ParseSceneText(const std::string& text);
SceneDesc ParseScene(const nlohmann::json& scene);

// The viewpoint the main viewer gets: the scene's own, or one framing every box and camera.
ViewpointDesc ChooseViewpoint(const SceneDesc& scene);
// Fills an empty host document: product boxes, cameras (selected ones in the editor's selection,
// the active one in the viewer's environment), main viewer size and viewpoint.
void BuildScene(ORXHostScene& host, const SceneDesc& scene);

} // namespace orxcam
