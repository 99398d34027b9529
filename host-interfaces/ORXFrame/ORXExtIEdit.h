// The host's generic edit extension: edits nothing. A derived class overrides what it needs.
#pragma once

#include "ORXFrame/ORXIEdit.h"
#include "ORXObjectModeler/ORXComponent.h"

// Answers the edit interface for the object given at construction with null commands and no stored
// state, so callers must expect null from all three command methods.
class ORX_HOST_API ORXExtIEdit : public ORXImplements<ORXExtIEdit, ORXComponent, ORXIEdit> {
public:
  static constexpr ORXClassInfo Info{"ORXExtIEdit", 2, "ORXNull", "ORXSystem"};
  using MetaBase = ORXBaseUnknown;

  explicit ORXExtIEdit(ORXBaseUnknown* pObject = nullptr) : ORXImplements(pObject) {}
  ORXCommand* Activate(ORXPathElement*) override { return nullptr; }
  ORXCommand* GetInPanelEditor(ORXPathElement*) override { return nullptr; }
  ORXCommand* GetEditPanel(ORXPathElement*) override { return nullptr; }
  void Deactivate() override {}
  // Stays false even after Activate, which records nothing here.
  bool IsActive() override { return false; }

protected:
  // Being protected, it keeps outside code from deleting an extension directly or making one on
  // the stack.
  ~ORXExtIEdit() override = default;
};
