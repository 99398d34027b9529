/*
 * Looks up message texts in the session by catalog and key, recording each request first.
 */
#include "ORXServices/ORXMsgCatalog.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXServices/ORXHostSession.h"

ORXUnicodeString ORXMsgCatalog::BuildMessage(const char* catalog, const char* key) {
  // The key doubles as default text, so a missing entry shows up as its own key.
  return BuildMessage(catalog, key, key);
}

ORXUnicodeString ORXMsgCatalog::BuildMessage(const char* catalog, const char* key,
                                             const char* defaultText) {
  // Null names become empty strings, since std::string cannot take null.
  const std::string catalogName = catalog ? catalog : "";
  const std::string keyName = key ? key : "";
  ORXHostServices::Get().Enter("ORXMsgCatalog::BuildMessage", catalogName + ", " + keyName);
  const std::string* pText = ORXHostSession::Get().FindMessage(catalogName, keyName);
  return ORXUnicodeString(pText ? *pText : std::string(defaultText ? defaultText : ""));
}
