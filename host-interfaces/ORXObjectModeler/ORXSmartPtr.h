// Counted interface handle.
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"
#include "ORXObjectModeler/ORXHostAbort.h"

#include <utility>

namespace orx_detail {
template <class T> constexpr const char* HandleName() {
  if constexpr (requires { T::ClassName; })
    return T::ClassName;
  else
    return "ORXComponent";
}
} // namespace orx_detail

template <class T> class ORXSp;
template <class U, class T> ORXSp<U> ORXQuery(T* p);

template <class T> class ORXSp {
public:
  ORXSp() = default;
  ORXSp(std::nullptr_t) {}
  // Takes a new reference on p.
  explicit ORXSp(T* p) : _p(p) {
    if (_p) _p->AddRef();
  }
  ORXSp(const ORXSp& o) : ORXSp(o._p) {}
  ORXSp(ORXSp&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> ORXSp(const ORXSp<U>& o)
      : ORXSp(static_cast<T*>(o.get())) {}
  ~ORXSp() { reset(); }

  ORXSp& operator=(ORXSp o) noexcept {
    std::swap(_p, o._p);
    return *this;
  }

  // Adopts p without adding a reference.
  static ORXSp Attach(T* p) {
    ORXSp sp;
    sp._p = p;
    return sp;
  }
  // Gives up the reference without releasing it.
  T* detach() { return std::exchange(_p, nullptr); }
  T* get() const { return _p; }
  void reset() {
    if (T* p = std::exchange(_p, nullptr)) p->Release();
  }
  // Slot for an out argument: releases what is held first.
  T** put() {
    reset();
    return &_p;
  }
  explicit operator bool() const { return _p != nullptr; }
  T* operator->() const {
    if (!_p) ORXNullHandleAssert(orx_detail::HandleName<T>());
    return _p;
  }
  T& operator*() const { return *operator->(); }

  // The interface U of the same object, or a null handle when it is not answered.
  template <class U> ORXSp<U> Query() const { return ORXQuery<U>(_p); }

private:
  T* _p = nullptr;
};

// Queries any interface pointer (null gives null) for U.
template <class U, class T> ORXSp<U> ORXQuery(T* p) {
  void* pv = nullptr;
  if (p && SUCCEEDED(p->QueryInterface(U::IID, &pv)) && pv)
    return ORXSp<U>::Attach(static_cast<U*>(pv));
  return {};
}
template <class U, class T> ORXSp<U> ORXQuery(const ORXSp<T>& sp) { return ORXQuery<U>(sp.get()); }

template <class T, class U> bool operator==(const ORXSp<T>& a, const ORXSp<U>& b) {
  return a.get() == b.get();
}
template <class T> bool operator==(const ORXSp<T>& a, std::nullptr_t) { return !a; }
