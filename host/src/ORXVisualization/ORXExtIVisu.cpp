/*
 * Builds an object's representation on first demand, keeps it, and applies show and colour changes
 * to it. If BuildRep gives null, the next GiveRep tries again.
 */
#include "ORXVisualization/ORXExtIVisu.h"

ORXRep* ORXExtIVisu::GiveRep() {
  if (!_pRep) _pRep = BuildRep();
  return _pRep;
}

int ORXExtIVisu::ModifyRep(ORXNotification* pNotification) {
  auto* pShow =
      pNotification ? dynamic_cast<ORXModifyShowAttribut*>(pNotification->GetComponent()) : nullptr;
  // 0 tells the caller that the notification was not a show change.
  if (!pShow) return 0;
  if (ORXRep* pRep = GiveRep()) pRep->SetShow(pShow->GetShowAttribut() != ORXNoShowAttr);
  return 1;
}

void ORXExtIVisu::SetLineGraphicAttribute(ORXRep* pRep, int, ORXVisPropertiesValues& values) {
  unsigned int r = 0, g = 0, b = 0;
  if (pRep && SUCCEEDED(values.GetColor(r, g, b)))
    pRep->SetColor(static_cast<int>(r), static_cast<int>(g), static_cast<int>(b), 255);
}
