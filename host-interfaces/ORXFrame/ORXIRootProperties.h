// What the property dialog asks an object for: the names of the editors that make its pages.
#pragma once

#include "ORXNavigation/ORXINavigateObject.h"
#include "ORXObjectModeler/ORXBaseUnknown.h"
#include "ORXServices/ORXString.h"

#include <vector>

using ORXListValORXString = std::vector<ORXString>;

class ORX_HOST_API ORXIRootProperties : public ORXInterface<"ORXIRootProperties"> {
public:
  // The editors' names, in the order of the pages.
  virtual ORXListValORXString GetEditorList() = 0;
  // Kept for the platform's slot order; the dialog makes nothing of it.
  virtual void GetRootPropertiesOptions() = 0;
};
