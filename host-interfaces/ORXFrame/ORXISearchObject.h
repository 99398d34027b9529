// An object that stands for others (a picked path, a selection element): finds the object behind it
// that answers an interface.
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"

class ORX_HOST_API ORXISearchObject : public ORXInterface<"ORXISearchObject"> {
public:
  // The object nearest to the leaf that answers iid, as that interface with a reference added;
  // E_FAIL and null when none does.
  virtual HRESULT FindObject(const ORXIID& iid, void** ppv) = 0;
};
