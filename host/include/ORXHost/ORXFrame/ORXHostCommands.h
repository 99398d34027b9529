// What the host's command notifications hold, for tests: the registrations made with
// ORXCommand::AddAnalyseNotificationCB and the removals that matched none. A registration ends
// when it is removed or when its sender ends; one whose listener ended stays (its next call reaches
// a dead listener).
#pragma once

#include "ORXFrame/ORXCommand.h"

#include <cstddef>

class ORX_HOST_API ORXHostCommands {
public:
  // Registrations in which the command is the sender.
  static std::size_t CountSenderRegistrations(const ORXCommand* pSender);
  // Registrations in which the command is the listener (it may have ended).
  static std::size_t CountListenerRegistrations(const ORXCommand* pListener);
  // RemoveAnalyseNotificationCB calls that found no registration to end.
  static int GetUnmatchedRemovals();
  // Clears the count of unmatched removals (ORXHostFrame::Reset).
  static void Reset();
};
