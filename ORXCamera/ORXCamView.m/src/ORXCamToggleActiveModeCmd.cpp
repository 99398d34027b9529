#include "ORXCamToggleActiveModeCmd.h"

#include "ORXCamSelection.h"
#include "ORXCameraModel/ORXICamInfinitEnvironment.h"
#include "ORXFrame/ORXFrame.h"
#include "ORXVisualization/ORXRbaUIServices.h"

ORXCamToggleActiveModeCmd::ORXCamToggleActiveModeCmd()
    : ORXImplements(nullptr, "ORXCamToggleActiveModeCmd", 1) {
  ORXSp<ORXICamInfinitEnvironment> spEnvironment =
      ORXQuery<ORXICamInfinitEnvironment>(ORXRbaUIServices::GetCurrentViewer());
  ORXFrmEditor* pEditor = ORXFrmEditor::GetCurrentEditor();
  ORXCSO* pCSO = pEditor ? pEditor->GetCSO() : nullptr;
  if (spEnvironment && pCSO && pCSO->GetSize() == 1) {
    if (ORXSp<ORXICamFeatCamera> spCamera =
            ORXCamSelection::DesignatedCamera(pCSO->GetElement(1))) {
      ORXSp<ORXICamFeatCamera> spActive;
      spEnvironment->GetActiveCamera(spActive);
      spEnvironment->SetActiveCamera(spCamera->IsEqual(spActive.get()) ? nullptr : spCamera.get(),
                                     0);
    }
  }
  RequestDelayedDestruction();
}

ORXCamToggleActiveModeCmd::~ORXCamToggleActiveModeCmd() = default;

const ORXIID& ORXCamToggleActiveModeCmd::ClassId() {
  static constexpr ORXIID id = ORXIIDOf("ORXCamToggleActiveModeCmd");
  return id;
}
const char* ORXCamToggleActiveModeCmd::ClassName() { return Info.className; }
const char* ORXCamToggleActiveModeCmd::IsA() const { return ORXBaseUnknown::IsA(); }
bool ORXCamToggleActiveModeCmd::IsAKindOf(std::string_view className) const {
  return ORXBaseUnknown::IsAKindOf(className);
}
const ORXMetaClass* ORXCamToggleActiveModeCmd::MetaObject() { return ORXImplements::MetaObject(); }
const ORXMetaClass* ORXCamToggleActiveModeCmd::GetMetaObject() const { return MetaObject(); }
ORXBaseUnknown* ORXCamToggleActiveModeCmd::CreateItself() { return nullptr; }
