/*
 * Keeps integer settings in memory, grouped in named repositories. A repository exists from its
 * first Write until Clear, which invalidates the pointers GetRepository gave out.
 */
#include "ORXServices/ORXSettingRepository.h"

namespace {
std::map<std::string, ORXSettingRepository>& Repositories() {
  static std::map<std::string, ORXSettingRepository> repositories;
  return repositories;
}
} // namespace

ORXSettingRepository* ORXSettingRepository::GetRepository(const char* name, int, int, void*) {
  if (!name) return nullptr;
  auto it = Repositories().find(name);
  return it == Repositories().end() ? nullptr : &it->second;
}

// On failure value is left untouched, so a caller can put its default there beforehand.
HRESULT ORXSettingRepository::ReadSetting(const char* name, int& value) const {
  auto it = name ? _values.find(name) : _values.end();
  if (it == _values.end()) return E_FAIL;
  value = it->second;
  return S_OK;
}

void ORXSettingRepository::Write(const std::string& repository, const std::string& name,
                                 int value) {
  Repositories()[repository]._values[name] = value;
}

void ORXSettingRepository::Clear() { Repositories().clear(); }
