// The extension dictionary and the plug-in loader.
#pragma once

#include "ORXObjectModeler/ORXModuleRecord.h"
#include "ORXObjectModeler/ORXSmartPtr.h"

#include <map>
#include <string>
#include <vector>

class ORXHostObject;

struct ORXDictionaryRow {
  std::string lateType;
  std::string interfaceName;
  ORXIID iid;
  ORXExposure via;
  const ORXMetaClass* pMeta;     // tie or class metaclass
  const ORXMetaClass* pImplMeta; // implementation metaclass
  ORXCreateExtensionFn create;
  ORXConditionFn condition; // null: unconditional
  std::string module;
};

// NotASharedObject: the file is no complete shared object of this machine (not ELF, another
// machine's, not a shared object, or cut short), found before the system loader maps it.
enum class ORXLoadStatus {
  Loaded,
  NotASharedObject,
  CannotOpen,
  NoEntryPoint,
  WrongVersion,
  MissingFunction
};

struct ORXLoadResult {
  ORXLoadStatus status;
  std::string message; // says which step failed and why
};

class ORX_HOST_API ORXDictionary {
public:
  static ORXDictionary& Get();

  // Checks that the file (when path names one, with a '/') is a complete shared object of this
  // machine, opens the library, checks its record and registers every row; on failure nothing is
  // registered and the library is closed.
  ORXLoadResult LoadModule(const std::string& path);
  // Forgets every row and command and closes the loaded libraries.
  void Clear();
  // Changes at every Clear: an answer found through the rows before it is no longer theirs.
  std::uint64_t Generation() const { return _generation; }

  const ORXDictionaryRow* Find(std::string_view lateType, const ORXIID& iid) const;
  const std::vector<ORXDictionaryRow>& GetRows() const { return _rows; }
  // Creates a command registered by name; null when unknown.
  ORXCommand* CreateCommand(std::string_view name) const;
  bool HasCommand(std::string_view name) const;
  std::vector<std::string> CommandNames() const;

  // Lets go of the extensions kept once per late type (the frame's Reset: a new session makes
  // them again).
  void ReleaseTypeExtensions() { _typeExtensions.clear(); }

  // Answers iid for the object through its rows (creating or reusing the extension).
  HRESULT QueryExtension(ORXHostObject* pObject, const ORXIID& iid, void** ppv);

private:
  std::vector<ORXDictionaryRow> _rows;
  std::vector<ORXIID> _rowIids; // the rows' identifiers side by side, for a quick scan

  std::map<std::string, ORXCreateCommandFn, std::less<>> _commands;
  std::map<std::pair<std::string, const ORXMetaClass*>, ORXSp<ORXBaseUnknown>> _typeExtensions;
  std::vector<void*> _libraries;
  std::uint64_t _generation = 1;
};
