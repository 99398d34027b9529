#include "ORXHost/ORXObjectModeler/ORXHostObject.h"
#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"

namespace {
// The name of the host object behind an object or interface; empty for anything else.
std::string NameOf(ORXBaseUnknown* pObject) {
  ORXBaseUnknown* pImpl = pObject ? pObject->GetImpl(0) : nullptr;
  auto* pHost = pImpl ? dynamic_cast<ORXHostObject*>(pImpl->GetComponent()) : nullptr;
  return pHost ? pHost->GetObjectName() : std::string();
}
} // namespace

ORXHostObject::ORXHostObject(std::string lateType, std::string name)
    : _spManager(ORXMake<ORXCallbackManager>()), _lateType(std::move(lateType)),
      _name(std::move(name)) {}

ORXHostObject::~ORXHostObject() = default;

HRESULT ORXHostObject::QueryInterface(const ORXIID& iid, void** ppv) {
  if (!ppv) return E_FAIL;
  *ppv = nullptr;
  // This stands ahead of the remembered answers, so a query they could serve is still counted,
  // recorded or withheld.
  if (ORXHostFaults::IsActive() && ORXHostFaults::Get().OnObjectQuery(*this, iid))
    return E_NOINTERFACE;
  if (!_withheld.empty() && _withheld.contains(iid.value)) return E_NOINTERFACE;
  // Only what the object's own interfaces do not answer is remembered: asking the remembered
  // answers before them gives the same answer.
  if (_keptAnswersGeneration == ORXDictionary::Get().Generation())
    for (const KeptAnswer& answer : _keptAnswers)
      if (answer.pInterface && answer.iid == iid.value) {
        // The stored pointer is read as an ORXBaseUnknown, so only interface pointers that begin
        // with that base may be remembered.
        static_cast<ORXBaseUnknown*>(answer.pInterface)->AddRef();
        *ppv = answer.pInterface;
        return S_OK;
      }
  if (void* p = FindInterface(iid)) {
    AddRef();
    *ppv = p;
    return S_OK;
  }
  // A deleted object still answers its own interfaces but gets no extensions any more.
  if (_deleted) return E_NOINTERFACE;
  return ORXDictionary::Get().QueryExtension(this, iid, ppv);
}

void ORXHostObject::Delete() {
  if (_deleted) return;
  // The callbacks and released extensions below may drop the last outside reference; this one
  // keeps the object alive until the end.
  ORXSp<ORXHostObject> spKeep(this);
  // Subscribers are told while _deleted is still false, so they can reach the extensions during
  // the callback.
  if (_spManager) _spManager->DispatchCallbacks(DELETE_EVENT, nullptr, nullptr);
  for (auto& [pMeta, spExtension] : _kept)
    spExtension->ChangeComponentState(1, 2, nullptr);
  _deleted = true;
  // Remembered answers hold no reference, so they must go before the extensions they point to.
  _keptAnswers = {};
  // Extensions hold their object: letting them go here ends the cycle.
  auto kept = std::move(_kept);
  // The extensions are released from the local map, so a destructor that calls back into this
  // object finds _kept empty.
  _kept.clear();
  kept.clear();
}

ORXBaseUnknown* ORXHostObject::FindKeptExtension(const ORXMetaClass* pImplMeta) const {
  auto it = _kept.find(pImplMeta);
  return it == _kept.end() ? nullptr : it->second.get();
}

void ORXHostObject::KeepExtension(const ORXMetaClass* pImplMeta, ORXBaseUnknown* pExtension) {
  _kept[pImplMeta] = ORXSp<ORXBaseUnknown>(pExtension);
}

void ORXHostObject::RememberKeptAnswer(const ORXIID& iid, void* pInterface) {
  const std::uint64_t generation = ORXDictionary::Get().Generation();
  if (_keptAnswersGeneration != generation) {
    _keptAnswers = {};
    _keptAnswersGeneration = generation;
  }
  for (const KeptAnswer& answer : _keptAnswers)
    if (answer.iid == iid.value && answer.pInterface) return;
  // The newest answer comes first: after A, B and C, slot 0 holds C and slot 1 holds B.
  _keptAnswers[1] = _keptAnswers[0];
  _keptAnswers[0] = {iid.value, pInterface};
}

ORXBaseUnknown* ORXHostObject::FindKeptInterface(const ORXIID& iid) const {
  // No reference is added; the caller must take one to hold the result.
  for (const auto& [pMeta, sp] : _kept)
    if (void* p = sp->GetComponent()->FindOwnInterface(iid)) return static_cast<ORXBaseUnknown*>(p);
  return nullptr;
}

void ORXHostObject::Dispatch(ORXNotification* pNotification) {
  ORXHostFaults::Point("ORXHostObject::Dispatch");
  if (!pNotification) return;
  ORXRecordedModelEvent record{_name, pNotification->IsA(), "", "", 0};
  if (auto* pModify = dynamic_cast<ORXModify*>(pNotification->GetComponent())) {
    record.modifiedName = NameOf(pModify->GetObject());
    record.interfaceName = ORXInterfaceName(pModify->GetInterfaceID());
    record.flag = pModify->GetFlag();
  }
  ORXHostRecorder::Get().modelEvents.push_back(record);
  // Values other than 0 and 1 leave _show as it was.
  if (auto* pShow = dynamic_cast<ORXModifyShowAttribut*>(pNotification->GetComponent()))
    if (pShow->GetShowAttribut() == 0 || pShow->GetShowAttribut() == 1)
      _show = pShow->GetShowAttribut();
  // The host's visualization passes model events to the object's kept visualization.
  if (auto* pVisu = static_cast<ORXI3DGeoVisu*>(FindKeptInterface(ORXI3DGeoVisu::IID))) {
    // The reference keeps the visualization alive should ModifyRep make the object let go of it.
    ORXSp<ORXI3DGeoVisu> spVisu(pVisu);
    spVisu->ModifyRep(pNotification);
  }
}
