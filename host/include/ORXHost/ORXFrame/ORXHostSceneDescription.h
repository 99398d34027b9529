// The scene description that the scene-description service answers from: graphic property values
// by type and named properties, for the objects that take part in it. Cleared by the frame's Reset.
#pragma once

#include "ORXObjectModeler/ORXSmartPtr.h"
#include "ORXServices/ORXString.h"
#include "ORXVisualization/ORXVisPropertiesValues.h"

#include <map>
#include <string>
#include <vector>

class ORX_HOST_API ORXHostSceneDescription {
public:
  static ORXHostSceneDescription& Get();

  // The object takes part in the scene description (writes are kept from now on).
  void Describe(ORXBaseUnknown* pObject);
  bool IsDescribed(ORXBaseUnknown* pObject) const { return Find(pObject) != nullptr; }
  void SetValues(ORXBaseUnknown* pObject, int propertyType, const ORXVisPropertiesValues& values);
  // Null when the object is not described or has no values of that type.
  const ORXVisPropertiesValues* GetValues(ORXBaseUnknown* pObject, int propertyType) const;
  void SetNamedProperty(ORXBaseUnknown* pObject, const std::string& name, ORXUnicodeString value);
  const ORXUnicodeString* GetNamedProperty(ORXBaseUnknown* pObject, std::string_view name) const;

  void Reset() { _entries.clear(); }

private:
  struct Entry {
    ORXSp<ORXBaseUnknown> spObject;
    std::map<int, ORXVisPropertiesValues> values;
    std::map<std::string, ORXUnicodeString, std::less<>> named;
  };
  Entry* Find(ORXBaseUnknown* pObject) const;
  std::vector<Entry> _entries;
};
