// The rendering environment of a viewer: the camera it is looked through and its rendering
// settings.
#pragma once

#include "ORXCameraModel/ORXICamera.h"

// Abstract access to one viewer's environment. The settings from ISO to the LUT index come as a
// getter and a setter of the same value type, and where a value is kept is left to the
// implementing class. All methods are pure virtual, so a setting added here must be defined in
// each concrete implementation, and callers and implementers must be built against the same order
// of methods.
class ORX_HOST_API ORXICamInfinitEnvironment : public ORXInterface<"ORXICamInfinitEnvironment"> {
public:
  // The camera the viewer is looked through (a new reference), or null.
  virtual void GetActiveCamera(ORXSp<ORXICamFeatCamera>& spCamera) = 0;
  // The default flag comes from the static type of the call: an override that declares another
  // default does not change calls made through this interface. The camera is passed as a plain
  // pointer, while the getter fills a smart pointer.
  virtual void SetActiveCamera(ORXICamFeatCamera* pCamera, int flag = 0) = 0;

  // Rendering settings, in the order they are applied.
  virtual float GetISO() = 0;
  // Like the other setters it returns nothing, so a caller that must know which value was kept has
  // to read it back.
  virtual void SetISO(float value) = 0;
  virtual float GetShutterTime() = 0;
  virtual void SetShutterTime(float value) = 0;
  virtual bool GetPhysicalExposureActive() = 0;
  virtual void SetPhysicalExposureActive(bool value) = 0;
  // The switch, the value and the two clamps are set by separate calls, so no signature here keeps
  // the minimum below the maximum.
  virtual bool GetAutoExposureActive() = 0;
  virtual void SetAutoExposureActive(bool value) = 0;
  virtual float GetAutoExposureValue() = 0;
  virtual void SetAutoExposureValue(float value) = 0;
  virtual float GetAutoExposureMinClamp() = 0;
  virtual void SetAutoExposureMinClamp(float value) = 0;
  virtual float GetAutoExposureMaxClamp() = 0;
  virtual void SetAutoExposureMaxClamp(float value) = 0;
  virtual bool GetBloomActive() = 0;
  virtual void SetBloomActive(bool value) = 0;
  virtual float GetBloomIntensity() = 0;
  virtual void SetBloomIntensity(float value) = 0;
  virtual bool GetPhysicalBloomActive() = 0;
  virtual void SetPhysicalBloomActive(bool value) = 0;
  virtual float GetPhysicalBloomIntensity() = 0;
  virtual void SetPhysicalBloomIntensity(float value) = 0;
  // Has no switch beside it, unlike bloom above, so code that handles settings as a switch with
  // its values must treat it separately.
  virtual float GetVignetting() = 0;
  virtual void SetVignetting(float value) = 0;
  virtual bool GetToneMappingActive() = 0;
  virtual void SetToneMappingActive(bool value) = 0;
  // A plain int: the signature neither names the choices nor limits the range.
  virtual int GetToneMappingType() = 0;
  virtual void SetToneMappingType(int value) = 0;
  virtual float GetPhotographic_Whites() = 0;
  virtual void SetPhotographic_Whites(float value) = 0;
  virtual float GetPhotographic_Blacks() = 0;
  virtual void SetPhotographic_Blacks(float value) = 0;
  virtual float GetPhotographic_Saturation() = 0;
  virtual void SetPhotographic_Saturation(float value) = 0;
  virtual bool GetPhotographic_AutoCorrection() = 0;
  virtual void SetPhotographic_AutoCorrection(bool value) = 0;
  virtual float GetReinhard05_Contrast() = 0;
  virtual void SetReinhard05_Contrast(float value) = 0;
  virtual float GetReinhard05_Intensity() = 0;
  virtual void SetReinhard05_Intensity(float value) = 0;
  virtual float GetReinhard05_ChromaticAdaptation() = 0;
  virtual void SetReinhard05_ChromaticAdaptation(float value) = 0;
  virtual float GetReinhard05_LightAdaptation() = 0;
  virtual void SetReinhard05_LightAdaptation(float value) = 0;
  virtual bool GetColorCorrection_Active() = 0;
  virtual void SetColorCorrection_Active(bool value) = 0;
  virtual float GetColorCorrection_Recovery() = 0;
  virtual void SetColorCorrection_Recovery(float value) = 0;
  virtual float GetColorCorrection_FillLights() = 0;
  virtual void SetColorCorrection_FillLights(float value) = 0;
  virtual float GetColorCorrection_Blacks() = 0;
  virtual void SetColorCorrection_Blacks(float value) = 0;
  virtual float GetColorCorrection_Brightness() = 0;
  virtual void SetColorCorrection_Brightness(float value) = 0;
  virtual float GetColorCorrection_Contrast() = 0;
  virtual void SetColorCorrection_Contrast(float value) = 0;
  virtual float GetColorCorrection_Saturation() = 0;
  virtual void SetColorCorrection_Saturation(float value) = 0;
  virtual float GetGamma() = 0;
  virtual void SetGamma(float value) = 0;
  virtual bool GetLUTActive() = 0;
  virtual void SetLUTActive(bool value) = 0;
  // Also a plain int, set independently of the switch above; the signature sets no bounds.
  virtual int GetLUTIndex() = 0;
  virtual void SetLUTIndex(int value) = 0;

  // There is no matching getter, so a caller that wants to restore an earlier flag must remember
  // it itself.
  virtual void SetSettingsFlag(int flag) = 0;
  // Takes no argument and returns nothing, so the call itself reports no failure.
  virtual void CommitSettings() = 0;
};
