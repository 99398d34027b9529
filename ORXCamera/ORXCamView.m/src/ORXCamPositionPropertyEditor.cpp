/*
 * Supplies the page with its position frame, or null when allocation fails.
 */
#include "ORXCamPositionPropertyEditor.h"

#include "ORXCamPositionPropertyFrame.h"

#include <new>

ORXCamPropertyFrame* ORXCamPositionPropertyEditor::MakeFrame(ORXDialog* pParent) {
  return new (std::nothrow) ORXCamPositionPropertyFrame(pParent, "frame", this, 0xC0000);
}
