// The root of every interface: reference counting, interface queries, identity and metaclass.
#pragma once

#include "ORXObjectModeler/ORXTypes.h"

class ORXComponent;
struct ORXMetaClass;

class ORX_HOST_API ORXBaseUnknown {
public:
  using ORXParentInterface = void;
  static constexpr const char* ClassName = "ORXBaseUnknown";
  static constexpr ORXIID IID = ORXIIDOf("ORXBaseUnknown");

  // Gives the interface iid with one reference added, or E_NOINTERFACE and null.
  virtual HRESULT QueryInterface(const ORXIID& iid, void** ppv) = 0;
  virtual std::uint32_t AddRef() = 0;
  virtual std::uint32_t Release() = 0;
  // True when both interfaces reach the same object.
  virtual bool IsEqual(ORXBaseUnknown* pOther) = 0;
  // The object behind an extension or interface (no reference added).
  virtual ORXBaseUnknown* GetImpl(int level = 0) = 0;
  // The component that implements this interface (no reference added).
  virtual ORXComponent* GetComponent() = 0;
  virtual HRESULT ChangeComponentState(int fromState, int toState, void* pContext) = 0;
  virtual const ORXMetaClass* GetMetaObject() const = 0;

  const char* IsA() const;
  bool IsAKindOf(std::string_view className) const;

protected:
  ORXBaseUnknown() = default;
  ORXBaseUnknown(const ORXBaseUnknown&) = default;
  ORXBaseUnknown& operator=(const ORXBaseUnknown&) = default;
  virtual ~ORXBaseUnknown() = default;
};

// Same component behind both interfaces (null equals null).
ORX_HOST_API bool ORXOmxAreCOMEqual(ORXBaseUnknown* pA, ORXBaseUnknown* pB);

// Base of every interface but the root: gives it a name, an identifier and its parent interface, so
// that a query for any ancestor interface is answered too.
template <ORXName Name, class Parent = ORXBaseUnknown> class ORXInterface : public Parent {
public:
  using ORXParentInterface = Parent;
  static constexpr const char* ClassName = Name.text;
  static constexpr ORXIID IID = ORXIIDOf(Name.text);

protected:
  ORXInterface() = default;
  ~ORXInterface() override = default;
};
