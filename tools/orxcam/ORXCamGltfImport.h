// The cameras of a glTF 2.0 file as cameras of a scene: `orxcam --import-gltf FILE` and a scene
// file's "importGltf".
#pragma once

#include "ORXCamScene.h"

#include <ostream>
#include <string>
#include <vector>

namespace orxcam {

// Reads a .gltf (buffers embedded or beside it) or a .glb, told apart by their content. Every node
// that holds a camera gives a camera, in the order of the nodes, named after the node (or
// "camera<node index>"), made unique against the scene's cameras with "-2", "-3", ...
//  - Placement from the node's world transform (its parents' matrices and TRS applied), glTF's
//    metres and Y up turned into our millimetres and Z up as the export does the other way; up is
//    made perpendicular to the sight.
//  - Target on the sight, at the extras' targetDistance, else at the scene's product centre's
//    depth along the sight when that is at least 1 mm ahead, else 1 m ahead.
//  - Perspective: view angle yfov / 2; orthographic: view angle 30 (a scene camera's default) and
//    the zoom that shows 2 × ymag at the target's distance (gltf::ParallelHalfHeight); the
//    extras' focal length and film height, when present, give the view angle instead.
//  - Clipping from znear and zfar (none or 0: infinite), not automatic unless the extras say.
// The file and its buffers are read only when they are regular files of at most kMaxSceneBytes,
// never blocking; images are not read. Throws Error "<path>: <JSON pointer>: <what is wrong>"
// for a bad file. pSideFiles, when given, receives the buffers and images the file names; the
// progress of a large import (Progress::kLargeScene cameras or more) goes to pProgress when given.
std::vector<CameraDesc> ReadGltfCameras(const std::string& path, const SceneDesc& scene,
                                        std::vector<std::string>* pSideFiles = nullptr,
                                        std::ostream* pProgress = nullptr);

// How deep arrays and objects may nest in a glTF file (its own structure needs 7 or so); a deeper
// one is refused before it is parsed, which recurses.
inline constexpr int kMaxGltfNesting = 64;

} // namespace orxcam
