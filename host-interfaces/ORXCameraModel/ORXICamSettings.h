// The camera's optional rendering settings groups (getter/setter pairs, setter first).
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"

// Holds a camera's rendering values in three separate groups, each its own interface, so a camera
// can have one without the others. ORXICamFeatCamera gives out the groups a camera has, with null
// for a missing one, while ORXICamServices gives the writable ones through its Edit calls. Both
// paths use these same types, so the compiler doesn't stop a setter call on a group obtained for
// reading. The setters return nothing: a caller that must know what was kept reads the value back.
class ORX_HOST_API ORXICamAutoExposureSettings
    : public ORXInterface<"ORXICamAutoExposureSettings"> {
public:
  virtual void SetAutoExposureValue(double v) = 0;
  virtual double GetAutoExposureValue() = 0;
  // The two limits are set by separate calls, so a group can briefly hold a minimum above its
  // maximum: going from 1..2 to 3..4 minimum first passes through 3..2.
  virtual void SetAutoExposureMinClamp(double v) = 0;
  virtual double GetAutoExposureMinClamp() = 0;
  virtual void SetAutoExposureMaxClamp(double v) = 0;
  virtual double GetAutoExposureMaxClamp() = 0;
};

class ORX_HOST_API ORXICamBloomSettings : public ORXInterface<"ORXICamBloomSettings"> {
public:
  virtual void SetBloomIntensity(double v) = 0;
  virtual double GetBloomIntensity() = 0;
  virtual void SetBloomActive(bool v) = 0;
  virtual bool GetBloomActive() = 0;
  // An int among doubles and bools: a double passed here converts implicitly and loses its
  // fraction, 0.7 becoming 0.
  virtual void SetVignetting(int v) = 0;
  virtual int GetVignetting() = 0;
  virtual void SetPhysicalBloomActive(bool v) = 0;
  virtual bool GetPhysicalBloomActive() = 0;
  virtual void SetPhysicalBloomIntensity(double v) = 0;
  virtual double GetPhysicalBloomIntensity() = 0;
};

class ORX_HOST_API ORXICamToneMappingSettings : public ORXInterface<"ORXICamToneMappingSettings"> {
public:
  virtual void SetToneMappingActive(bool v) = 0;
  virtual bool GetToneMappingActive() = 0;
  // The type travels alone: the Photographic and Reinhard05 setters below don't take it, so a
  // caller sets the type and its parameters in separate calls.
  virtual void SetToneMappingType(int v) = 0;
  virtual int GetToneMappingType() = 0;
  virtual void SetPhotographic_Blacks(double v) = 0;
  virtual double GetPhotographic_Blacks() = 0;
  virtual void SetPhotographic_Whites(double v) = 0;
  virtual double GetPhotographic_Whites() = 0;
  virtual void SetPhotographic_Saturation(double v) = 0;
  virtual double GetPhotographic_Saturation() = 0;
  virtual void SetPhotographic_Exposure(double v) = 0;
  virtual double GetPhotographic_Exposure() = 0;
  // An int, unlike the bool switches, so 2 arrives as 2 and not as true.
  virtual void SetPhotographic_AutoCorrection(int v) = 0;
  virtual int GetPhotographic_AutoCorrection() = 0;
  virtual void SetReinhard05_Contrast(double v) = 0;
  virtual double GetReinhard05_Contrast() = 0;
  virtual void SetReinhard05_Intensity(double v) = 0;
  virtual double GetReinhard05_Intensity() = 0;
  virtual void SetReinhard05_ChromaticAdaptation(double v) = 0;
  virtual double GetReinhard05_ChromaticAdaptation() = 0;
  virtual void SetReinhard05_LightAdaptation(double v) = 0;
  virtual double GetReinhard05_LightAdaptation() = 0;
  virtual void SetReinhard05_Key(double v) = 0;
  virtual double GetReinhard05_Key() = 0;
  virtual void SetColorCorrection_Active(bool v) = 0;
  virtual bool GetColorCorrection_Active() = 0;
  virtual void SetColorCorrection_Recovery(double v) = 0;
  virtual double GetColorCorrection_Recovery() = 0;
  virtual void SetColorCorrection_FillLights(double v) = 0;
  virtual double GetColorCorrection_FillLights() = 0;
  virtual void SetColorCorrection_Blacks(double v) = 0;
  virtual double GetColorCorrection_Blacks() = 0;
  virtual void SetColorCorrection_Brightness(double v) = 0;
  virtual double GetColorCorrection_Brightness() = 0;
  virtual void SetColorCorrection_Contrast(double v) = 0;
  virtual double GetColorCorrection_Contrast() = 0;
  virtual void SetColorCorrection_Saturation(double v) = 0;
  virtual double GetColorCorrection_Saturation() = 0;
  virtual void SetGamma(double v) = 0;
  virtual double GetGamma() = 0;
  virtual void SetLUTIndex(int v) = 0;
  virtual int GetLUTIndex() = 0;
  virtual void SetLUTActive(bool v) = 0;
  virtual bool GetLUTActive() = 0;
};
