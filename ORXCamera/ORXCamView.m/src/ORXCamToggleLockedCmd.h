// One-shot command: every selected camera flips its lock. It is made by name
// ("ORXCamToggleLockedCmd") and gives itself up once it has run.
#pragma once

#include "ORXCamModule.h"
#include "ORXFrame/ORXCommand.h"

class ORX_EXPORT ORXCamToggleLockedCmd : public ORXImplements<ORXCamToggleLockedCmd, ORXCommand> {
public:
  static constexpr ORXClassInfo Info{"ORXCamToggleLockedCmd", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXCommand;

  // Toggles at once, then asks for its own delayed destruction.
  ORXCamToggleLockedCmd();

  // CreateItself: the command is made only through its creation function, no object here.
  ORX_CAM_EXPORTED_OPERATIONS

protected:
  ~ORXCamToggleLockedCmd() override;
};
