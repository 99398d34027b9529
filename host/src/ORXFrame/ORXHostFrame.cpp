#include "ORXHost/ORXHostFrame.h"
#include "ORXCameraModel/ORXIContainer.h"
#include "ORXHost/ORXHostApplication.h"
#include "ORXHost/ORXHostCommands.h"
#include "ORXHost/ORXHostFaults.h"
#include "ORXHost/ORXHostServices.h"
#include "ORXHost/ORXHostSession.h"
#include "ORXHost/ORXHostUndo.h"
#include "ORXHost/ORXHostWindows.h"
#include "ORXServices/ORXParmDictionary.h"
#include "ORXServices/ORXSettingRepository.h"
#include "ORXVisualization/ORXVisManager.h"

#include <cstdio>

ORXHostFrame& ORXHostFrame::Get() {
  static ORXHostFrame frame;
  return frame;
}

void ORXHostFrame::QueueDelayedDestruction(ORXComponent* pObject) { _delayed.push_back(pObject); }

std::size_t ORXHostFrame::ProcessDelayedDestructions() {
  std::size_t count = 0;
  // A destruction may request others: run until none is left.
  while (!_delayed.empty()) {
    std::vector<ORXComponent*> batch;
    batch.swap(_delayed);
    for (ORXComponent* p : batch)
      p->Release();
    count += batch.size();
  }
  return count;
}

bool ORXHostFrame::Call(const std::function<void()>& request) {
  bool completed = true;
  try {
    request();
  } catch (const ORXHostAbort&) {
    completed = false;
  }
  ProcessDelayedDestructions();
  return completed;
}

ORXRep* ORXHostFrame::Show(ORXViewer* pViewer, ORXHostObject* pObject) {
  ORXSp<ORXI3DGeoVisu> spVisu = ORXQuery<ORXI3DGeoVisu>(static_cast<ORXComponent*>(pObject));
  if (!pViewer || !spVisu) return nullptr;
  ORXRep* pRep = nullptr;
  Call([&] { pRep = spVisu->GiveRep(); });
  if (!pRep) return nullptr;
  pViewer->AddRep(pRep);
  _shown.push_back({ORXSp(pViewer), ORXSp(pObject), spVisu, pRep});
  return pRep;
}

void ORXHostFrame::UnshowAll() {
  auto shown = std::move(_shown);
  _shown.clear();
  for (Shown& s : shown) {
    Call([&] {
      s.spVisu->UnreferenceRep();
      // The members' reps hang below the container's: they go with it.
      if (auto spContainer = ORXQuery<ORXIContainer>(static_cast<ORXComponent*>(s.spObject.get())))
        for (auto& spMember : spContainer->ListMembers(ORXI3DGeoVisu::ClassName))
          static_cast<ORXI3DGeoVisu*>(spMember.get())->UnreferenceRep();
    });
    s.spViewer->RemoveRep(s.pRep);
    s.pRep->Destroy();
  }
}

void ORXHostFrame::Reset() {
  UnshowAll();
  ProcessDelayedDestructions();
  if (ORXISO* pISO = _spEditor ? _spEditor->GetISO() : nullptr) pISO->Empty();
  ORXHostWindows::Get().Reset();
  ORXVisManager::Reset();
  _spEditor.reset();
  _spLayout.reset();
  ProcessDelayedDestructions();
  ORXHostUndo::Get().Reset();
  ORXHostServices::Get().Reset();
  ORXHostSession::Get().Reset();
  ORXHostApplication::Get().Reset();
  ORXHostCommands::Reset();
  ORXSettingRepository::Clear();
  ORXCkeNumbersDisplay::Reset();
  ORXHostFaults::Get().Disarm();
}
