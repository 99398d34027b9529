// A container of model objects.
#pragma once

#include "ORXObjectModeler/ORXSmartPtr.h"

#include <vector>

class ORX_HOST_API ORXIContainer : public ORXInterface<"ORXIContainer"> {
public:
  // The members that answer the named interface, in order, each as that interface.
  virtual std::vector<ORXSp<ORXBaseUnknown>> ListMembers(const char* interfaceName) = 0;
};
