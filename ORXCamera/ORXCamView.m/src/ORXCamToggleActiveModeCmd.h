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

  static const ORXIID& ClassId();
  static const char* ClassName();
  const char* IsA() const;
  bool IsAKindOf(std::string_view className) const;
  static const ORXMetaClass* MetaObject();
  const ORXMetaClass* GetMetaObject() const override;
  // The command is made only through its creation function: no object here.
  static ORXBaseUnknown* CreateItself();

protected:
  ~ORXCamToggleActiveModeCmd() override;
};
