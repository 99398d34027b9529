// Message catalogues: user texts by catalogue and key.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXMsgCatalog {
public:
  // The catalogue's text for the key; the key itself (the default text) when the catalogue has
  // none.
  static ORXUnicodeString BuildMessage(const char* catalog, const char* key);
  // The same with the text to give when the catalogue has none.
  static ORXUnicodeString BuildMessage(const char* catalog, const char* key,
                                       const char* defaultText);
};
