// Metaclasses: the runtime description of a class (name, kind, base, extended late type,
// framework).
#pragma once

#include "ORXObjectModeler/ORXBaseUnknown.h"

#include <string>
#include <type_traits>

// Kind codes: 1 plain class; 2 data extension (one instance per object, kept by the object);
// 3 type extension (one instance per late type); 4 code extension (a new instance per query);
// 0 interface; 6 and 7 ties (visualization ties and all others).
struct ORX_HOST_API ORXMetaClass {
  std::string className;
  int kind = 1;
  const ORXMetaClass* base = nullptr;
  std::string lateType = "ORXNull";
  std::string framework;
  // Ties only: the interface answered and the implementation's metaclass.
  ORXIID iid{};
  std::string interfaceName;
  const ORXMetaClass* impl = nullptr;

  bool IsAKindOf(std::string_view name) const;
};

// What a class states about itself; the base metaclass is given separately.
struct ORXClassInfo {
  const char* className;
  int kind;
  const char* lateType;
  const char* framework;
};

// Declares a metaclass once, under the host's metaclass lock; a second declaration of the same
// class name gives the first record. The record lives until the process ends.
ORX_HOST_API const ORXMetaClass* ORXDeclareMetaClass(const ORXMetaClass& desc);
ORX_HOST_API const ORXMetaClass* ORXFindMetaClass(std::string_view className);

template <class T> const ORXMetaClass* ORXMetaOf();

namespace orx_detail {
template <class T>
concept HasMetaObject = requires {
  T::MetaObject();
};
} // namespace orx_detail

// The metaclass of a class (its own MetaObject) or of an interface (declared on first need).
template <class T> const ORXMetaClass* ORXMetaOf() {
  if constexpr (orx_detail::HasMetaObject<T>) {
    return T::MetaObject();
  } else {
    static const ORXMetaClass* pMeta = [] {
      ORXMetaClass desc;
      desc.className = T::ClassName;
      desc.kind = 0;
      if constexpr (!std::is_void_v<typename T::ORXParentInterface>)
        desc.base = ORXMetaOf<typename T::ORXParentInterface>();
      desc.framework = "ORXSystem";
      desc.iid = T::IID;
      desc.interfaceName = T::ClassName;
      return ORXDeclareMetaClass(desc);
    }();
    return pMeta;
  }
}

// A metaclass from a class's stated info and its base metaclass.
template <class MetaBase> const ORXMetaClass* ORXDeclareClass(const ORXClassInfo& info) {
  ORXMetaClass desc;
  desc.className = info.className;
  desc.kind = info.kind;
  desc.base = ORXMetaOf<MetaBase>();
  desc.lateType = info.lateType;
  desc.framework = info.framework;
  return ORXDeclareMetaClass(desc);
}
