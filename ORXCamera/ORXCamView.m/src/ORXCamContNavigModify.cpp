/*
 * Resets the container's tree node at each update: the active mark is cleared and the folder icon
 * set again. When the object answers no ORXIGraphNode, the update leaves nothing behind but its
 * trace.
 */
#include "ORXCamContNavigModify.h"

#include "ORXCamTrace.h"

ORXCamContNavigModify::ORXCamContNavigModify(ORXBaseUnknown* pObject) : ORXImplements(pObject) {
  ORXCamTrace::Write(
      2, "(ORXCamContNavigModify::ORXCamContNavigModify) Constructor of container extension\n");
}

ORXCamContNavigModify::~ORXCamContNavigModify() {
  ORXCamTrace::Write(2, "(ORXCamContNavigModify::~ORXCamContNavigModify) Destructor\n");
}

void ORXCamContNavigModify::UpdateElem() {
  ORXCamTrace::Write(6, "(ORXCamContNavigModify::UpdateElem)\n");
  if (ORXSp<ORXIGraphNode> spGraphNode = ORXQuery<ORXIGraphNode>(GetImpl(0))) {
    spGraphNode->SetActiveState(false);
    spGraphNode->SetIconName("ORXRbaFolder_20x20");
  }
}
