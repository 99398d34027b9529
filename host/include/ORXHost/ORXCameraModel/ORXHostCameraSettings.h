// The camera's settings groups as the host stores them (defaults: the neutral values).
#pragma once

#include "ORXCameraModel/ORXICamSettings.h"
#include "ORXObjectModeler/ORXComponent.h"

// Keeps three groups of camera settings (auto exposure, bloom, tone mapping) as plain in-memory
// values behind the module's settings interfaces. A setter stores its argument as given and the
// matching getter returns it: nothing is clamped, derived from another setting or announced to a
// viewer. The groups hold no reference to one another, to a camera or to a rendering environment,
// so carrying values across is the caller's work. A new object is already complete, because its
// fields are initialized where they are declared.
class ORX_HOST_API ORXHostAutoExposure
    : public ORXImplements<ORXHostAutoExposure, ORXComponent, ORXICamAutoExposureSettings> {
public:
  static constexpr ORXClassInfo Info{"ORXHostAutoExposure", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  ORXHostAutoExposure() = default;
  void SetAutoExposureValue(double v) override { _autoExposureValue = v; }
  double GetAutoExposureValue() override { return _autoExposureValue; }
  // Stored without comparison to the maximum, so the two limits can be set in either order, and a
  // minimum above the maximum is kept as it is.
  void SetAutoExposureMinClamp(double v) override { _autoExposureMinClamp = v; }
  double GetAutoExposureMinClamp() override { return _autoExposureMinClamp; }
  void SetAutoExposureMaxClamp(double v) override { _autoExposureMaxClamp = v; }
  double GetAutoExposureMaxClamp() override { return _autoExposureMaxClamp; }

protected:
  // Being protected, it keeps code outside the class from declaring an instance as a local
  // variable or deleting one directly.
  ~ORXHostAutoExposure() override = default;

private:
  // These three starting values equal those in ORXHostEnvironmentState (0, -10, 20), which holds
  // them as float rather than double. Change both places together if they are to stay the same.
  double _autoExposureValue = 0;
  double _autoExposureMinClamp = -10;
  double _autoExposureMaxClamp = 20;
};

// Holds two independent bloom variants, plain and physical, each with its own switch and
// intensity, plus the vignetting value. Switching one variant on does not switch the other off.
class ORX_HOST_API ORXHostBloom
    : public ORXImplements<ORXHostBloom, ORXComponent, ORXICamBloomSettings> {
public:
  static constexpr ORXClassInfo Info{"ORXHostBloom", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  ORXHostBloom() = default;
  void SetBloomIntensity(double v) override { _bloomIntensity = v; }
  double GetBloomIntensity() override { return _bloomIntensity; }
  // Changes the flag alone. The intensity survives switching off and on, and GetBloomIntensity
  // returns it even while the flag is false.
  void SetBloomActive(bool v) override { _bloomActive = v; }
  bool GetBloomActive() override { return _bloomActive; }
  // An integer here but a float in ORXHostEnvironment, so a fraction is lost on the way in: 0.75
  // passed to this setter is stored as 0.
  void SetVignetting(int v) override { _vignetting = v; }
  int GetVignetting() override { return _vignetting; }
  void SetPhysicalBloomActive(bool v) override { _physicalBloomActive = v; }
  bool GetPhysicalBloomActive() override { return _physicalBloomActive; }
  void SetPhysicalBloomIntensity(double v) override { _physicalBloomIntensity = v; }
  double GetPhysicalBloomIntensity() override { return _physicalBloomIntensity; }

protected:
  ~ORXHostBloom() override = default;

private:
  double _bloomIntensity = 10;
  bool _bloomActive = false;
  int _vignetting = 0;
  bool _physicalBloomActive = false;
  double _physicalBloomIntensity = 1;
};

// Holds the parameters of all tone mapping types side by side, together with colour correction,
// gamma and the LUT choice. The three active flags are independent of one another and do not
// affect what the getters return.
class ORX_HOST_API ORXHostToneMapping
    : public ORXImplements<ORXHostToneMapping, ORXComponent, ORXICamToneMappingSettings> {
public:
  static constexpr ORXClassInfo Info{"ORXHostToneMapping", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;
  ORXHostToneMapping() = default;
  void SetToneMappingActive(bool v) override { _toneMappingActive = v; }
  bool GetToneMappingActive() override { return _toneMappingActive; }
  // Records the number only. The photographic and Reinhard values both stay as they were, so
  // changing the type and changing it back loses nothing.
  void SetToneMappingType(int v) override { _toneMappingType = v; }
  int GetToneMappingType() override { return _toneMappingType; }
  void SetPhotographic_Blacks(double v) override { _photographic_Blacks = v; }
  double GetPhotographic_Blacks() override { return _photographic_Blacks; }
  void SetPhotographic_Whites(double v) override { _photographic_Whites = v; }
  double GetPhotographic_Whites() override { return _photographic_Whites; }
  void SetPhotographic_Saturation(double v) override { _photographic_Saturation = v; }
  double GetPhotographic_Saturation() override { return _photographic_Saturation; }
  // ORXHostEnvironmentState has no field for this value, nor for the Reinhard key below.
  void SetPhotographic_Exposure(double v) override { _photographic_Exposure = v; }
  double GetPhotographic_Exposure() override { return _photographic_Exposure; }
  // An integer here, a bool in the environment: a 2 stored here becomes true there and would come
  // back as 1.
  void SetPhotographic_AutoCorrection(int v) override { _photographic_AutoCorrection = v; }
  int GetPhotographic_AutoCorrection() override { return _photographic_AutoCorrection; }
  void SetReinhard05_Contrast(double v) override { _reinhard05_Contrast = v; }
  double GetReinhard05_Contrast() override { return _reinhard05_Contrast; }
  void SetReinhard05_Intensity(double v) override { _reinhard05_Intensity = v; }
  double GetReinhard05_Intensity() override { return _reinhard05_Intensity; }
  void SetReinhard05_ChromaticAdaptation(double v) override { _reinhard05_ChromaticAdaptation = v; }
  double GetReinhard05_ChromaticAdaptation() override { return _reinhard05_ChromaticAdaptation; }
  void SetReinhard05_LightAdaptation(double v) override { _reinhard05_LightAdaptation = v; }
  double GetReinhard05_LightAdaptation() override { return _reinhard05_LightAdaptation; }
  void SetReinhard05_Key(double v) override { _reinhard05_Key = v; }
  double GetReinhard05_Key() override { return _reinhard05_Key; }
  void SetColorCorrection_Active(bool v) override { _colorCorrection_Active = v; }
  bool GetColorCorrection_Active() override { return _colorCorrection_Active; }
  void SetColorCorrection_Recovery(double v) override { _colorCorrection_Recovery = v; }
  double GetColorCorrection_Recovery() override { return _colorCorrection_Recovery; }
  void SetColorCorrection_FillLights(double v) override { _colorCorrection_FillLights = v; }
  double GetColorCorrection_FillLights() override { return _colorCorrection_FillLights; }
  void SetColorCorrection_Blacks(double v) override { _colorCorrection_Blacks = v; }
  double GetColorCorrection_Blacks() override { return _colorCorrection_Blacks; }
  void SetColorCorrection_Brightness(double v) override { _colorCorrection_Brightness = v; }
  double GetColorCorrection_Brightness() override { return _colorCorrection_Brightness; }
  void SetColorCorrection_Contrast(double v) override { _colorCorrection_Contrast = v; }
  double GetColorCorrection_Contrast() override { return _colorCorrection_Contrast; }
  void SetColorCorrection_Saturation(double v) override { _colorCorrection_Saturation = v; }
  double GetColorCorrection_Saturation() override { return _colorCorrection_Saturation; }
  void SetGamma(double v) override { _gamma = v; }
  double GetGamma() override { return _gamma; }
  // Not checked against any list of tables. A new object reports index 0 with the LUT inactive, so
  // the index alone does not tell whether one is in use.
  void SetLUTIndex(int v) override { _lUTIndex = v; }
  int GetLUTIndex() override { return _lUTIndex; }
  void SetLUTActive(bool v) override { _lUTActive = v; }
  bool GetLUTActive() override { return _lUTActive; }

protected:
  ~ORXHostToneMapping() override = default;

private:
  bool _toneMappingActive = false;
  int _toneMappingType = 1;
  double _photographic_Blacks = 0;
  double _photographic_Whites = 1;
  double _photographic_Saturation = 1;
  double _photographic_Exposure = 0;
  int _photographic_AutoCorrection = 0;
  double _reinhard05_Contrast = 0.5;
  double _reinhard05_Intensity = 0;
  double _reinhard05_ChromaticAdaptation = 0;
  double _reinhard05_LightAdaptation = 1;
  double _reinhard05_Key = 0.18;
  bool _colorCorrection_Active = false;
  double _colorCorrection_Recovery = 0;
  double _colorCorrection_FillLights = 0;
  double _colorCorrection_Blacks = 0;
  double _colorCorrection_Brightness = 0;
  double _colorCorrection_Contrast = 0;
  // Starts at 100 whereas _photographic_Saturation starts at 1. They are separate settings, so a
  // number from one should not be copied into the other.
  double _colorCorrection_Saturation = 100;
  // A double, while the environment starts from 2.2f. Widened to double, that float is about
  // 2.20000005, so an exact comparison of the two defaults fails.
  double _gamma = 2.2;
  int _lUTIndex = 0;
  bool _lUTActive = false;
};
