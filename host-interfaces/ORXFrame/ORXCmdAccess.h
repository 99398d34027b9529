// Menu structure: accesses (containers, command starters, separators) linked into chains and
// trees, and the factory that makes them by access class.
#pragma once

#include "ORXObjectModeler/ORXComponent.h"
#include "ORXServices/ORXString.h"

#include <vector>

class ORX_HOST_API ORXCmdAccess : public ORXImplements<ORXCmdAccess, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXCmdAccess", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  ORXCmdAccess(ORXString name, int persistence)
      : _name(std::move(name)), _persistence(persistence) {}
  const ORXString& GetName() const { return _name; }
  int GetPersistence() const { return _persistence; }
  // The command header this access starts ("" for none).
  const ORXString& GetCommandHeaderName() const { return _header; }
  void SetCommandHeaderName(ORXString header) { _header = std::move(header); }
  // The next access of a chain; the link holds no reference.
  ORXCmdAccess* GetNext() const { return _pNext; }
  void SetNext(ORXCmdAccess* pNext) { _pNext = pNext; }

protected:
  ~ORXCmdAccess() override = default;

private:
  ORXString _name;
  int _persistence;
  ORXString _header;
  ORXCmdAccess* _pNext = nullptr;
};

// A menu: holds a reference to each child.
class ORX_HOST_API ORXCmdContainer : public ORXImplements<ORXCmdContainer, ORXCmdAccess> {
public:
  static constexpr ORXClassInfo Info{"ORXCmdContainer", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXCmdAccess;

  ORXCmdContainer(ORXString name, int persistence) : ORXImplements(std::move(name), persistence) {}
  // Adds the child before pPosition, or last when no position is given.
  void AddChild(ORXCmdAccess* pChild, ORXCmdAccess* pPosition = nullptr);
  const std::vector<ORXSp<ORXCmdAccess>>& GetChildren() const { return _children; }

protected:
  ~ORXCmdContainer() override;

private:
  std::vector<ORXSp<ORXCmdAccess>> _children;
};

class ORX_HOST_API ORXCmdStarter : public ORXImplements<ORXCmdStarter, ORXCmdAccess> {
public:
  static constexpr ORXClassInfo Info{"ORXCmdStarter", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXCmdAccess;

  ORXCmdStarter(ORXString name, int persistence) : ORXImplements(std::move(name), persistence) {}

protected:
  ~ORXCmdStarter() override = default;
};

class ORX_HOST_API ORXCmdSeparator : public ORXImplements<ORXCmdSeparator, ORXCmdAccess> {
public:
  static constexpr ORXClassInfo Info{"ORXCmdSeparator", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXCmdAccess;

  ORXCmdSeparator(ORXString name, int persistence) : ORXImplements(std::move(name), persistence) {}

protected:
  ~ORXCmdSeparator() override = default;
};

class ORX_HOST_API ORXAfrAccessFactory {
public:
  // A new access of the class ("ORXCmdContainer", "ORXCmdStarter", "ORXCmdSeparator"), or null
  // for an unknown class.
  static ORXSp<ORXCmdAccess> NewAccess(const char* accessClass, const char* accessName);
  // The access starts the command of that header.
  static void SetAccessCommand(ORXCmdAccess* pAccess, const char* headerName);
};
