// A document as the reference host sets it up: a product of boxes, the cameras container, and the
// application frame (a layout whose main window, of the document's editor, has a 3D viewer with a
// rendering environment, and an editor with an empty selection), made current on construction.
// Destruction lets the viewer's reps go, deletes the model objects and resets the frame, so that
// nothing stays alive.
#pragma once

#include "ORXHost/ORXCameraModel/ORXHostCamera.h"
#include "ORXHost/ORXCameraModel/ORXHostCameraContainer.h"
#include "ORXHost/ORXCameraModel/ORXHostEnvironment.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXVisualization/ORX3DViewer.h"

class ORX_HOST_API ORXHostScene {
public:
  ORXHostScene();
  ~ORXHostScene();
  ORXHostScene(const ORXHostScene&) = delete;
  ORXHostScene& operator=(const ORXHostScene&) = delete;

  ORXHostCamera* AddCamera(const ORXCameraState& state);
  ORXHostCamera* FindCamera(std::string_view name) const;
  // Selects the cameras in the editor, each as the path (container, camera).
  void Select(const std::vector<ORXHostCamera*>& cameras);
  // Shows the cameras container in the main viewer as the host's visualization does.
  ORXRep* ShowCameras();

  ORXHostProduct& Product() { return *_spProduct; }
  ORXHostContainer& Cameras() { return *_spCameras; }
  const std::vector<ORXSp<ORXHostCamera>>& CameraList() const { return _cameras; }
  ORXFrmLayout& Layout() { return *_spLayout; }
  ORXFrmWindow& Window() { return *_spWindow; }
  ORX3DViewer& Viewer() { return *_spViewer; }
  ORXHostEnvironment& Environment() { return *_spEnvironment; }
  ORXFrmEditor& Editor() { return *_spEditor; }

private:
  ORXSp<ORXHostProduct> _spProduct;
  ORXSp<ORXHostContainer> _spCameras;
  std::vector<ORXSp<ORXHostCamera>> _cameras;
  ORXSp<ORXFrmLayout> _spLayout;
  ORXSp<ORXFrmWindow> _spWindow;
  ORXSp<ORX3DViewer> _spViewer;
  ORXSp<ORXHostEnvironment> _spEnvironment;
  ORXSp<ORXFrmEditor> _spEditor;
};
