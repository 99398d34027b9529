/*
 * Keeps one process-wide list of described objects, each entry with property values by type and
 * texts by name, and answers the property service from it. A service method records its call
 * first, then looks the object up; a miss comes back as E_FAIL. SetValues and SetNamedProperty add
 * an absent object themselves, whereas the service's SetPropertiesAtt writes only to an object
 * that is already described.
 */
#include "ORXVisualization/ORXUSMVisPropServices.h"
#include "ORXHost/ORXFrame/ORXHostSceneDescription.h"
#include "ORXHost/ORXServices/ORXHostServices.h"

namespace {
// The object as the recorder names it: its class.
std::string Named(ORXBaseUnknown* pObject) { return pObject ? pObject->IsA() : "null"; }
std::string Options(int o1, int o2, int o3) {
  return std::to_string(o1) + " " + std::to_string(o2) + " " + std::to_string(o3);
}
} // namespace

ORXHostSceneDescription& ORXHostSceneDescription::Get() {
  static ORXHostSceneDescription description;
  return description;
}

// Linear search with ORXOmxAreCOMEqual instead of a plain pointer comparison. The result points
// into _entries itself, so callers change the stored entry and not a copy.
ORXHostSceneDescription::Entry* ORXHostSceneDescription::Find(ORXBaseUnknown* pObject) const {
  if (!pObject) return nullptr;
  for (const Entry& entry : _entries)
    if (ORXOmxAreCOMEqual(entry.spObject.get(), pObject)) return const_cast<Entry*>(&entry);
  return nullptr;
}

// Null and already described objects are ignored, so calling this again keeps the values an entry
// has.
void ORXHostSceneDescription::Describe(ORXBaseUnknown* pObject) {
  if (pObject && !Find(pObject)) _entries.push_back({ORXSp(pObject->GetImpl(0)), {}, {}});
}

void ORXHostSceneDescription::SetValues(ORXBaseUnknown* pObject, int propertyType,
                                        const ORXVisPropertiesValues& values) {
  Describe(pObject);
  // After Describe the entry exists unless pObject is null, in which case nothing is stored.
  // Values set earlier for the same type are replaced as a whole.
  if (Entry* pEntry = Find(pObject)) pEntry->values[propertyType] = values;
}

const ORXVisPropertiesValues* ORXHostSceneDescription::GetValues(ORXBaseUnknown* pObject,
                                                                 int propertyType) const {
  const Entry* pEntry = Find(pObject);
  if (!pEntry) return nullptr;
  auto it = pEntry->values.find(propertyType);
  // Null stands for two cases: the object is not described, or it has no values of this type.
  return it == pEntry->values.end() ? nullptr : &it->second;
}

void ORXHostSceneDescription::SetNamedProperty(ORXBaseUnknown* pObject, const std::string& name,
                                               ORXUnicodeString value) {
  Describe(pObject);
  if (Entry* pEntry = Find(pObject)) pEntry->named[name] = std::move(value);
}

const ORXUnicodeString* ORXHostSceneDescription::GetNamedProperty(ORXBaseUnknown* pObject,
                                                                  std::string_view name) const {
  const Entry* pEntry = Find(pObject);
  if (!pEntry) return nullptr;
  auto it = pEntry->named.find(name);
  return it == pEntry->named.end() ? nullptr : &it->second;
}

HRESULT ORXUSMVisPropServices::SetPropertiesAtt(ORXBaseUnknown* pObject,
                                                ORXVisPropertiesValues& values, int propertyType,
                                                int option1, int option2, int option3) {
  ORXHostServices::Get().Enter("ORXUSMVisPropServices::SetPropertiesAtt",
                               Named(pObject) + ", " + std::to_string(propertyType) + ", " +
                                   Options(option1, option2, option3));
  ORXHostSceneDescription& description = ORXHostSceneDescription::Get();
  // SetValues would add an unknown object by itself, so without this check the call would succeed
  // for objects nobody described.
  if (!description.IsDescribed(pObject)) return E_FAIL;
  description.SetValues(pObject, propertyType, values);
  return S_OK;
}

HRESULT ORXUSMVisPropServices::GetPropertiesAtt(ORXBaseUnknown* pObject,
                                                ORXVisPropertiesValues& values, int propertyType,
                                                int option1, int option2, int option3, int mode) {
  ORXHostServices::Get().Enter("ORXUSMVisPropServices::GetPropertiesAtt",
                               Named(pObject) + ", " + std::to_string(propertyType) + ", " +
                                   Options(option1, option2, option3) + ", mode " +
                                   std::to_string(mode));
  const ORXVisPropertiesValues* pValues =
      ORXHostSceneDescription::Get().GetValues(pObject, propertyType);
  // On failure the caller's values keep what they held before the call.
  if (!pValues) return E_FAIL;
  values = *pValues;
  return S_OK;
}

HRESULT ORXUSMVisPropServices::GetProperty(ORXBaseUnknown* pObject, const char* name,
                                           ORXUSMProperty*& pProperty, int mode) {
  ORXHostServices::Get().Enter("ORXUSMVisPropServices::GetProperty",
                               Named(pObject) + ", " + (name ? name : "null") + ", mode " +
                                   std::to_string(mode));
  // Cleared before the lookup, so the caller sees null on the failing paths too.
  pProperty = nullptr;
  const ORXUnicodeString* pValue =
      name ? ORXHostSceneDescription::Get().GetNamedProperty(pObject, name) : nullptr;
  if (!pValue) return E_FAIL;
  // detach gives up the smart pointer's hold, which passes the new property to the caller to
  // release.
  pProperty = ORXMake<ORXUSMProperty>(name, *pValue).detach();
  return pProperty ? S_OK : E_FAIL;
}
