// The application's main frame: the workbench the user works in.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXApplicationFrame {
public:
  // The frame, or null (a batch without one).
  static ORXApplicationFrame* GetFrame();
  // The current workbench's name; empty without one.
  ORXString GetCurrentWorkbench() const;
};
