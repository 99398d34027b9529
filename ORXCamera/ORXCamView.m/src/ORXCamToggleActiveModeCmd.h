// One-shot command: the selected camera becomes the active camera of the current 3D viewer (the
// camera the view is looked through) or, when it already is, the viewer has none any more. It is
// made by name ("ORXCamToggleActiveModeCmd") and gives itself up once it has run.
#pragma once

#include "ORXCamModule.h"
#include "ORXFrame/ORXCommand.h"

class ORX_EXPORT ORXCamToggleActiveModeCmd
    : public ORXImplements<ORXCamToggleActiveModeCmd, ORXCommand> {
public:
  static constexpr ORXClassInfo Info{"ORXCamToggleActiveModeCmd", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXCommand;

  // Toggles at once, then asks for its own delayed destruction.
  ORXCamToggleActiveModeCmd();

  // CreateItself: the command is made only through its creation function, no object here.
  ORX_CAM_EXPORTED_OPERATIONS

protected:
  ~ORXCamToggleActiveModeCmd() override;
};
