/*
 * Writes the progress of a run to a stream, either as one line per phase or as a single line
 * redrawn in place. Show opens that line, Done redraws it and End erases it; _open, which stays
 * false off a terminal, turns Done and End into no-ops.
 */
#include "ORXCamProgress.h"

#include <unistd.h>

#include <iostream>

namespace orxcam {

Progress::Progress(std::ostream& err, bool terminal, std::size_t cameras)
    : _err(err), _terminal(terminal), _shown(cameras >= kLargeScene),
      _scene(std::to_string(cameras) + " cameras") {}

bool Progress::IsTerminal(const std::ostream& err) {
  return &err == &std::cerr && ::isatty(STDERR_FILENO) == 1;
}

void Progress::Phase(const std::string& what, std::size_t total, const std::string& items) {
  End();
  if (!_shown) return;
  _phase = what;
  _items = items;
  _total = total;
  _percent = 0;
  if (!_terminal) {
    _err << "orxcam: " << _scene << ": " << _phase << "\n" << std::flush;
    return;
  }
  Show(0);
}

void Progress::Done(std::size_t done) {
  if (!_open || _total == 0) return;
  // Rounds down, so 1999 of 2000 gives 99; 100 means the total is reached, and a larger count
  // stays there.
  const std::size_t percent = done >= _total ? 100 : done * 100 / _total;
  if (percent != _percent) Show(percent);
}

void Progress::End() {
  if (!_open) return;
  // Back to the line's start, and the line erased.
  _err << "\r\x1B[K" << std::flush;
  _open = false;
}

void Progress::Show(std::size_t percent) {
  _percent = percent;
  _err << "\r\x1B[Korxcam: " << _scene << ": " << _phase;
  if (_total > 0) _err << ": " << percent << "% of the " << _items;
  _err << std::flush;
  _open = true;
}

} // namespace orxcam
