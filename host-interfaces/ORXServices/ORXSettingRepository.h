// Setting repositories: named sets of the user's integer settings ("cke": "ANGLE", "LENGTH").
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

#include <map>
#include <string>

class ORX_HOST_API ORXSettingRepository {
public:
  // The repository of that name, or null when there is none; it lives as long as the host.
  static ORXSettingRepository* GetRepository(const char* name, int instance = 0, int access = 1,
                                             void* pController = nullptr);
  // Reads the setting into value; E_FAIL, and value unchanged, when it is not set.
  HRESULT ReadSetting(const char* name, int& value) const;

  // The host's side: sets a setting, making its repository when needed; Clear forgets them all.
  static void Write(const std::string& repository, const std::string& name, int value);
  static void Clear();

private:
  std::map<std::string, int> _values;
};
