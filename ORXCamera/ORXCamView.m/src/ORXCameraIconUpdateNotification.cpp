/*
 * Stores the object and icon name at construction, for receivers to read through the getters.
 */
#include "ORXCameraIconUpdateNotification.h"

ORXCameraIconUpdateNotification::ORXCameraIconUpdateNotification(ORXBaseUnknown* pObject,
                                                                 const ORXUnicodeString& iconName)
    : _spObject(pObject), _iconName(iconName) {}

ORXCameraIconUpdateNotification::~ORXCameraIconUpdateNotification() = default;
