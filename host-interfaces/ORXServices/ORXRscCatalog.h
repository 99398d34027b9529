// Resource catalogues: resource identifiers (help identifiers, icon names) by catalogue and key.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXRscCatalog {
public:
  // The catalogue's resource for the key; empty when the catalogue has none.
  static ORXString BuildResource(const char* catalog, const char* key);
  // The same with the resource to give when the catalogue has none.
  static ORXString BuildResource(const char* catalog, const char* key, const char* defaultValue);
};
