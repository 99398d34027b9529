// The command the user started last, and the help a command shows.
#pragma once

#include "ORXFrame/ORXCommand.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXIHelp : public ORXInterface<"ORXIHelp"> {
public:
  // The identifier of the long help the command shows from now on.
  virtual void SetLongHelpId(const ORXUnicodeString& id) = 0;
};

class ORX_HOST_API ORXCommandSelector {
public:
  static ORXCommandSelector* GetDefaultCommandSelectorInstance();
  // The activated command (no reference added), or null.
  ORXCommand* GetActivatedCommand() const;
};
