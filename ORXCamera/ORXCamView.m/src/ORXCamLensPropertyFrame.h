// The lens page of a camera: the projection (conical or cylindrical), the focal length (on a
// 24 mm film, in metres) or the zoom in slider-spinners that take each other's place, and a live
// preview of the camera's view. Every edit is written to the camera at once and moves the
// preview; navigating in the preview writes the camera. Commit keeps the edits, cancel writes
// back the values from when the frame took the camera.
#pragma once

#include "ORXCamModule.h"
#include "ORXCamPropertyFrame.h"
#include "ORXCamSubscription.h"
#include "ORXMath/ORXMath.h"

#include <vector>

class ORX3DIndicator;
class ORX3DViewpoint;
class ORXCamSliderSpinner;
class ORXDlgRadioButton;
class ORXNavigation3DViewer;

class ORXCamLensPropertyFrame : public ORXImplements<ORXCamLensPropertyFrame, ORXCamPropertyFrame> {
public:
  static constexpr ORXClassInfo Info{"ORXCamLensPropertyFrame", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXDlgFrame;

  ORXCamLensPropertyFrame(ORXDialog* pParent, const char* name, ORXCamPropertyFrameOwner* pOwner,
                          unsigned long style);

  void SetEditedObjects(const ORXListValORXBaseUnknown_var& objects) override;
  void AcceptCameraValues() override;
  void RestoreCameraValues() override;
  void UpdateFromCamera() override;
  const char* GetResourceFilename(int index) const override;

  // Shared by every lens frame: 1 while the notification of a frame's own set-up of its preview
  // is still to come.
  static int previewInitialising;

protected:
  ~ORXCamLensPropertyFrame() override;

private:
  // The preview's viewpoint as the frame last saw it: what it set there itself, or the user's
  // navigation it took into the camera. A notification that finds it unchanged is the frame's
  // own change coming back and writes nothing.
  struct PreviewState {
    ORXMathPointf origin;
    ORXMathDirectionf sight;
    ORXMathDirectionf up;
    float focus = 0;
    float angle = 0;
    float zoom = 0;
    int projection = 0;
    friend bool operator==(const PreviewState&, const PreviewState&) = default;
  };
  PreviewState ReadPreview() const;
  void OnCameraChanged(ORXIFeatCamera* pCamera) override;
  void KeepReferenceValues();
  void ShowCamera();
  void ShowProjection(int projection);
  void SetPreviewFromCamera();
  void OnViewerCreated();
  void OnViewerDestroyed();
  void OnProjectionChange();
  void OnFocalChange();
  void OnZoomChange();
  void OnViewpointChanged();
  void OnAnimationStarted();
  // The preview takes the current window viewer's view modes and infinite environment.
  void CopyCurrentViewer();
  // The UI-active product shown in the preview; undone when the viewer or the frame ends.
  void AttachProduct();
  void DetachProduct();

  ORXSp<ORXIFeatCamera> _spCamera;
  ORXDlgRadioButton* _pConicalRadio = nullptr;
  ORXDlgRadioButton* _pCylindricalRadio = nullptr;
  ORXDlgFrame* _pFocalFrame = nullptr;
  ORXDlgLabel* _pFocalLabel = nullptr;
  ORXCamSliderSpinner* _pFocalWheel = nullptr;
  ORXDlgLabel* _pZoomLabel = nullptr;
  ORXCamSliderSpinner* _pZoomWheel = nullptr;
  ORXNavigation3DViewer* _pViewer = nullptr;
  ORX3DViewpoint* _pViewpoint = nullptr;
  ORX3DIndicator* _pIndicator = nullptr; // a child of the frame
  bool _armed = false;
  bool _animating = false; // the camera's update flag was cleared for an animation
  PreviewState _seen;
  int _referenceProjection = 0;
  double _referenceAngle = 0;
  double _referenceFocusDistance = 0;
  double _referenceZoom = 0;
  double _filmHeight = 24.0;
  int _referenceUpdateFlag = 1;
  Placement _reference;
  ORXSp<ORXBaseUnknown> _spProductPath;
  std::vector<ORXIID> _interfaces;
  ORXCamSubscription _viewerDestroyed;
  ORXCamSubscription _animationStarted;
  ORXCamSubscription _animationStopped;
  ORXCamSubscription _viewpointModified;
};
