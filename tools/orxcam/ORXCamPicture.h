// The picture of a viewer: the product in grey wireframe, every representation the viewer shows
// and the editor's interactive objects (handles), projected through its main viewpoint and cut by
// its clipping planes, with the compass when it stands somewhere, the camera names and a caption.
// A camera window's viewer shows the main viewer's scene while its viewpoint is duplicated from
// the main viewer's (ORXVisManager); another viewer shows the product alone when a path to the
// document's product is attached to its main viewpoint (a property page's preview), and nothing
// otherwise.
#pragma once

#include "ORXHost/ORXFrame/ORXHostScene.h"

#include <optional>
#include <string>

struct _cairo;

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

// Draws the picture through the cairo context, in width x height pixels from the origin of its
// user space (what lies outside is left as it was).
void RenderViewer(ORXHostScene& scene, _cairo* pCairo, int width, int height,
                  const PictureOptions& options);

// Writes the PNG of the viewer at its graphic size; throws Error when it cannot.
void WritePicture(ORXHostScene& scene, const std::string& path, const PictureOptions& options);

// While it lives, the host's dialogs draw their 3D viewers (a property page's preview) as the
// scene's viewers are drawn, from each viewer's own main viewpoint, without labels.
class ViewerPainterScope {
public:
  explicit ViewerPainterScope(ORXHostScene& scene);
  ~ViewerPainterScope();
  ViewerPainterScope(const ViewerPainterScope&) = delete;
  ViewerPainterScope& operator=(const ViewerPainterScope&) = delete;
};

} // namespace orxcam
