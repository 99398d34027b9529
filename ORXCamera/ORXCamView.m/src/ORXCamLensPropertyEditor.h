// The lens page's editor in the property dialog: builds the lens frame.
#pragma once

#include "ORXCamPropertyEditor.h"

class ORXCamLensPropertyEditor
    : public ORXImplements<ORXCamLensPropertyEditor, ORXCamPropertyEditor> {
public:
  static constexpr ORXClassInfo Info{"ORXCamLensPropertyEditor", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXEditor;

  ORXCamLensPropertyEditor() : ORXImplements(Info.className, "ModelTitle") {}

protected:
  ~ORXCamLensPropertyEditor() override = default;
  ORXCamPropertyFrame* MakeFrame(ORXDialog* pParent) override;
};
