// Whether a camera may become the active camera of a viewer: only when the environment variable
// "ORXRdgNoActiveCamera" is not set at all. Read once per process, at the first need.
#pragma once

class ORXCamActiveMode {
public:
  static bool IsAllowed();
};
