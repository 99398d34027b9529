// The picture of the main viewer: the product in grey wireframe and every representation the
// viewer shows, projected through its main viewpoint, with the camera names and a caption.
#pragma once

#include "ORXHost/ORXHostScene.h"

#include <string>

namespace orxcam {

struct PictureOptions {
  std::string title;  // the caption's first line (the scene's name)
  bool labels = true; // camera names, caption and legend
};

// Writes the PNG; throws Error when it cannot.
void WritePicture(ORXHostScene& scene, const std::string& path, const PictureOptions& options);

} // namespace orxcam
