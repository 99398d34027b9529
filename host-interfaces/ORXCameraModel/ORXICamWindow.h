// A camera looked through in a window of its own. The host opens and closes it.
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"

class ORX_HOST_API ORXICamWindow : public ORXInterface<"ORXICamWindow"> {
public:
  // Opens the camera's window if it has none.
  virtual HRESULT OpenWindow() = 0;
  // Deletes the camera's window and announces its end.
  virtual HRESULT CloseWindow() = 0;
  // 1 while the camera has its window open, else 0.
  virtual unsigned char IsWindowOpen() = 0;
};
