// The running application and the kind of user interface it has.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

class ORX_HOST_API ORXApplication {
public:
  // The application of the process, or null (a batch without application).
  static ORXApplication* MainApplication();
  virtual ~ORXApplication() = default;
};

class ORX_HOST_API ORXInteractiveApplication : public ORXApplication {
public:
  explicit ORXInteractiveApplication(int uiClass) : _uiClass(uiClass) {}
  // 0 or 1: no interactive 3D user interface; above 1: a full one.
  int GetUIClass() const { return _uiClass; }
  void SetUIClass(int uiClass) { _uiClass = uiClass; }

private:
  int _uiClass;
};
