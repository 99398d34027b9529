// Ties and BOA creation. The implementation class derives from the interface it answers, so a tie
// is a binding made at compile time: creating it makes the implementation bound to the extended
// object and hands out the interface. A tie class only adds its own metaclass.
#pragma once

#include "ORXObjectModeler/ORXComponent.h"
#include "ORXObjectModeler/ORXModuleRecord.h"

#include <new>

// Creates Impl bound to pObject and returns its interface Itf with the creation reference; null
// when allocation fails.
template <class Itf, class Impl> ORXBaseUnknown* ORXCreateBound(ORXBaseUnknown* pObject, void*) {
  Impl* p = new (std::nothrow) Impl(pObject);
  if (!p) return nullptr;
  return static_cast<Itf*>(p);
}

template <class Itf, class Impl, int TieKind> struct ORXTie {
  using Interface = Itf;
  using Implementation = Impl;

  static const ORXMetaClass* Meta() {
    static const ORXMetaClass* pMeta = [] {
      const ORXMetaClass* pImpl = Impl::MetaObject();
      ORXMetaClass desc;
      desc.className = std::string("TIE") + Itf::ClassName + pImpl->className;
      desc.kind = TieKind;
      desc.base = ORXMetaOf<Itf>();
      desc.lateType = pImpl->lateType;
      desc.framework = pImpl->framework;
      desc.iid = Itf::IID;
      desc.interfaceName = Itf::ClassName;
      desc.impl = pImpl;
      return ORXDeclareMetaClass(desc);
    }();
    return pMeta;
  }
  static ORXBaseUnknown* Create(ORXBaseUnknown* pObject, void* pContext) {
    return ORXCreateBound<Itf, Impl>(pObject, pContext);
  }
};

// A registration row for a tie class, a BOA class or a command class.
template <class Tie>
constexpr ORXRegistration ORXTieRow(const char* lateType, const char* createFunction,
                                    const char* conditionFunction = nullptr) {
  return {ORXExposure::Tie, lateType,          Tie::Interface::ClassName,
          createFunction,   conditionFunction, &Tie::MetaObject};
}
template <class Itf, class Impl>
constexpr ORXRegistration ORXBOARow(const char* lateType, const char* createFunction,
                                    const char* conditionFunction = nullptr) {
  return {ORXExposure::BOA, lateType,          Itf::ClassName,
          createFunction,   conditionFunction, &Impl::MetaObject};
}
template <class Cmd>
constexpr ORXRegistration ORXCommandRow(const char* commandName, const char* createFunction) {
  return {ORXExposure::Command, nullptr, commandName, createFunction, nullptr, &Cmd::MetaObject};
}
