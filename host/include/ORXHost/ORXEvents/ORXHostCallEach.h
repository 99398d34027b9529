// How the host calls back a list of registrations (notification listeners, event subscribers,
// application subscribers): each one that matches, as the list was when the calls began. A call
// may add or remove registrations: one removed before its turn is not called, one added is not
// called this time.
#pragma once

#include <algorithm>
#include <vector>

// Entry has an int id; call gets a copy of the entry, so that it may change the list. Gives the
// number of calls.
template <class Entry, class Match, class Call>
int ORXHostCallEach(const std::vector<Entry>& list, Match match, Call call) {
  std::vector<int> ids;
  for (const Entry& entry : list)
    if (match(entry)) ids.push_back(entry.id);
  int calls = 0;
  for (int id : ids) {
    auto it = std::find_if(list.begin(), list.end(), [id](const Entry& e) { return e.id == id; });
    if (it == list.end()) continue;
    const Entry entry = *it;
    call(entry);
    ++calls;
  }
  return calls;
}
