/*
 * Looks up resources in the session by catalog and key, recording each request first.
 */
#include "ORXServices/ORXRscCatalog.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXServices/ORXHostSession.h"

ORXString ORXRscCatalog::BuildResource(const char* catalog, const char* key) {
  // A missing resource gives an empty string here, unlike a missing message, which gives its key.
  return BuildResource(catalog, key, "");
}

ORXString ORXRscCatalog::BuildResource(const char* catalog, const char* key,
                                       const char* defaultValue) {
  // Null names are turned into empty strings before use.
  const std::string catalogName = catalog ? catalog : "";
  const std::string keyName = key ? key : "";
  ORXHostServices::Get().Enter("ORXRscCatalog::BuildResource", catalogName + ", " + keyName);
  const std::string* pResource = ORXHostSession::Get().FindResource(catalogName, keyName);
  return pResource ? *pResource : std::string(defaultValue ? defaultValue : "");
}
