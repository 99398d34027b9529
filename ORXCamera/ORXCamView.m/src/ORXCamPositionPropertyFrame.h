// The position page of a camera: the x, y and z of its eye and of its target in slider-spinners
// (metres, in the user's length unit and decimals), and its update-from-view option. Edits go to
// the camera at once; commit keeps them, cancel writes back the values from when the frame took
// the camera.
#pragma once

#include "ORXCamModule.h"
#include "ORXCamPropertyFrame.h"
#include "ORXDialog/ORXDlgSpinner.h"
#include "ORXMath/ORXMath.h"

#include <array>

class ORXCamSliderSpinner;
class ORXDlgCheckButton;

class ORXCamPositionPropertyFrame
    : public ORXImplements<ORXCamPositionPropertyFrame, ORXCamPropertyFrame> {
public:
  static constexpr ORXClassInfo Info{"ORXCamPositionPropertyFrame", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXDlgFrame;

  // The frame is made with the style | 1; it reads the user's length unit and decimals once.
  ORXCamPositionPropertyFrame(ORXDialog* pParent, const char* name,
                              ORXCamPropertyFrameOwner* pOwner, unsigned long style);

  void SetEditedObjects(const ORXListValORXBaseUnknown_var& objects) override;
  void AcceptCameraValues() override;
  void RestoreCameraValues() override;
  void UpdateFromCamera() override;
  const char* GetResourceFilename(int index) const override;

  // The spinner unit of a "LENGTH" setting.
  static ORXDlgControl::Unit UnitOfLengthSetting(int setting);

protected:
  ~ORXCamPositionPropertyFrame() override;

private:
  ORXCamSliderSpinner* MakeWheel(const char* name, ORXDlgControl::Unit unit, int decimals);
  void ShowPoints();
  void OnCameraChanged(ORXIFeatCamera* pCamera) override;
  void OnOriginChange();
  void OnTargetChange();
  void OnOptionChange();

  ORXSp<ORXIFeatCamera> _spCamera;
  std::array<ORXCamSliderSpinner*, 3> _originWheels{};
  std::array<ORXCamSliderSpinner*, 3> _targetWheels{};
  ORXDlgCheckButton* _pUpdateButton = nullptr;
  Placement _reference;
  int _referenceUpdateState = 0;
};
