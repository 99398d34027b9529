#include "ORXCamCont3DGeoVisu.h"

#include "ORXCamActiveCameraCache.h"
#include "ORXCamOnAbort.h"
#include "ORXCameraModel/ORXIContainer.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXVisualization/ORXIVisProperties.h"

#include <utility>
#include <vector>

ORXRep* ORXCamCont3DGeoVisu::BuildRep() {
  ORXSp<ORXIContainer> spContainer = ORXQuery<ORXIContainer>(static_cast<ORXComponent*>(this));
  if (!spContainer) return nullptr;
  // A group that a host abort ends before it is handed over goes with the abort, and with it the
  // symbols gathered so far: their cameras let them go first, as when the host drops the group.
  ORX3DBagRep* pBag = ORX3DBagRep::CreateRep();
  std::vector<ORXSp<ORXI3DGeoVisu>> gathered;
  ORXCamOnAbort destroyBag([&] {
    for (ORXSp<ORXI3DGeoVisu>& spVisu : gathered)
      spVisu->UnreferenceRep();
    if (pBag) pBag->Destroy();
  });
  std::vector<ORXSp<ORXBaseUnknown>> members = spContainer->ListMembers(ORXI3DGeoVisu::ClassName);
  gathered.reserve(members.size());
  const ORXCamActiveCameraCache activeCamera;
  // In a large scene a visualization is no longer in the cache when its turn comes: each is
  // fetched a few turns ahead, for its build and again for letting it go.
  const auto fetchAhead = [](const auto& list, std::size_t i) {
    if (i + 8 < list.size()) __builtin_prefetch(list[i + 8].get());
  };
  // The list gives each member as ORXI3DGeoVisu already: it is not asked again.
  for (std::size_t i = 0; i < members.size(); ++i) {
    fetchAhead(members, i);
    ORXSp<ORXI3DGeoVisu> spVisu =
        ORXSp<ORXI3DGeoVisu>::Attach(static_cast<ORXI3DGeoVisu*>(members[i].detach()));
    if (!spVisu) continue;
    if (ORXRep* pRep = spVisu->BuildRep()) {
      gathered.push_back(std::move(spVisu));
      pBag->AddChild(pRep);
    }
  }
  for (std::size_t i = 0; i < gathered.size(); ++i) {
    fetchAhead(gathered, i);
    gathered[i] = nullptr;
  }
  destroyBag.GotThrough();
  return pBag;
}

int ORXCamCont3DGeoVisu::ModifyRep(ORXNotification* pNotification) {
  // Notifications are platform classes that answer no interface: only a cast tells their kind.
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
