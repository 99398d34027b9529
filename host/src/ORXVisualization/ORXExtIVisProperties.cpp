/*
 * Reads and writes the graphic properties of the host object an extension belongs to. Setting and
 * getting both find that object first and work on its value set for the property type, while the
 * show state is held once for the whole object. A new colour is also passed on to the 3D
 * visualization, and a changed show state is dispatched as a notification. The other queries give
 * fixed answers and succeed for every property.
 */
#include "ORXVisualization/ORXExtIVisProperties.h"
#include "ORXHost/ORXObjectModeler/ORXHostObject.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"

namespace {
// Null when the extension has no object behind it or that object is not a host object; both
// callers turn this into E_FAIL.
ORXHostObject* HostObjectOf(ORXBaseUnknown* pExtension) {
  ORXBaseUnknown* pObject = pExtension->GetImpl(0);
  return pObject ? dynamic_cast<ORXHostObject*>(pObject->GetComponent()) : nullptr;
}
} // namespace

HRESULT ORXExtIVisProperties::SetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType,
                                               int, int, int) {
  ORXHostObject* pObject = HostObjectOf(static_cast<ORXComponent*>(this));
  if (!pObject) return E_FAIL;
  ORXVisPropertiesValues& kept = pObject->PropertyValues(propertyType);
  unsigned int red = 0, green = 0, blue = 0;
  // Each value is taken over only if its getter succeeds, so the others keep what was stored
  // before.
  if (SUCCEEDED(values.GetColor(red, green, blue))) {
    kept.SetColor(red, green, blue);
    if (ORXSp<ORXI3DGeoVisu> spVisu = ORXQuery<ORXI3DGeoVisu>(static_cast<ORXComponent*>(pObject)))
      spVisu->SetLineGraphicAttribute(spVisu->GiveRep(), propertyType, values);
  }
  int width = 0;
  if (SUCCEEDED(values.GetLineWidth(width))) kept.SetLineWidth(width);
  int show = 0;
  // Only a change is sent: the object's visualization may write the property back while it
  // handles the notification.
  if (SUCCEEDED(values.GetShowAttr(show)) && show != pObject->GetShow()) {
    // Stored before the dispatch: a handler writing the same value back then compares equal and
    // sends no second notification.
    pObject->SetShow(show);
    ORXSp<ORXNotification> spNotification = ORXMakeAs<ORXNotification, ORXModifyShowAttribut>(
        static_cast<ORXComponent*>(pObject), show, 1, 0);
    if (spNotification) pObject->Dispatch(spNotification.get());
  }
  return S_OK;
}

HRESULT ORXExtIVisProperties::GetPropertiesAtt(ORXVisPropertiesValues& values, int propertyType,
                                               int, int, int) {
  ORXHostObject* pObject = HostObjectOf(static_cast<ORXComponent*>(this));
  if (!pObject) return E_FAIL;
  values = pObject->PropertyValues(propertyType);
  // Set after the copy, which replaces the caller's whole set and would otherwise overwrite the
  // object's show state.
  values.SetShowAttr(pObject->GetShow());
  return S_OK;
}

HRESULT ORXExtIVisProperties::GetStandardProperties(ORXVisPropertiesValues& values, int) {
  values.Reset();
  values.SetShowAttr(ORXShowAttr);
  return S_OK;
}

HRESULT ORXExtIVisProperties::GetPropertyKind(ORXPathElement*, int, unsigned int& kind) {
  kind = 0;
  return S_OK;
}

HRESULT ORXExtIVisProperties::CheckPropertyKind(unsigned int&) { return S_OK; }

HRESULT ORXExtIVisProperties::GetPropertyOwner(ORXPathElement*, int, ORXBaseUnknown*& pOwner) {
  pOwner = GetImpl(0);
  return S_OK;
}

HRESULT ORXExtIVisProperties::IsPropertyDefined(int, int) { return S_OK; }
