// The picture of a viewer: the product in grey wireframe, every representation the viewer shows
// and the editor's interactive objects (handles), projected through its main viewpoint and cut by
// its clipping planes, with the compass when it stands somewhere, the camera names and a caption.
// A camera window's viewer shows the main viewer's scene while its viewpoint is duplicated from
// the main viewer's (ORXVisManager); otherwise it shows nothing.
#pragma once

#include "ORXHost/ORXHostScene.h"

#include <optional>
#include <string>

namespace orxcam {

struct PictureOptions {
  std::string title;  // the caption's first line (the scene's name)
  bool labels = true; // camera names, caption and legend
  // Where the 3D compass stands, once a session step placed it; drawn as a small tri-axis glyph.
  std::optional<ORXMathAxis> compass;
  // The viewer drawn (null: the main viewer) and what the caption calls it.
  ORXViewer* pViewer = nullptr;
  std::string viewerName = "main viewer";
};

// Writes the PNG; throws Error when it cannot.
void WritePicture(ORXHostScene& scene, const std::string& path, const PictureOptions& options);

} // namespace orxcam
