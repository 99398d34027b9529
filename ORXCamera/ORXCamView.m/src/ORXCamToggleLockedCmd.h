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

  static const ORXIID& ClassId();
  static const char* ClassName();
  const char* IsA() const;
  bool IsAKindOf(std::string_view className) const;
  static const ORXMetaClass* MetaObject();
  const ORXMetaClass* GetMetaObject() const override;
  // The command is made only through its creation function: no object here.
  static ORXBaseUnknown* CreateItself();

protected:
  ~ORXCamToggleLockedCmd() override;
};
