#include "ORXCamCont3DGeoVisu.h"

#include "ORXCameraModel/ORXIContainer.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXVisualization/ORXIVisProperties.h"

ORXRep* ORXCamCont3DGeoVisu::BuildRep() {
  ORXSp<ORXIContainer> spContainer = ORXQuery<ORXIContainer>(static_cast<ORXComponent*>(this));
  if (!spContainer) return nullptr;
  ORX3DBagRep* pBag = ORX3DBagRep::CreateRep();
  // The list gives each member as ORXI3DGeoVisu already: it is not asked again.
  for (ORXSp<ORXBaseUnknown>& spMember : spContainer->ListMembers(ORXI3DGeoVisu::ClassName)) {
    ORXSp<ORXI3DGeoVisu> spVisu =
        ORXSp<ORXI3DGeoVisu>::Attach(static_cast<ORXI3DGeoVisu*>(spMember.detach()));
    if (!spVisu) continue;
    if (ORXRep* pRep = spVisu->BuildRep()) pBag->AddChild(pRep);
  }
  return pBag;
}

int ORXCamCont3DGeoVisu::ModifyRep(ORXNotification* pNotification) {
  auto* pShow =
      pNotification ? dynamic_cast<ORXModifyShowAttribut*>(pNotification->GetComponent()) : nullptr;
  if (!pShow) return ORXExtIVisu::ModifyRep(pNotification);
  const int show = pShow->GetShowAttribut();
  ORXSp<ORXIContainer> spContainer = ORXQuery<ORXIContainer>(static_cast<ORXComponent*>(this));
  if (!spContainer) return 1;

  for (ORXSp<ORXBaseUnknown>& spMember : spContainer->ListMembers(ORXI3DGeoVisu::ClassName)) {
    ORXSp<ORXIModelEvents> spEvents = spMember.Query<ORXIModelEvents>();
    if (!spEvents) continue;
    ORXSp<ORXNotification> spNotification =
        ORXMakeAs<ORXNotification, ORXModifyShowAttribut>(spMember->GetImpl(0), show, 1, 0);
    if (spNotification) spEvents->Dispatch(spNotification.get());
  }

  ORXSp<ORXIVisProperties> spProperties = spContainer.Query<ORXIVisProperties>();
  if (spProperties) {
    ORXVisPropertiesValues values;
    spProperties->GetPropertiesAtt(values, 7, 0, 0, 0);
    if (show == 0 || show == 1) values.SetShowAttr(show);
    spProperties->SetPropertiesAtt(values, 7, 0, 0, 0);
  }
  return 1;
}
