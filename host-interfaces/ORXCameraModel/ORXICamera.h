// The camera's interfaces, from the most general to the camera feature itself.
#pragma once

#include "ORXMath/ORXMath.h"
#include "ORXObjectModeler/ORXSmartPtr.h"
#include "ORXServices/ORXString.h"

class ORXICamAutoExposureSettings;
class ORXICamBloomSettings;
class ORXICamToneMappingSettings;

class ORX_HOST_API ORXICamera : public ORXInterface<"ORXICamera"> {
public:
  virtual const ORXUnicodeString& GetName() = 0;
};

class ORX_HOST_API ORXI3DCamera : public ORXInterface<"ORXI3DCamera", ORXICamera> {
public:
  virtual ORXMathPoint GetOrigin() = 0;
  virtual ORXMathPoint GetTarget() = 0;
  virtual ORXMathDirection GetSightDirection() = 0;
  virtual ORXMathDirection GetUpDirection() = 0;
  // 0 conical (perspective), 1 cylindrical (parallel).
  virtual int GetProjectionType() = 0;
};

class ORX_HOST_API ORXIFeatCamera : public ORXInterface<"ORXIFeatCamera", ORXI3DCamera> {
public:
  virtual void SetProjectionType(int type) = 0;
  virtual void SetOrigin(const ORXMathPoint& origin) = 0;
  virtual void SetSightDirection(const ORXMathDirection& sight) = 0;
  virtual void SetUpDirection(const ORXMathDirection& up) = 0;
  virtual void SetTarget(const ORXMathPoint& target) = 0;
  // Half view angle, degrees.
  virtual double GetViewAngle() = 0;
  virtual void SetViewAngle(double degrees) = 0;
  virtual double GetZoom() = 0;
  virtual void SetZoom(double zoom) = 0;
  virtual double GetFocusDistance() = 0;
  virtual void SetFocusDistance(double distance) = 0;
  // 0 while the camera is driven from a view (no symbol drawn), otherwise 1.
  virtual int GetUpdateFlag() = 0;
  virtual void SetUpdateFlag(int flag) = 0;
};

class ORX_HOST_API ORXICamFeatCamera : public ORXInterface<"ORXICamFeatCamera", ORXIFeatCamera> {
public:
  virtual int GetCameraMode() = 0;
  virtual void SetCameraMode(int mode) = 0;
  virtual int IsLocked() = 0;
  virtual void SetLocked(int locked) = 0;
  // This camera takes the other camera's view.
  virtual void CopyFrom(ORXICamera* pOther) = 0;

  // Focus: 0 manual distance, 1 a point of the view by two ratios, 2 a 3D point.
  virtual int GetFocusMode() = 0;
  virtual double GetManualFocusDistance() = 0;
  virtual void SetManualFocusDistance(double distance) = 0;
  virtual void GetFocus2DPointRatio(double& ratioX, double& ratioY) = 0;
  virtual void GetFocusPoint(ORXMathPointf& point) = 0;
  virtual double GetAperture() = 0;
  virtual void SetAperture(double aperture) = 0;

  // Exposure.
  virtual double GetISO() = 0;
  virtual void SetISO(double iso) = 0;
  virtual double GetShutterTime() = 0;
  virtual void SetShutterTime(double seconds) = 0;
  virtual int GetAutoExposureActive() = 0;
  virtual void SetAutoExposureActive(int active) = 0;
  virtual bool GetPhysicalExposureActive() = 0;
  virtual void SetPhysicalExposureActive(bool active) = 0;

  // Settings groups, null when the camera has none.
  virtual void GetAutoExposure(ORXSp<ORXICamAutoExposureSettings>& spGroup) = 0;
  virtual void GetBloom(ORXSp<ORXICamBloomSettings>& spGroup) = 0;
  virtual void GetToneMapping(ORXSp<ORXICamToneMappingSettings>& spGroup) = 0;

  // Clipping.
  virtual bool GetAutoClippingActive() = 0;
  virtual void SetAutoClippingActive(bool active) = 0;
  virtual double GetNearPlane() = 0;
  virtual void SetNearPlane(double distance) = 0;
  virtual double GetFarPlane() = 0;
  virtual void SetFarPlane(double distance) = 0;

  virtual void BeginModification() = 0;
  virtual void EndModification() = 0;

  // The frame of the camera's symbol.
  virtual ORXMathPoint GetFrameOrigin() = 0;
  virtual ORXMathPoint GetFrameTarget() = 0;
  virtual ORXMathDirection GetFrameSight() = 0;
  virtual ORXMathDirection GetFrameUp() = 0;
};
