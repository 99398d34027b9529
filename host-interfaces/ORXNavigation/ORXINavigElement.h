// Nodes of the model tree: the node's navigation instance (the model object it stands
// for), its refresh, and its graphic node (icon and active mark).
#pragma once

#include "ORXObjectModeler/ORXComponent.h"
#include "ORXServices/ORXString.h"

class ORX_HOST_API ORXNavigInstance : public ORXImplements<ORXNavigInstance, ORXComponent> {
public:
  static constexpr ORXClassInfo Info{"ORXNavigInstance", 1, "ORXNull", "ORXSystem"};
  using MetaBase = ORXComponent;

  explicit ORXNavigInstance(ORXBaseUnknown* pReference) : _spReference(pReference) {}
  // The model object the node stands for (no reference added), or null.
  ORXBaseUnknown* GetReference() const { return _spReference.get(); }
  void SetReference(ORXBaseUnknown* pReference) { _spReference = ORXSp(pReference); }

protected:
  ~ORXNavigInstance() override = default;

private:
  ORXSp<ORXBaseUnknown> _spReference;
};

class ORX_HOST_API ORXINavigElement : public ORXInterface<"ORXINavigElement"> {
public:
  // The node's instance (no reference added), or null.
  virtual ORXNavigInstance* GetNavigInstance() = 0;
};

class ORX_HOST_API ORXINavigModify : public ORXInterface<"ORXINavigModify"> {
public:
  // The tree refreshes the node: Update brings it up to date, UpdateElem its own look.
  virtual void Update() = 0;
  virtual void UpdateElem() = 0;
};

class ORX_HOST_API ORXIGraphNode : public ORXInterface<"ORXIGraphNode"> {
public:
  virtual void SetActiveState(bool active) = 0;
  virtual bool GetActiveState() = 0;
  virtual void SetIconName(const ORXUnicodeString& icon) = 0;
  virtual const ORXUnicodeString& GetIconName() = 0;
};
