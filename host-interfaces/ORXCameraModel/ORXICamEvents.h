// Events about cameras that listeners outside the camera module follow.
#pragma once

struct ORXICamEvents {
  // A camera's tree icon changed; the data is the ORXICameraIconUpdateNotification*.
  static constexpr const char* CAMERA_ICON_UPDATE = "CAMERA_ICON_UPDATE";
};

// Events about camera manipulation, sent and followed through the current layout's callback
// manager.
struct ORXCamEvents {
  // A camera moved; the data is the camera (an ORXBaseUnknown*).
  static constexpr const char* CAMERA_MOVED = "CAMERA_MOVED";
  // A handle drag or a compass move of a camera starts, ends.
  static constexpr const char* CAMERA_MANIPULATOR_BEGIN = "CAMERA_MANIPULATOR_BEGIN";
  static constexpr const char* CAMERA_MANIPULATOR_END = "CAMERA_MANIPULATOR_END";
  // A camera's window was made (data: the camera, an ORXI3DCamera*), was closed or deleted (data:
  // the camera, an ORXICamera*), or the camera was updated from its window (no data).
  static constexpr const char* CAMERA_WINDOW_CREATED = "CAMERA_WINDOW_CREATED";
  static constexpr const char* CAMERA_WINDOW_DELETED = "CAMERA_WINDOW_DELETED";
  static constexpr const char* CAMERA_WINDOW_EDITED = "CAMERA_WINDOW_EDITED";
};
