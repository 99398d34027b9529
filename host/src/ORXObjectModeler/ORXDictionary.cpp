#include "ORXHost/ORXDictionary.h"
#include "ORXHost/ORXHostObject.h"

#include <dlfcn.h>

ORXDictionary& ORXDictionary::Get() {
  static ORXDictionary dictionary;
  return dictionary;
}

ORXLoadResult ORXDictionary::LoadModule(const std::string& path) {
  void* pLibrary = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!pLibrary) {
    const char* why = dlerror();
    return {ORXLoadStatus::CannotOpen,
            "cannot open module " + path + ": " + (why ? why : "unknown reason")};
  }
  auto fail = [&](ORXLoadStatus status, std::string message) {
    dlclose(pLibrary);
    return ORXLoadResult{status, std::move(message)};
  };
  auto entry = reinterpret_cast<ORXModuleEntryFn>(dlsym(pLibrary, ORXModuleEntryPoint));
  if (!entry)
    return fail(ORXLoadStatus::NoEntryPoint,
                "module " + path + " does not export " + ORXModuleEntryPoint);
  const ORXModuleRecord* pRecord = entry();
  if (!pRecord || pRecord->version != ORXModuleRecordVersion)
    return fail(ORXLoadStatus::WrongVersion,
                "module " + path + " has record version " +
                    (pRecord ? std::to_string(pRecord->version) : std::string("(none)")) +
                    ", the host reads version " + std::to_string(ORXModuleRecordVersion));

  std::vector<ORXDictionaryRow> rows;
  std::map<std::string, ORXCreateCommandFn, std::less<>> commands;
  for (std::size_t i = 0; i < pRecord->count; ++i) {
    const ORXRegistration& reg = pRecord->rows[i];
    void* pCreate = dlsym(pLibrary, reg.createFunction);
    if (!pCreate)
      return fail(ORXLoadStatus::MissingFunction,
                  "module " + path + " row " + std::to_string(i + 1) + " names " +
                      reg.createFunction + ", which it does not export");
    if (reg.via == ORXExposure::Command) {
      commands[reg.interfaceName] = reinterpret_cast<ORXCreateCommandFn>(pCreate);
      continue;
    }
    ORXConditionFn condition = nullptr;
    if (reg.conditionFunction) {
      condition = reinterpret_cast<ORXConditionFn>(dlsym(pLibrary, reg.conditionFunction));
      if (!condition)
        return fail(ORXLoadStatus::MissingFunction,
                    "module " + path + " row " + std::to_string(i + 1) + " names " +
                        reg.conditionFunction + ", which it does not export");
    }
    const ORXMetaClass* pMeta = reg.metaObject();
    const ORXMetaClass* pImpl = pMeta->impl ? pMeta->impl : pMeta;
    rows.push_back({reg.lateType, reg.interfaceName, ORXIIDOf(reg.interfaceName), reg.via, pMeta,
                    pImpl, reinterpret_cast<ORXCreateExtensionFn>(pCreate), condition,
                    pRecord->name});
  }
  _rows.insert(_rows.end(), rows.begin(), rows.end());
  for (const ORXDictionaryRow& row : rows)
    _rowIids.push_back(row.iid);
  _commands.merge(commands);
  _libraries.push_back(pLibrary);
  return {ORXLoadStatus::Loaded, "loaded module " + std::string(pRecord->name) + " (" +
                                     std::to_string(pRecord->count) + " registrations)"};
}

void ORXDictionary::Clear() {
  _typeExtensions.clear();
  _rows.clear();
  _rowIids.clear();
  _commands.clear();
  for (void* p : _libraries)
    dlclose(p);
  _libraries.clear();
}

const ORXDictionaryRow* ORXDictionary::Find(std::string_view lateType, const ORXIID& iid) const {
  for (std::size_t i = 0; i < _rowIids.size(); ++i)
    if (_rowIids[i] == iid && _rows[i].lateType == lateType) return &_rows[i];
  return nullptr;
}

ORXCommand* ORXDictionary::CreateCommand(std::string_view name) const {
  auto it = _commands.find(name);
  return it == _commands.end() ? nullptr : it->second();
}

bool ORXDictionary::HasCommand(std::string_view name) const { return _commands.contains(name); }

std::vector<std::string> ORXDictionary::CommandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, fn] : _commands)
    names.push_back(name);
  return names;
}

HRESULT ORXDictionary::QueryExtension(ORXHostObject* pObject, const ORXIID& iid, void** ppv) {
  *ppv = nullptr;
  const ORXDictionaryRow* pRow = Find(pObject->GetLateType(), iid);
  if (!pRow) return E_NOINTERFACE;
  ORXBaseUnknown* pSelf = static_cast<ORXComponent*>(pObject);
  const int kind = pRow->pImplMeta->kind;

  // A kept instance answers all the rows of its class.
  ORXBaseUnknown* pKept = nullptr;
  if (kind == 2) pKept = pObject->FindKeptExtension(pRow->pImplMeta);
  if (kind == 3) {
    auto it = _typeExtensions.find({pObject->GetLateType(), pRow->pImplMeta});
    if (it != _typeExtensions.end()) pKept = it->second.get();
  }
  if (pKept) {
    *ppv = pKept->GetComponent()->FindOwnInterface(iid);
    if (!*ppv) return E_NOINTERFACE;
    pKept->AddRef();
    return S_OK;
  }

  if (pRow->condition && !pRow->condition(pSelf)) return E_NOINTERFACE;
  ORXBaseUnknown* pExtension = pRow->create(pSelf, nullptr);
  if (!pExtension) return E_NOINTERFACE;
  if (kind == 2) pObject->KeepExtension(pRow->pImplMeta, pExtension);
  if (kind == 3)
    _typeExtensions[{pObject->GetLateType(), pRow->pImplMeta}] = ORXSp<ORXBaseUnknown>(pExtension);
  *ppv = pExtension;
  return S_OK;
}
