// Camera state queries and the writable settings groups.
#pragma once

#include "ORXCameraModel/ORXICamSettings.h"
#include "ORXObjectModeler/ORXSmartPtr.h"

class ORX_HOST_API ORXICamServices : public ORXInterface<"ORXICamServices"> {
public:
  virtual bool IsModificationForbidden() = 0;
  virtual bool IsPlacementFixed() = 0;
  virtual bool IsReadOnly() = 0;
  virtual void EditAutoExposure(ORXSp<ORXICamAutoExposureSettings>& spGroup) = 0;
  virtual void EditBloom(ORXSp<ORXICamBloomSettings>& spGroup) = 0;
  virtual void EditToneMapping(ORXSp<ORXICamToneMappingSettings>& spGroup) = 0;
};

// Selection state of a camera: 0 unselected, otherwise selected.
class ORX_HOST_API ORXICamStateSelect : public ORXInterface<"ORXICamStateSelect"> {
public:
  virtual void SetState(int state) = 0;
  virtual int GetState() = 0;
};

// The update-from-view option.
class ORX_HOST_API ORXICamMoveUpdate : public ORXInterface<"ORXICamMoveUpdate"> {
public:
  virtual int GetMoveUpdate() = 0;
  virtual void SetMoveUpdate(int on) = 0;
};
