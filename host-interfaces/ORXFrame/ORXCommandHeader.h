// Command headers: what a menu entry shows (title, icon, resource file) for a command, found by
// name in the host's list of headers.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXCommandHeader {
public:
  // The header of that name in the host's list (owned by the host), or null.
  static ORXCommandHeader* GetHeaderFromList(const ORXString& name, int option);

  // A header starts the command registered under commandName; its title is its name at first.
  ORXCommandHeader(ORXString name, ORXString commandName);
  ORXCommandHeader(const ORXCommandHeader&) = delete;
  ORXCommandHeader& operator=(const ORXCommandHeader&) = delete;

  const ORXString& GetName() const { return _name; }
  const ORXString& GetCommandName() const { return _commandName; }
  void SetIconName(const ORXString& icon, int option);
  const ORXString& GetIconName() const { return _icon; }
  void SetTitle(const ORXUnicodeString& title);
  const ORXUnicodeString& GetTitle() const { return _title; }
  void SetResourceFile(const ORXString& file);
  const ORXString& GetResourceFile() const { return _resourceFile; }

private:
  ORXString _name;
  ORXString _commandName;
  ORXString _icon;
  ORXUnicodeString _title;
  ORXString _resourceFile;
};
