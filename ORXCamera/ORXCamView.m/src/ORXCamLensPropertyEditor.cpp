/*
 * Builds the lens frame with this editor as its owner, or gives null without memory.
 */
#include "ORXCamLensPropertyEditor.h"

#include "ORXCamLensPropertyFrame.h"

#include <new>

ORXCamPropertyFrame* ORXCamLensPropertyEditor::MakeFrame(ORXDialog* pParent) {
  return new (std::nothrow) ORXCamLensPropertyFrame(pParent, "frame", this, 0xC0000);
}
