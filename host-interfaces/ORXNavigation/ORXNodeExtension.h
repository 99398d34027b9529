// The host's generic node extension: a node's navigation element and refresh. A derived class
// overrides what it needs (usually UpdateElem).
#pragma once

#include "ORXNavigation/ORXINavigElement.h"

class ORX_HOST_API ORXNodeExtension
    : public ORXImplements<ORXNodeExtension, ORXComponent, ORXINavigElement, ORXINavigModify> {
public:
  static constexpr ORXClassInfo Info{"ORXNodeExtension", 2, "ORXNull", "ORXSystem"};
  using MetaBase = ORXBaseUnknown;

  explicit ORXNodeExtension(ORXBaseUnknown* pObject = nullptr) : ORXImplements(pObject) {}
  // The instance of the node this extension extends.
  ORXNavigInstance* GetNavigInstance() override;
  // UpdateElem.
  void Update() override { UpdateElem(); }
  // Nothing of its own to refresh.
  void UpdateElem() override {}

protected:
  ~ORXNodeExtension() override = default;
};
