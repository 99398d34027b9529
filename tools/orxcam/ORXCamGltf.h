// The picture's line geometry as a glTF 2.0 file that other 3D tools open.
#pragma once

#include "ORXCamGltfCameras.h"

#include "ORXHost/ORXFrame/ORXHostScene.h"

#include <optional>
#include <string>

namespace orxcam {

class Progress;

// One node for the product and one per camera symbol, lines (and points for the eye markers)
// with one unlit-looking material per colour, in a single .gltf with its buffer embedded, written
// as it is made (OutputFile). Each node's name is its own: a camera's name is its camera node's,
// its symbol's node is "<camera> symbol", and a name taken already gets " 2", " 3", ...
// Coordinates stay in millimetres, Z up; the root node scales them to metres and turns them to
// glTF's Y up. Fixed-size groups are scaled as the main viewer shows them (FixedSizeFactor), so
// that the pyramids look as in the picture. The editor's handles, when there are any, and the
// compass, when it stands somewhere, get a node each ("Handles", "Compass"), at their size in the
// picture. Each camera is also a glTF camera on a node of its own beside the root
// (ORXCamGltfCameras.h), so that other 3D tools can look through it. Throws Error when the file
// cannot be written. With a progress, each camera symbol written is counted; with what is kept,
// the cameras imported from glTF get back what their file gave them (gltf::Kept).
void WriteGltf(ORXHostScene& scene, const std::string& path, const std::string& title,
               const std::optional<ORXMathAxis>& compass = std::nullopt,
               Progress* pProgress = nullptr, const gltf::KeptByCamera* pKept = nullptr);

} // namespace orxcam
