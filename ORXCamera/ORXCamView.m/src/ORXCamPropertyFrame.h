// The property frames of a camera's pages: the operations the editors call on either frame, and
// what both frames do alike (finding the camera among the edited objects, announcing a change,
// the page's modification flag, the sensitivity of the whole frame).
#pragma once

#include "ORXCamPropertyFrameOwner.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXDialog/ORXDialog.h"
#include "ORXMath/ORXMath.h"
#include "ORXNavigation/ORXINavigateObject.h"

#include <functional>
#include <string>
#include <vector>

class ORXCamSliderSpinner;

class ORXCamPropertyFrame : public ORXDlgFrame {
public:
  // Takes the camera to edit from the path elements given.
  virtual void SetEditedObjects(const ORXListValORXBaseUnknown_var& objects) = 0;
  // Commit: the camera's current values become the reference values.
  virtual void AcceptCameraValues() = 0;
  // Cancel: the reference values go back into the camera.
  virtual void RestoreCameraValues() = 0;
  // Shows the camera's current values again.
  virtual void UpdateFromCamera() = 0;
  virtual void OnEditorNotification() {}
  // The state on the frame and on every descendant dialog, depth first.
  virtual void SetSensitivity(unsigned long state);
  // The owner ends before the frame: the frame no longer tells it anything.
  void ForgetOwner() { _pOwner = nullptr; }

protected:
  // Where a camera stands and looks. The camera may derive its sight from origin and target as
  // they are written: written back in this order, it holds all four as they were read, whether or
  // not the target lies on the sight line.
  struct Placement {
    ORXMathPoint origin;
    ORXMathPoint target;
    ORXMathDirection sight{1, 0, 0};
    ORXMathDirection up{1, 0, 0};
  };
  static Placement ReadPlacement(ORXIFeatCamera* pCamera);
  static void WritePlacement(ORXIFeatCamera* pCamera, const Placement& placement);

  ORXCamPropertyFrame(ORXDialog* pParent, const char* name, ORXCamPropertyFrameOwner* pOwner,
                      unsigned long style);
  // Tells the owner that the frame is gone.
  ~ORXCamPropertyFrame() override;

  // The camera of the first path element that holds one (a new reference), or null.
  static ORXSp<ORXIFeatCamera> FirstCamera(const ORXListValORXBaseUnknown_var& objects);
  // An ORXModify for the camera on its model events.
  static void SendModify(ORXIFeatCamera* pCamera);
  // The frame changed the camera: an ORXModify for it, and every other open frame of the same
  // camera (the dialog's other page) shows it as it is now.
  void AnnounceChange(ORXIFeatCamera* pCamera);
  // The camera is asked to be redrawn when it can be.
  static void Redraw(ORXIFeatCamera* pCamera);
  // The modification flag of the page holding the frame (0 modified, 1 not), when it is a page.
  void SetPageModification(int flag);
  // A row of the frame named <prefix>SepFrame: the caption <prefix>SepLabel followed by the line
  // <prefix>Sep to the row's right side. Null when it cannot be made.
  static ORXDlgFrame* MakeSeparatorFrame(ORXDialog* pParent, const std::string& prefix);
  // change runs at every drag step and at the final modify of the wheel (none: nothing).
  void OnWheelChange(ORXCamSliderSpinner* pWheel, std::function<void()> change);
  // The whole subtree, this dialog excluded.
  static void SetSubtreeSensitivity(ORXCommand* pDialog, unsigned long state);

private:
  // Another frame changed this camera: the frame shows it again when it is its own.
  virtual void OnCameraChanged(ORXIFeatCamera* pCamera) = 0;
  // The frames alive, to tell each other of a change (UI thread only).
  static std::vector<ORXCamPropertyFrame*>& Frames();

  ORXCamPropertyFrameOwner* _pOwner;
};
