// What travels with CAMERA_ICON_UPDATE: the camera and its new icon's name.
#pragma once

#include "ORXObjectModeler/ORXSmartPtr.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXICameraIconUpdateNotification
    : public ORXInterface<"ORXICameraIconUpdateNotification"> {
public:
  // The object whose icon changed (a new reference), or null.
  virtual ORXSp<ORXBaseUnknown> GetObject() = 0;
  // Valid while the notification lives.
  virtual const ORXUnicodeString& GetIconName() = 0;
};
