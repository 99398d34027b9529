#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXObjectModeler/ORXComponent.h"

#include <atomic>
#include <deque>
#include <mutex>

namespace {
std::atomic<long> liveComponents{0};

struct MetaTable {
  std::mutex lock;
  std::deque<ORXMetaClass> records; // stable addresses
};
// Built on first call, so metaclasses declared while other statics initialize find the table
// ready.
MetaTable& Metas() {
  static MetaTable table;
  return table;
}
} // namespace

long ORXLiveComponentCount() { return liveComponents.load(); }

const char* ORXBaseUnknown::IsA() const {
  const ORXMetaClass* p = GetMetaObject();
  return p ? p->className.c_str() : "";
}

bool ORXBaseUnknown::IsAKindOf(std::string_view className) const {
  const ORXMetaClass* p = GetMetaObject();
  return p && p->IsAKindOf(className);
}

bool ORXMetaClass::IsAKindOf(std::string_view name) const {
  for (const ORXMetaClass* p = this; p; p = p->base)
    if (p->className == name) return true;
  return false;
}

const ORXMetaClass* ORXDeclareMetaClass(const ORXMetaClass& desc) {
  MetaTable& table = Metas();
  std::lock_guard guard(table.lock);
  // The first declaration of a name wins and a later description is ignored, so callers can
  // compare records by address.
  for (const ORXMetaClass& m : table.records)
    if (m.className == desc.className) return &m;
  return &table.records.emplace_back(desc);
}

const ORXMetaClass* ORXFindMetaClass(std::string_view className) {
  MetaTable& table = Metas();
  std::lock_guard guard(table.lock);
  for (const ORXMetaClass& m : table.records)
    if (m.className == className) return &m;
  return nullptr;
}

std::string ORXInterfaceName(const ORXIID& iid) {
  MetaTable& table = Metas();
  std::lock_guard guard(table.lock);
  // Only kind 0 records name an interface; an undeclared identifier gives an empty string.
  for (const ORXMetaClass& m : table.records)
    if (m.kind == 0 && m.iid == iid) return m.interfaceName;
  return {};
}

bool ORXOmxAreCOMEqual(ORXBaseUnknown* pA, ORXBaseUnknown* pB) {
  if (!pA || !pB) return pA == pB;
  // GetImpl leads from an extension to its object and GetComponent from an interface to its
  // component, so different pointers to one object meet at one address.
  return pA->GetImpl(0)->GetComponent() == pB->GetImpl(0)->GetComponent();
}

const char* ORXHostAbort::what() const noexcept { return "null handle used"; }

void ORXNullHandleAssert(const char* interfaceName) {
  // Recorded before the throw, so the entry remains even if the exception is caught.
  ORXHostRecorder::Get().nullHandles.emplace_back(interfaceName);
  throw ORXHostAbort();
}

// ORXComponent

ORXComponent::ORXComponent(ORXBaseUnknown* pBound) : _spBound(pBound) { ++liveComponents; }
ORXComponent::~ORXComponent() {
  --liveComponents;
  // The derived parts are already destroyed here, so the pointer serves only as an address to
  // compare.
  if (ORXHostFaults::IsActive()) ORXHostFaults::Get().OnComponentEnded(this);
}

const ORXMetaClass* ORXComponent::MetaObject() {
  static const ORXMetaClass* pMeta = [] {
    ORXMetaClass desc;
    desc.className = "ORXComponent";
    desc.kind = 1;
    desc.base = ORXMetaOf<ORXBaseUnknown>();
    desc.framework = "ORXSystem";
    return ORXDeclareMetaClass(desc);
  }();
  return pMeta;
}

const ORXMetaClass* ORXComponent::GetMetaObject() const { return MetaObject(); }

void* ORXComponent::FindInterface(const ORXIID& iid) {
  return iid == ORXBaseUnknown::IID ? static_cast<ORXBaseUnknown*>(this) : nullptr;
}

HRESULT ORXComponent::QueryInterface(const ORXIID& iid, void** ppv) {
  if (!ppv) return E_FAIL;
  *ppv = nullptr;
  void* p = FindInterface(iid);
  // A query passed on to the bound object is counted there.
  if (!p && _spBound) return _spBound->QueryInterface(iid, ppv);
  // This comes before AddRef, so an exception from it leaves the count unchanged.
  ORXHostFaults::QueryPoint("ORXComponent::QueryInterface", iid);
  if (!p) return E_NOINTERFACE;
  AddRef();
  *ppv = p;
  return S_OK;
}

std::uint32_t ORXComponent::AddRef() { return ++_refs; }

std::uint32_t ORXComponent::Release() {
  // The count is copied because the member is gone after delete.
  const std::uint32_t refs = --_refs;
  if (refs == 0) delete this;
  return refs;
}

bool ORXComponent::IsEqual(ORXBaseUnknown* pOther) { return ORXOmxAreCOMEqual(this, pOther); }

ORXBaseUnknown* ORXComponent::GetImpl(int level) {
  // Bindings are followed until a component without one answers for itself.
  if (_spBound) return _spBound->GetImpl(level);
  return this;
}

HRESULT ORXComponent::ChangeComponentState(int, int, void*) { return S_OK; }

void ORXComponent::Bind(ORXBaseUnknown* pObject) { _spBound = ORXSp<ORXBaseUnknown>(pObject); }
