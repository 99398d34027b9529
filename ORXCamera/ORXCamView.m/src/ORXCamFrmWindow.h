// A camera's window: an auxiliary window on an editor's window that holds a copy of that window's
// viewer and shows the camera's view in it. It follows the camera's moves and the activation of
// viewers, and writes the camera back when the user has navigated in it. The application frame
// owns it once made.
#pragma once

#include "ORXCamModule.h"
#include "ORXCamSubscription.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXFrame/ORXFrmAuxWindow.h"

class ORX3DViewpoint;
class ORX2DViewpoint;

class ORXCamFrmWindow : public ORXImplements<ORXCamFrmWindow, ORXFrmAuxWindow> {
public:
  static constexpr ORXClassInfo Info{"ORXCamFrmWindow", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXFrmAuxWindow;

  // A window on the parent window showing a copy of the source viewer, titled with the camera's
  // name; without camera or source viewer it stays empty and follows nothing. Its view becomes
  // the camera's at the first ShowCamera.
  ORXCamFrmWindow(ORXFrmWindow* pParent, ORXViewer* pSourceViewer, ORXI3DCamera* pCamera);

  // Lets go of the viewpoints, the subscriptions and the camera, then ends the window.
  void DeleteWindow() override;
  // Puts the camera's view into the window, sectioned as the main window's view is.
  void ShowCamera();

protected:
  ~ORXCamFrmWindow() override;

private:
  void MakeViewer();
  void CopyViewer(ORXViewer& source, ORXViewer& destination);
  void FollowCameraMoves();
  void OnWindowViewpointAnimationStopped();
  void OnCameraMoved(void* pData);
  void OnViewerActivated();

  ORXSp<ORX3DViewpoint> _sp3DViewpoint;
  ORXSp<ORX2DViewpoint> _sp2DViewpoint;
  ORXCamSubscription _cameraMoved;
  ORXCamSubscription _animationStopped;
  ORXCamSubscription _viewerActivated;
  ORXCamSubscription _viewerSelected;
  ORXSp<ORXCallbackManager> _spPublisher;
  ORXSp<ORXI3DCamera> _spCamera;
};
