// The component base: one reference count, interface queries generated from a class's base list,
// and the binding of an extension to the object it extends.
#pragma once

#include "ORXObjectModeler/ORXMetaClass.h"
#include "ORXObjectModeler/ORXSmartPtr.h"

#include <new>

class ORX_HOST_API ORXComponent : public ORXBaseUnknown {
public:
  static const ORXMetaClass* MetaObject();

  HRESULT QueryInterface(const ORXIID& iid, void** ppv) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  bool IsEqual(ORXBaseUnknown* pOther) override;
  ORXBaseUnknown* GetImpl(int level = 0) override;
  ORXComponent* GetComponent() override { return this; }
  HRESULT ChangeComponentState(int fromState, int toState, void* pContext) override;
  const ORXMetaClass* GetMetaObject() const override;

  // This component's own interface iid (no reference added), without asking the bound object.
  void* FindOwnInterface(const ORXIID& iid) { return FindInterface(iid); }

  // Binds an extension to the object it extends (one reference held until destruction): queries
  // for interfaces the extension lacks, and GetImpl, then reach that object.
  void Bind(ORXBaseUnknown* pObject);
  ORXBaseUnknown* GetBoundObject() const { return _spBound.get(); }

  ORXComponent(const ORXComponent&) = delete;
  ORXComponent& operator=(const ORXComponent&) = delete;

protected:
  // An extension is made bound to the object it extends.
  explicit ORXComponent(ORXBaseUnknown* pBound = nullptr);
  ~ORXComponent() override;
  virtual void* FindInterface(const ORXIID& iid);

private:
  std::uint32_t _refs = 1;
  ORXSp<ORXBaseUnknown> _spBound;
};

namespace orx_detail {
template <class I> void* CastTo(I* p, const ORXIID& iid) {
  if constexpr (std::is_same_v<I, ORXBaseUnknown>) {
    return nullptr;
  } else {
    if (iid == I::IID) return static_cast<void*>(p);
    return CastTo<typename I::ORXParentInterface>(p, iid);
  }
}
} // namespace orx_detail

// Derived implements the interfaces Itfs on top of Base (ORXComponent or a class derived from it).
// Queries for any of Itfs or their parents are answered from this list, then by Base.
// Derived states ORXClassInfo Info and the type MetaBase of its base metaclass.
template <class Derived, class Base, class... Itfs>
class ORXImplements : public Base, public Itfs... {
public:
  static const ORXMetaClass* MetaObject() {
    static const ORXMetaClass* pMeta = ORXDeclareClass<typename Derived::MetaBase>(Derived::Info);
    return pMeta;
  }

  HRESULT QueryInterface(const ORXIID& iid, void** ppv) override {
    return Base::QueryInterface(iid, ppv);
  }
  std::uint32_t AddRef() override { return Base::AddRef(); }
  std::uint32_t Release() override { return Base::Release(); }
  bool IsEqual(ORXBaseUnknown* pOther) override { return Base::IsEqual(pOther); }
  ORXBaseUnknown* GetImpl(int level = 0) override { return Base::GetImpl(level); }
  ORXComponent* GetComponent() override { return Base::GetComponent(); }
  HRESULT ChangeComponentState(int fromState, int toState, void* pContext) override {
    return Base::ChangeComponentState(fromState, toState, pContext);
  }
  const ORXMetaClass* GetMetaObject() const override { return MetaObject(); }

protected:
  using Base::Base;
  ~ORXImplements() override = default;

  void* FindInterface(const ORXIID& iid) override {
    void* p = nullptr;
    ((p = p ? p : orx_detail::CastTo<Itfs>(static_cast<Itfs*>(this), iid)), ...);
    return p ? p : Base::FindInterface(iid);
  }
};

// The interface I of a new component T, owning the creation reference; null when allocation fails.
template <class I, class T, class... Args> ORXSp<I> ORXMakeAs(Args&&... args) {
  // The creation reference is held first, so that it goes also when the query ends the request.
  ORXSp<T> spNew = ORXSp<T>::Attach(new (std::nothrow) T(std::forward<Args>(args)...));
  if (!spNew) return {};
  return ORXQuery<I>(static_cast<ORXComponent*>(spNew.get()));
}
template <class T, class... Args> ORXSp<T> ORXMake(Args&&... args) {
  return ORXSp<T>::Attach(new (std::nothrow) T(std::forward<Args>(args)...));
}
