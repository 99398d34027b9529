// Events about cameras that listeners outside the camera module follow.
#pragma once

struct ORXICamEvents {
  // A camera's tree icon changed; the data is the ORXICameraIconUpdateNotification*.
  static constexpr const char* CAMERA_ICON_UPDATE = "CAMERA_ICON_UPDATE";
};
