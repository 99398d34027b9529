// The position page's editor in the property dialog: builds the position frame.
#pragma once

#include "ORXCamPropertyEditor.h"

class ORXCamPositionPropertyEditor
    : public ORXImplements<ORXCamPositionPropertyEditor, ORXCamPropertyEditor> {
public:
  static constexpr ORXClassInfo Info{"ORXCamPositionPropertyEditor", 1, "ORXNull", ORXCamFramework};
  using MetaBase = ORXEditor;

  ORXCamPositionPropertyEditor() : ORXImplements(Info.className, "PositionTitle") {}

protected:
  ~ORXCamPositionPropertyEditor() override = default;
  ORXCamPropertyFrame* MakeFrame(ORXDialog* pParent) override;
};
