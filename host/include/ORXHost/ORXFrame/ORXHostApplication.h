// The application the process runs, as ORXApplication::MainApplication answers it: by default an
// interactive application of UI class 2 (a full 3D user interface); a test may change its UI
// class or run without application, and drives its ticks. ORXHostFrame::Reset gives the default
// back (without subscriptions).
#pragma once

#include "ORXFrame/ORXApplication.h"

#include <optional>

class ORX_HOST_API ORXHostApplication {
public:
  static ORXHostApplication& Get();
  static constexpr int DEFAULT_UI_CLASS = 2;

  // The main application is an interactive one of that UI class.
  void SetUIClass(int uiClass) { _application.emplace(uiClass); }
  // No main application (a batch).
  void RemoveMainApplication() { _application.reset(); }
  ORXApplication* GetMainApplication() { return _application ? &*_application : nullptr; }
  // The event loop goes idle count times: each time, every tick subscriber is called once, as a
  // host request of its own. Gives the number of calls (0 without main application).
  int Tick(int count = 1);
  void Reset() { _application.emplace(DEFAULT_UI_CLASS); }

private:
  ORXHostApplication() { Reset(); }
  std::optional<ORXInteractiveApplication> _application;
};
