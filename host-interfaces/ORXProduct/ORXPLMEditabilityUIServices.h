// Whether the user may change objects, and the lock that reserves them for a change.
#pragma once

#include "ORXNavigation/ORXINavigateObject.h"

class ORX_HOST_API ORXPLMEditabilityUIServices {
public:
  // The objects' editability for a usage (1: modification); E_FAIL when it cannot be told.
  static HRESULT GetEditabilityStatus(const ORXListValORXBaseUnknown_var& objects, int usage);
  // Checks and locks the objects (multiSelection 2: all of them or none; show 1: the user is told
  // why not); S_OK when they are locked for the user.
  static HRESULT CheckAndLock(const ORXListValORXBaseUnknown_var& objects, int multiSelection,
                              int show);
};
