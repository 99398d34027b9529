#include "ORXCamToggleLockedCmd.h"

#include "ORXCamSelection.h"
#include "ORXFrame/ORXFrame.h"

ORXCamToggleLockedCmd::ORXCamToggleLockedCmd()
    : ORXImplements(nullptr, "ORXCamToggleLockedCmd", 1) {
  ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor();
  if (ORXCSO* pCSO = pEditor ? pEditor->GetCSO() : nullptr) {
    pCSO->InitElementList();
    // The walk ends at the first element that is not a path element.
    for (ORXBaseUnknown* pElement = pCSO->NextElement(); ORXCamSelection::IsPathElement(pElement);
         pElement = pCSO->NextElement())
      if (ORXSp<ORXICamFeatCamera> spCamera = ORXCamSelection::DesignatedCamera(pElement))
        spCamera->SetLocked(spCamera->IsLocked() == 0 ? 1 : 0);
  }
  RequestDelayedDestruction();
}

ORXCamToggleLockedCmd::~ORXCamToggleLockedCmd() = default;

const ORXIID& ORXCamToggleLockedCmd::ClassId() {
  static constexpr ORXIID id = ORXIIDOf("ORXCamToggleLockedCmd");
  return id;
}
const char* ORXCamToggleLockedCmd::ClassName() { return Info.className; }
const char* ORXCamToggleLockedCmd::IsA() const { return ORXBaseUnknown::IsA(); }
bool ORXCamToggleLockedCmd::IsAKindOf(std::string_view className) const {
  return ORXBaseUnknown::IsAKindOf(className);
}
const ORXMetaClass* ORXCamToggleLockedCmd::MetaObject() { return ORXImplements::MetaObject(); }
const ORXMetaClass* ORXCamToggleLockedCmd::GetMetaObject() const { return MetaObject(); }
ORXBaseUnknown* ORXCamToggleLockedCmd::CreateItself() { return nullptr; }
