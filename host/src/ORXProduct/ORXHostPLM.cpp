/*
 * Answers product, representation and camera context queries from an in-memory model. An
 * occurrence leads to its product object, the product to representations keyed by kind, and a
 * representation to containers keyed by late type; the services walk this chain from the session's
 * UI-active occurrence or from an object passed in. A service that reports itself to
 * ORXHostServices::Enter does so first, because that call may throw and nothing should have
 * changed by then.
 */
#include "ORXHost/ORXProduct/ORXHostPLM.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXProduct/ORXPLMEditabilityUIServices.h"
#include "ORXProduct/ORXRbaPLMServices.h"
#include "ORXProduct/ORXRbaTPServices.h"
#include "ORXVisualization/ORXRbaCameraServices.h"

ORXHostTechnoRep::ORXHostTechnoRep(std::string name) : ORXImplements("ORXTechnoRep", name) {}

// A null container removes the entry, so the map holds no null values and a null from GetContainer
// means the late type is not registered. A second container under the same late type replaces the
// first.
void ORXHostTechnoRep::SetContainer(const std::string& lateType, ORXHostContainer* pContainer) {
  if (pContainer)
    _containers[lateType] = ORXSp(pContainer);
  else
    _containers.erase(lateType);
}

// The result is borrowed from the map's smart pointer. A caller that keeps it beyond a later
// SetContainer for the same late type needs its own reference.
ORXHostContainer* ORXHostTechnoRep::GetContainer(const std::string& lateType) const {
  auto it = _containers.find(lateType);
  return it == _containers.end() ? nullptr : it->second.get();
}

ORXHostProductObject::ORXHostProductObject(std::string name)
    : ORXImplements("ORXPrdObject", name), _productName(name) {}

// Works like SetContainer: one representation per kind, the last one set wins, and null removes
// it.
void ORXHostProductObject::SetActiveTechnoRep(const std::string& kind, ORXHostTechnoRep* pRep) {
  if (pRep)
    _reps[kind] = ORXSp(pRep);
  else
    _reps.erase(kind);
}

ORXHostTechnoRep* ORXHostProductObject::GetActiveTechnoRep(const std::string& kind) const {
  auto it = _reps.find(kind);
  return it == _reps.end() ? nullptr : it->second.get();
}

HRESULT ORXHostPrdOccurrence::QueryProductObject(const ORXIID& iid, void** ppv) {
  // Only a null ppv returns without writing. After this the output is cleared, so an occurrence
  // without a product gives E_NOINTERFACE and a null result.
  if (!ppv) return E_FAIL;
  *ppv = nullptr;
  if (!_spProduct) return E_NOINTERFACE;
  return _spProduct->QueryInterface(iid, ppv);
}

ORXSp<ORXIPrdOccurrence> ORXRbaPLMServices::GetUIActiveProduct() {
  ORXHostServices::Get().Enter("ORXRbaPLMServices::GetUIActiveProduct");
  return ORXSp<ORXIPrdOccurrence>(ORXHostSession::Get().GetUIActiveProduct());
}

HRESULT ORXRbaTPServices::GetActiveTechnoRep(ORXIPrdObject* pProduct, const char* kind,
                                             ORXSp<ORXBaseUnknown>& spRep) {
  // Emptied first, so a failure cannot leave an earlier representation in the caller's pointer.
  spRep.reset();
  auto* pObject =
      pProduct ? dynamic_cast<ORXHostProductObject*>(pProduct->GetComponent()) : nullptr;
  // kind is tested before the call because a std::string must not be built from a null pointer. A
  // null or foreign product, a null kind and an unknown kind all end in E_FAIL.
  ORXHostTechnoRep* pRep = pObject && kind ? pObject->GetActiveTechnoRep(kind) : nullptr;
  if (!pRep) return E_FAIL;
  spRep = ORXSp<ORXBaseUnknown>(static_cast<ORXComponent*>(pRep));
  return S_OK;
}

HRESULT ORXRbaTPServices::GetContainer(ORXBaseUnknown* pRep, const char* lateType,
                                       ORXSp<ORXIContainer>& spContainer) {
  spContainer.reset();
  auto* pTechnoRep = pRep ? dynamic_cast<ORXHostTechnoRep*>(pRep->GetComponent()) : nullptr;
  ORXHostContainer* pContainer =
      pTechnoRep && lateType ? pTechnoRep->GetContainer(lateType) : nullptr;
  // The result code depends only on whether the query yields an interface, so a container that
  // does not offer ORXIContainer fails in the same way as a missing one.
  spContainer = ORXQuery<ORXIContainer>(static_cast<ORXComponent*>(pContainer));
  return spContainer ? S_OK : E_FAIL;
}

ORXString ORXRbaCameraServices::GetCameraIconBaseName(bool active, bool modificationForbidden,
                                                      bool placementFixed) {
  // std::to_string promotes each flag to an integer, so the recorded arguments read like "1, 0,
  // 1".
  ORXHostServices::Get().Enter("ORXRbaCameraServices::GetCameraIconBaseName",
                               std::to_string(active) + ", " +
                                   std::to_string(modificationForbidden) + ", " +
                                   std::to_string(placementFixed));
  ORXString name = "I_Camera";
  // The suffixes are independent and their order is fixed, which gives each flag combination its
  // own name: true, false, true becomes "I_CameraActiveFixed".
  if (active) name += "Active";
  if (modificationForbidden) name += "Forbidden";
  if (placementFixed) name += "Fixed";
  return name;
}

bool ORXRbaCameraServices::IsCameraInUIActiveContext(ORXPathElement* pPath) {
  ORXHostServices::Get().Enter("ORXRbaCameraServices::IsCameraInUIActiveContext");
  // Without a UI-active product nothing restricts the context; with one, the path must pass
  // through the cameras container of its rendering representation.
  ORXHostPrdOccurrence* pActive = ORXHostSession::Get().GetUIActiveProduct();
  if (!pActive) return true;
  ORXHostProductObject* pProduct = pActive->GetProductObject();
  ORXHostTechnoRep* pRep = pProduct ? pProduct->GetActiveTechnoRep("Rendering") : nullptr;
  ORXHostContainer* pContainer = pRep ? pRep->GetContainer("ORXCameraContainer") : nullptr;
  // Once a product is active, a gap anywhere in the chain or a null path means false, not the
  // unrestricted true above.
  if (!pContainer || !pPath) return false;
  // The container may stand at any position in the path. Elements are compared by COM identity
  // because the same object can be reached through different interface pointers.
  for (int i = 0; i < pPath->GetSize(); ++i)
    if (ORXOmxAreCOMEqual((*pPath)[i], static_cast<ORXComponent*>(pContainer))) return true;
  return false;
}

HRESULT ORXRbaTPServices::GetTechnoRep(ORXBaseUnknown* pObject, ORXSp<ORXBaseUnknown>& spRep) {
  ORXHostServices::Get().Enter("ORXRbaTPServices::GetTechnoRep");
  spRep.reset();
  // A path element stands for its leaf; a leaf in the cameras container of the UI-active
  // product's rendering representation belongs to that representation, any other object is a
  // representation of its own.
  ORXBaseUnknown* pLeaf = pObject;
  // An empty path leaves the leaf null and so ends in E_FAIL instead of indexing position -1.
  if (auto* pPath = pObject ? dynamic_cast<ORXPathElement*>(pObject->GetComponent()) : nullptr)
    pLeaf = pPath->GetSize() > 0 ? (*pPath)[pPath->GetSize() - 1] : nullptr;
  if (!pLeaf) return E_FAIL;
  ORXHostPrdOccurrence* pActive = ORXHostSession::Get().GetUIActiveProduct();
  ORXHostProductObject* pProduct = pActive ? pActive->GetProductObject() : nullptr;
  ORXHostTechnoRep* pRep = pProduct ? pProduct->GetActiveTechnoRep("Rendering") : nullptr;
  ORXHostContainer* pContainer = pRep ? pRep->GetContainer("ORXCameraContainer") : nullptr;
  bool inContainer = false;
  // Without a container the loop runs over an empty vector and the leaf stands for itself. A match
  // implies that pRep is set, since the container was obtained from it, so the branch below needs
  // no null test.
  for (const ORXSp<ORXHostObject>& spMember :
       pContainer ? pContainer->GetMembers() : std::vector<ORXSp<ORXHostObject>>{})
    inContainer =
        inContainer || ORXOmxAreCOMEqual(static_cast<ORXComponent*>(spMember.get()), pLeaf);
  if (inContainer)
    spRep = ORXSp<ORXBaseUnknown>(static_cast<ORXComponent*>(pRep));
  else
    spRep = ORXSp<ORXBaseUnknown>(pLeaf);
  return S_OK;
}

// The answer is the session's stored status, whatever the objects or the usage. They only appear
// in the recorded call, where three objects with usage 1 read "3, 1".
HRESULT
ORXPLMEditabilityUIServices::GetEditabilityStatus(const ORXListValORXBaseUnknown_var& objects,
                                                  int usage) {
  ORXHostServices::Get().Enter("ORXPLMEditabilityUIServices::GetEditabilityStatus",
                               std::to_string(objects.size()) + ", " + std::to_string(usage));
  return ORXHostSession::Get().GetEditabilityStatus();
}

HRESULT ORXPLMEditabilityUIServices::CheckAndLock(const ORXListValORXBaseUnknown_var& objects,
                                                  int multiSelection, int show) {
  ORXHostServices::Get().Enter("ORXPLMEditabilityUIServices::CheckAndLock",
                               std::to_string(objects.size()) + ", " +
                                   std::to_string(multiSelection) + ", " + std::to_string(show));
  return ORXHostSession::Get().GetCheckAndLockStatus();
}
