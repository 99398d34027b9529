/*
 * Keeps the tree of commands and delivers notifications between them. A father holds its children
 * by raw pointers and owns the creation reference of each, so moving or ending a command has to
 * keep both sides of the link in step. Registrations live in one process-wide list rather than in
 * the commands, and SendNotification selects from it by sender and notification. The host's
 * counting functions read that same list.
 */
#include "ORXFrame/ORXCommand.h"
#include "ORXHost/ORXEvents/ORXHostCallEach.h"
#include "ORXHost/ORXFrame/ORXHostCommands.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"
#include "ORXHost/ORXTesting/ORXHostFaults.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"

#include <algorithm>
#include <utility>

namespace {

// One listener's interest in one notification of one sender. The pointers are plain and keep
// nothing alive.
struct Registration {
  int id;
  ORXCommand* pListener;
  ORXCommand* pSender;
  ORXNotification* pNotification;
  ORXNotificationCallback callback;
  void* pClientData;
};

struct Registry {
  std::vector<Registration> registrations;
  int nextId = 1;
  int unmatchedRemovals = 0;
};

Registry& Registrations() {
  static Registry registry;
  return registry;
}

} // namespace

ORXCommand::ORXCommand(ORXCommand* pFather, const char* name, int mode)
    : _name(name ? name : ""), _mode(mode) {
  SetFather(pFather);
}

ORXCommand::~ORXCommand() {
  // The children still attached go with their father: it holds their creation reference.
  std::vector<ORXCommand*> children;
  // The list is emptied first, so nothing a child does as it ends can alter the list being walked.
  children.swap(_children);
  for (ORXCommand* pChild : children) {
    // With its father cleared, a child that ends here skips the unlinking in its own destructor
    // and does not call ChildLeft on a father already ending.
    pChild->_pFather = nullptr;
    pChild->Release();
  }
  if (ORXCommand* pFather = std::exchange(_pFather, nullptr)) {
    std::erase(pFather->_children, this);
    pFather->ChildLeft(this);
  }
  // Only registrations with this command as sender are dropped. Those it made as a listener must
  // be removed with RemoveAnalyseNotificationCB before it ends; any left are reported while the
  // faults are active.
  std::erase_if(Registrations().registrations,
                [this](const Registration& r) { return r.pSender == this; });
  if (ORXHostFaults::IsActive())
    for (const Registration& r : Registrations().registrations)
      if (r.pListener == this)
        ORXHostFaults::Get().OnLeftBehind(std::string(r.pNotification->IsA()) +
                                          " registration on " + r.pSender->IsA() + " " +
                                          r.pSender->GetName() + " of an ended listener");
}

ORXCommand* ORXCommand::FindChild(std::string_view name) const {
  for (ORXCommand* pChild : _children)
    if (pChild->_name == name) return pChild;
  return nullptr;
}

// No reference count changes here: the creation reference goes along to the new father, or to the
// caller when pFather is null. Setting the same father again keeps the child's place in the list
// and does not call ChildLeft.
void ORXCommand::SetFather(ORXCommand* pFather) {
  if (pFather == _pFather) return;
  // The new father is stored before ChildLeft runs, so the old father's hook already sees the
  // child as moved.
  if (ORXCommand* pOld = std::exchange(_pFather, pFather)) {
    std::erase(pOld->_children, this);
    pOld->ChildLeft(this);
  }
  if (_pFather) _pFather->_children.push_back(this);
}

void ORXCommand::ChildLeft(ORXCommand*) {}

void ORXCommand::RequestDelayedDestruction() {
  // The queue releases once per entry, so a second request must not add another.
  if (_destructionRequested) return;
  _destructionRequested = true;
  // Leaving the father first means its destructor cannot release this command as well as the
  // queue.
  SetFather(nullptr);
  ORXHostRecorder::Get().delayedDestructions.emplace_back(IsA());
  ORXHostFrame::Get().QueueDelayedDestruction(this);
}

void ORXCommand::AddAnalyseNotificationCB(ORXCommand* pSender, ORXNotification* pNotification,
                                          ORXNotificationCallback callback, void* pClientData) {
  ORXHostFaults::Point("ORXCommand::AddAnalyseNotificationCB");
  if (!pSender || !pNotification || !callback) return;
  Registry& registry = Registrations();
  // Duplicates are kept: registering the same listener, sender, notification and data twice makes
  // two entries, and takes two removals to undo.
  registry.registrations.push_back(
      {registry.nextId++, this, pSender, pNotification, std::move(callback), pClientData});
}

// The callback is not part of the match. The first entry equal in the four pointers goes; without
// one, only the unmatched count rises.
void ORXCommand::RemoveAnalyseNotificationCB(ORXCommand* pSender, ORXNotification* pNotification,
                                             void* pClientData) {
  Registry& registry = Registrations();
  auto it = std::find_if(registry.registrations.begin(), registry.registrations.end(),
                         [&](const Registration& r) {
                           return r.pListener == this && r.pSender == pSender &&
                                  r.pNotification == pNotification && r.pClientData == pClientData;
                         });
  if (it == registry.registrations.end()) {
    ++registry.unmatchedRemovals;
    return;
  }
  registry.registrations.erase(it);
}

void ORXCommand::SendNotification(ORXNotification* pNotification) {
  if (!pNotification) return;
  // A listener may register or remove others, or end this command.
  ORXSp<ORXCommand> spKeep(this);
  ORXSp<ORXNotification> spKeepNotification(pNotification);
  ORXHostCallEach(
      Registrations().registrations,
      [&](const Registration& r) { return r.pSender == this && r.pNotification == pNotification; },
      [&](const Registration& r) { r.callback(this, pNotification, r.pClientData); });
}

ORXNotification* ORXCommand::SendCommandSpecificObject(const char*, ORXNotification*) {
  return nullptr;
}

std::size_t ORXHostCommands::CountSenderRegistrations(const ORXCommand* pSender) {
  const auto& list = Registrations().registrations;
  return static_cast<std::size_t>(std::count_if(
      list.begin(), list.end(), [pSender](const Registration& r) { return r.pSender == pSender; }));
}

std::size_t ORXHostCommands::CountListenerRegistrations(const ORXCommand* pListener) {
  const auto& list = Registrations().registrations;
  return static_cast<std::size_t>(
      std::count_if(list.begin(), list.end(),
                    [pListener](const Registration& r) { return r.pListener == pListener; }));
}

int ORXHostCommands::GetUnmatchedRemovals() { return Registrations().unmatchedRemovals; }

// Clears the counter alone; registrations and the next id carry on.
void ORXHostCommands::Reset() { Registrations().unmatchedRemovals = 0; }
