// The reference host's services the module calls outside any object (camera/viewpoint
// conversions, depth of field, the camera views panel, the application number): each call is
// recorded in ORXHostRecorder::serviceCalls, and a test can make one of them throw.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <string>

class ORX_HOST_API ORXHostServices {
public:
  static ORXHostServices& Get();

  // The host's application number (ORXApplicationUtils::IsCurrentApp); 0 when none is set.
  void SetCurrentApp(int application) { _application = application; }
  int GetCurrentApp() const { return _application; }
  // What ORXApplyCameraToViewer answers after applying the camera (S_OK by default).
  void SetApplyCameraStatus(long status) { _applyCameraStatus = status; }
  long GetApplyCameraStatus() const { return _applyCameraStatus; }
  // Fault injection: the next call of that service ("Service::Operation") throws ORXHostAbort
  // once it is recorded.
  void ThrowAt(std::string service) { _throwAt = std::move(service); }

  // Records "service(arguments)" and throws when the service was armed.
  void Enter(const std::string& service, const std::string& arguments = {});
  void Reset();
  // A number as the records write it (shortest of %g).
  static std::string Text(double value);

private:
  int _application = 0;
  long _applyCameraStatus = S_OK;
  std::string _throwAt;
};
