// The scene orxcam shows: what a scene file describes (or the embedded default scene), and how
// it becomes a document of the reference host.
#pragma once

#include "ORXHost/ORXHostScene.h"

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
};

// The embedded default scene (with its session), as a scene file would hold it.
const char* DefaultSceneText();
// Reads a scene file; Error when it cannot be read or is not JSON, InputError for a bad field.
SceneDesc ReadSceneFile(const std::string& path);
// Parses the text of a scene file (errors as ReadSceneFile).
SceneDesc ParseSceneText(const std::string& text);
SceneDesc ParseScene(const nlohmann::json& scene);

// The viewpoint the main viewer gets: the scene's own, or one framing every box and camera.
ViewpointDesc ChooseViewpoint(const SceneDesc& scene);
// Fills an empty host document: product boxes, cameras (selected ones in the editor's selection,
// the active one in the viewer's environment), main viewer size and viewpoint.
void BuildScene(ORXHostScene& host, const SceneDesc& scene);

} // namespace orxcam
