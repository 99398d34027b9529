// Events about cameras that the application frame sends on the current layout's callback manager.
#pragma once

struct ORXFrmCameraEvents {
  // A camera was renamed; the data is the camera (an ORXBaseUnknown*).
  static constexpr const char* CAMERA_RENAMED = "CAMERA_RENAMED";
};
