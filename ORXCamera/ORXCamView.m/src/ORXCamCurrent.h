// What the module asks of the current context in several places: the current window's viewer,
// whether a camera is the one the current viewer is looked through, and the current layout's
// events.
#pragma once

#include "ORXCameraModel/ORXICamera.h"
#include "ORXObjectModeler/ORXBaseUnknown.h"

class ORXCallbackManager;
class ORXViewer;

class ORXCamCurrent {
public:
  // The viewer of the current layout's current window; null without layout, window or viewer.
  static ORXViewer* WindowViewer();
  // Whether the object is the active camera of the current viewer's environment; no viewer or no
  // environment means it is not.
  static bool IsLookedThrough(ORXBaseUnknown* pCamera);
  // The active camera of the current viewer's environment; null without one, or without a viewer
  // or an environment.
  static ORXSp<ORXICamFeatCamera> ActiveCamera();
  // The current layout's callback manager, or null.
  static ORXCallbackManager* LayoutCallbackManager();
  // Sends the event with no notification and no data on that manager, when there is one.
  static void SendLayoutEvent(const char* event);
};
