// What the model tree asks a model object: the texts of its node and its child objects.
#pragma once

#include "ORXObjectModeler/ORXSmartPtr.h"
#include "ORXServices/ORXString.h"

#include <vector>

using ORXListValORXUnicodeString = std::vector<ORXUnicodeString>;
using ORXBaseUnknown_var = ORXSp<ORXBaseUnknown>;
using ORXListValORXBaseUnknown_var = std::vector<ORXBaseUnknown_var>;

class ORX_HOST_API ORXINavigateObject : public ORXInterface<"ORXINavigateObject"> {
public:
  // A new list owned by the caller; the first text is the node's.
  virtual ORXListValORXUnicodeString* GetNodeTexts() = 0;
  // A new list owned by the caller, or null for an object without child nodes.
  virtual ORXListValORXBaseUnknown_var* GetChildObjects() = 0;
};
