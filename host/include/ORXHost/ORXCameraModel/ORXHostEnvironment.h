// A viewer's rendering environment: the camera looked through and the rendering settings.
#pragma once

#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXVisualization/ORXHostView.h"
#include "ORXObjectModeler/ORXComponent.h"
#include "ORXVisualization/ORXViewer.h"

// What an environment holds, copied as a whole when it is cloned.
struct ORXHostEnvironmentState {
  ORXSp<ORXICamFeatCamera> _spActive;
  int _settingsFlag = 1;
  int _commits = 0;
  float _iSO = 100;
  float _shutterTime = 100;
  bool _physicalExposureActive = false;
  bool _autoExposureActive = false;
  float _autoExposureValue = 0;
  float _autoExposureMinClamp = -10;
  float _autoExposureMaxClamp = 20;
  bool _bloomActive = false;
  float _bloomIntensity = 10;
  bool _physicalBloomActive = false;
  float _physicalBloomIntensity = 1;
  float _vignetting = 0;
  bool _toneMappingActive = false;
  int _toneMappingType = 1;
  float _photographic_Whites = 1;
  float _photographic_Blacks = 0;
  float _photographic_Saturation = 1;
  bool _photographic_AutoCorrection = false;
  float _reinhard05_Contrast = 0.5;
  float _reinhard05_Intensity = 0;
  float _reinhard05_ChromaticAdaptation = 0;
  float _reinhard05_LightAdaptation = 1;
  bool _colorCorrection_Active = false;
  float _colorCorrection_Recovery = 0;
  float _colorCorrection_FillLights = 0;
  float _colorCorrection_Blacks = 0;
  float _colorCorrection_Brightness = 0;
  float _colorCorrection_Contrast = 0;
  float _colorCorrection_Saturation = 100;
  float _gamma = 2.2f;
  bool _lUTActive = false;
  int _lUTIndex = 0;
};

class ORX_HOST_API ORXHostEnvironment
    : public ORXImplements<ORXHostEnvironment, ORXComponent, ORXICamInfinitEnvironment>,
      private ORXHostEnvironmentState {
public:
  static constexpr ORXClassInfo Info{"ORXHostEnvironment", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  ORXHostEnvironment() = default;

  void GetActiveCamera(ORXSp<ORXICamFeatCamera>& spCamera) override { spCamera = _spActive; }
  // A change of the active camera rebuilds what the viewers of this environment show, as a
  // platform's visualization does (ORXHostFrame::RebuildShown): a camera that stops being active
  // gets its symbol back, one that starts loses it. The viewer the environment is shown in
  // (ShowIn) then looks through the new active camera: it takes the camera's view when the camera
  // becomes active (it does not follow the camera's later moves), and gets back the view it had
  // before the first active camera when there is none any more.
  void SetActiveCamera(ORXICamFeatCamera* pCamera, int = 0) override;
  // The viewer whose main viewpoint looks through the active camera; null for none. Not the
  // environment's owner: whoever sets it clears it before the viewer goes.
  void ShowIn(ORXViewer* pViewer) { _pViewer = pViewer; }

  float GetISO() override { return _iSO; }
  void SetISO(float value) override { _iSO = value; }
  float GetShutterTime() override { return _shutterTime; }
  void SetShutterTime(float value) override { _shutterTime = value; }
  bool GetPhysicalExposureActive() override { return _physicalExposureActive; }
  void SetPhysicalExposureActive(bool value) override { _physicalExposureActive = value; }
  bool GetAutoExposureActive() override { return _autoExposureActive; }
  void SetAutoExposureActive(bool value) override { _autoExposureActive = value; }
  float GetAutoExposureValue() override { return _autoExposureValue; }
  void SetAutoExposureValue(float value) override { _autoExposureValue = value; }
  float GetAutoExposureMinClamp() override { return _autoExposureMinClamp; }
  void SetAutoExposureMinClamp(float value) override { _autoExposureMinClamp = value; }
  float GetAutoExposureMaxClamp() override { return _autoExposureMaxClamp; }
  void SetAutoExposureMaxClamp(float value) override { _autoExposureMaxClamp = value; }
  bool GetBloomActive() override { return _bloomActive; }
  void SetBloomActive(bool value) override { _bloomActive = value; }
  float GetBloomIntensity() override { return _bloomIntensity; }
  void SetBloomIntensity(float value) override { _bloomIntensity = value; }
  bool GetPhysicalBloomActive() override { return _physicalBloomActive; }
  void SetPhysicalBloomActive(bool value) override { _physicalBloomActive = value; }
  float GetPhysicalBloomIntensity() override { return _physicalBloomIntensity; }
  void SetPhysicalBloomIntensity(float value) override { _physicalBloomIntensity = value; }
  float GetVignetting() override { return _vignetting; }
  void SetVignetting(float value) override { _vignetting = value; }
  bool GetToneMappingActive() override { return _toneMappingActive; }
  void SetToneMappingActive(bool value) override { _toneMappingActive = value; }
  int GetToneMappingType() override { return _toneMappingType; }
  void SetToneMappingType(int value) override { _toneMappingType = value; }
  float GetPhotographic_Whites() override { return _photographic_Whites; }
  void SetPhotographic_Whites(float value) override { _photographic_Whites = value; }
  float GetPhotographic_Blacks() override { return _photographic_Blacks; }
  void SetPhotographic_Blacks(float value) override { _photographic_Blacks = value; }
  float GetPhotographic_Saturation() override { return _photographic_Saturation; }
  void SetPhotographic_Saturation(float value) override { _photographic_Saturation = value; }
  bool GetPhotographic_AutoCorrection() override { return _photographic_AutoCorrection; }
  void SetPhotographic_AutoCorrection(bool value) override { _photographic_AutoCorrection = value; }
  float GetReinhard05_Contrast() override { return _reinhard05_Contrast; }
  void SetReinhard05_Contrast(float value) override { _reinhard05_Contrast = value; }
  float GetReinhard05_Intensity() override { return _reinhard05_Intensity; }
  void SetReinhard05_Intensity(float value) override { _reinhard05_Intensity = value; }
  float GetReinhard05_ChromaticAdaptation() override { return _reinhard05_ChromaticAdaptation; }
  void SetReinhard05_ChromaticAdaptation(float value) override {
    _reinhard05_ChromaticAdaptation = value;
  }
  float GetReinhard05_LightAdaptation() override { return _reinhard05_LightAdaptation; }
  void SetReinhard05_LightAdaptation(float value) override { _reinhard05_LightAdaptation = value; }
  bool GetColorCorrection_Active() override { return _colorCorrection_Active; }
  void SetColorCorrection_Active(bool value) override { _colorCorrection_Active = value; }
  float GetColorCorrection_Recovery() override { return _colorCorrection_Recovery; }
  void SetColorCorrection_Recovery(float value) override { _colorCorrection_Recovery = value; }
  float GetColorCorrection_FillLights() override { return _colorCorrection_FillLights; }
  void SetColorCorrection_FillLights(float value) override { _colorCorrection_FillLights = value; }
  float GetColorCorrection_Blacks() override { return _colorCorrection_Blacks; }
  void SetColorCorrection_Blacks(float value) override { _colorCorrection_Blacks = value; }
  float GetColorCorrection_Brightness() override { return _colorCorrection_Brightness; }
  void SetColorCorrection_Brightness(float value) override { _colorCorrection_Brightness = value; }
  float GetColorCorrection_Contrast() override { return _colorCorrection_Contrast; }
  void SetColorCorrection_Contrast(float value) override { _colorCorrection_Contrast = value; }
  float GetColorCorrection_Saturation() override { return _colorCorrection_Saturation; }
  void SetColorCorrection_Saturation(float value) override { _colorCorrection_Saturation = value; }
  float GetGamma() override { return _gamma; }
  void SetGamma(float value) override { _gamma = value; }
  bool GetLUTActive() override { return _lUTActive; }
  void SetLUTActive(bool value) override { _lUTActive = value; }
  int GetLUTIndex() override { return _lUTIndex; }
  void SetLUTIndex(int value) override { _lUTIndex = value; }

  void SetSettingsFlag(int flag) override { _settingsFlag = flag; }
  // Recorded with the services, so that a test sees it in order with them.
  void CommitSettings() override {
    ++_commits;
    ORXHostServices::Get().Enter("ORXICamInfinitEnvironment::CommitSettings");
  }
  int GetSettingsFlag() const { return _settingsFlag; }
  int GetCommitCount() const { return _commits; }
  // A new environment with the same camera looked through and settings, not yet committed.
  ORXSp<ORXHostEnvironment> Clone() const;

protected:
  ~ORXHostEnvironment() override = default;

private:
  // Not copied by Clone: a clone is shown in no viewer until told.
  ORXViewer* _pViewer = nullptr;
  ORXHostView _before; // the viewer's view while it has no active camera
};
