/*
 * Runs requests the way an application's main loop would, and keeps shown objects in step with
 * their viewers. Work goes through Call, which counts nesting: destructions are processed after
 * each request, but rebuilds and posted events wait until the outermost one has returned. Show
 * records each representation it puts in a viewer, so that RebuildPending can replace it and
 * UnshowAll can take it down. Reset returns the frame and the other host services to their
 * starting state.
 */
#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXCameraModel/ORXIContainer.h"
#include "ORXHost/ORXFrame/ORXHostApplication.h"
#include "ORXHost/ORXFrame/ORXHostCommands.h"
#include "ORXHost/ORXFrame/ORXHostWindows.h"
#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXHost/ORXServices/ORXHostServices.h"
#include "ORXHost/ORXServices/ORXHostSession.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXUndo/ORXHostUndo.h"
#include "ORXServices/ORXParmDictionary.h"
#include "ORXServices/ORXSettingRepository.h"
#include "ORXVisualization/ORXVisManager.h"

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {
// Marks a pass under way (a delivery, a rebuild) until the scope ends, however it ends.
struct Running {
  bool& running;
  explicit Running(bool& flag) : running(flag) { running = true; }
  ~Running() { running = false; }
};
} // namespace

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
    // Releasing may push onto _delayed, so the loop walks a batch of its own and leaves the queue
    // free to grow.
    batch.swap(_delayed);
    for (ORXComponent* p : batch)
      p->Release();
    count += batch.size();
  }
  return count;
}

// Returns false if the request ended with ORXHostAbort. Other exceptions pass through to the
// caller, skipping the processing below, though the depth is still restored.
bool ORXHostFrame::Call(const std::function<void()>& request) {
  bool completed = true;
  struct Depth {
    int& calls;
    explicit Depth(int& c) : calls(++c) {}
    ~Depth() { --calls; }
  };
  {
    const Depth depth(_calls);
    try {
      request();
    } catch (const ORXHostAbort&) {
      completed = false;
    }
  }
  ProcessDelayedDestructions();
  // A request made inside another comes back here with _calls at 1, so it leaves rebuilds and
  // events to the outer one, which gets here with 0.
  if (_calls == 0) {
    RebuildPending();
    DeliverPosted();
  }
  return completed;
}

void ORXHostFrame::Post(std::function<void()> event) {
  _posted.push_back(std::move(event));
  // Outside any request there is nothing to wait for, so the event is delivered at once.
  if (_calls == 0) DeliverPosted();
}

std::size_t ORXHostFrame::DeliverPosted() {
  // An event delivered below ends with a request too: it must not start the delivery again.
  if (_delivering) return 0;
  const Running running(_delivering);
  std::size_t count = 0;
  while (!_posted.empty()) {
    std::vector<std::function<void()>> batch;
    // Events posted during a batch go into the next one, after everything already waiting.
    batch.swap(_posted);
    for (const std::function<void()>& event : batch)
      Call(event);
    count += batch.size();
  }
  return count;
}

ORXRep* ORXHostFrame::Show(ORXViewer* pViewer, ORXHostObject* pObject) {
  ORXSp<ORXI3DGeoVisu> spVisu = ORXQuery<ORXI3DGeoVisu>(static_cast<ORXComponent*>(pObject));
  if (!pViewer || !spVisu) return nullptr;
  ORXRep* pRep = nullptr;
  Call([&] { pRep = spVisu->GiveRep(); });
  // An aborted request leaves pRep null too; then nothing is added to the viewer or recorded.
  if (!pRep) return nullptr;
  pViewer->AddRep(pRep);
  _shown.push_back({ORXSp(pViewer), ORXSp(pObject), spVisu, pRep});
  return pRep;
}

void ORXHostFrame::Unreference(Shown& shown) {
  Call([&] {
    shown.spVisu->UnreferenceRep();
    // The members' reps hang below the container's: they go with it.
    if (auto spContainer =
            ORXQuery<ORXIContainer>(static_cast<ORXComponent*>(shown.spObject.get())))
      for (auto& spMember : spContainer->ListMembers(ORXI3DGeoVisu::ClassName))
        static_cast<ORXI3DGeoVisu*>(spMember.get())->UnreferenceRep();
  });
}

void ORXHostFrame::RebuildShown(ORXICamInfinitEnvironment* pEnvironment) {
  // An environment waits once however often it is asked for, so several changes in one request
  // cost one rebuild.
  if (std::find(_rebuilds.begin(), _rebuilds.end(), pEnvironment) == _rebuilds.end())
    _rebuilds.push_back(pEnvironment);
  if (_calls == 0) RebuildPending();
}

void ORXHostFrame::RebuildPending() {
  // The requests made below end here too: they must not start it again.
  if (_rebuilding) return;
  const Running running(_rebuilding);
  while (!_rebuilds.empty()) {
    const std::vector<ORXICamInfinitEnvironment*> environments = std::move(_rebuilds);
    // A moved-from vector has no guaranteed content; clearing it makes sure that only environments
    // asked for during this pass bring another.
    _rebuilds.clear();
    std::vector<Shown> kept;
    for (Shown& s : std::exchange(_shown, {})) {
      ORXSp<ORXICamInfinitEnvironment> spEnvironment =
          ORXQuery<ORXICamInfinitEnvironment>(static_cast<ORXComponent*>(s.spViewer.get()));
      if (std::find(environments.begin(), environments.end(), spEnvironment.get()) ==
          environments.end()) {
        kept.push_back(std::move(s));
        continue;
      }
      // The order matters: the object lets go of its rep, the viewer drops it, and only then is it
      // destroyed. GiveRep is asked afterwards, when the object no longer refers to the old one.
      Unreference(s);
      s.spViewer->RemoveRep(s.pRep);
      s.pRep->Destroy();
      s.pRep = nullptr;
      Call([&] { s.pRep = s.spVisu->GiveRep(); });
      // An object that gives no new rep is no longer counted as shown.
      if (!s.pRep) continue;
      s.spViewer->AddRep(s.pRep);
      kept.push_back(std::move(s));
    }
    // Shown meanwhile (none is, as nothing above shows an object), after those kept.
    for (Shown& s : _shown)
      kept.push_back(std::move(s));
    _shown = std::move(kept);
  }
}

void ORXHostFrame::UnshowAll() {
  // The list is taken away first, so a rebuild set off by the requests below finds none of these
  // entries.
  auto shown = std::move(_shown);
  _shown.clear();
  for (Shown& s : shown) {
    Unreference(s);
    s.spViewer->RemoveRep(s.pRep);
    s.pRep->Destroy();
  }
}

void ORXHostFrame::Reset() {
  UnshowAll();
  _rebuilds.clear();
  _posted.clear();
  ProcessDelayedDestructions();
  if (ORXISO* pISO = _spEditor ? _spEditor->GetISO() : nullptr) pISO->Empty();
  // Closing auxiliary windows dispatches callbacks through the current layout, so it comes before
  // the layout is released.
  ORXHostWindows::Get().Reset();
  ORXVisManager::Reset();
  ORXViewer::SetVizViewersMade(true);
  _spEditor.reset();
  _spLayout.reset();
  // Letting go of the editor and layout may queue further destructions, hence the second pass.
  ProcessDelayedDestructions();
  ORXDictionary::Get().ReleaseTypeExtensions();
  ORXHostUndo::Get().Reset();
  ORXHostServices::Get().Reset();
  ORXHostSession::Get().Reset();
  ORXHostApplication::Get().Reset();
  ORXHostCommands::Reset();
  ORXSettingRepository::Clear();
  ORXCkeNumbersDisplay::Reset();
  ORXHostFaults::Get().Disarm();
}
