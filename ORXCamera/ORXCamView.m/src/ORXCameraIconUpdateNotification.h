// What travels with CAMERA_ICON_UPDATE: the camera whose tree icon changed (one reference held)
// and the new icon's base name.
#pragma once

#include "ORXCamModule.h"
#include "ORXCameraModel/ORXICameraIconUpdateNotification.h"
#include "ORXEvents/ORXNotification.h"

class ORXCameraIconUpdateNotification
    : public ORXImplements<ORXCameraIconUpdateNotification, ORXNotification,
                           ORXICameraIconUpdateNotification> {
public:
  static constexpr ORXClassInfo Info{"ORXCameraIconUpdateNotification", 1, "ORXNull",
                                     ORXCamFramework};
  using MetaBase = ORXICameraIconUpdateNotification;

  // The object may be null.
  explicit ORXCameraIconUpdateNotification(ORXBaseUnknown* pObject,
                                           const ORXUnicodeString& iconName = {});

  ORXSp<ORXBaseUnknown> GetObject() override { return _spObject; }
  const ORXUnicodeString& GetIconName() override { return _iconName; }

protected:
  ~ORXCameraIconUpdateNotification() override;

private:
  // Declared first so that it is released after the name is destroyed.
  ORXSp<ORXBaseUnknown> _spObject;
  ORXUnicodeString _iconName;
};
