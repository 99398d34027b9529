// What a long run shows on stderr while it works. A scene of kLargeScene cameras or more takes
// seconds (100,000 cameras: about 20 s with the dump and glTF), so each phase says when it
// starts; a smaller scene shows nothing, and its outputs stay as they are. On a terminal the
// phase's line is rewritten in place with its share done and cleared when the phase ends, so
// that only the run's own lines stay; elsewhere (a pipe, a log file) each phase writes one line
// when it starts, and nothing more.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>

namespace orxcam {

class Progress {
public:
  static constexpr std::size_t kLargeScene = 10000;

  // Shows nothing unless the scene has at least kLargeScene cameras; terminal: rewrite in place.
  Progress(std::ostream& err, bool terminal, std::size_t cameras);
  ~Progress() { End(); }
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;

  // Whether stderr is a terminal, when err is std::cerr.
  static bool IsTerminal(const std::ostream& err);

  // A new phase ("writing glTF"), of total items ("symbols") counted by Done (0: not counted).
  void Phase(const std::string& what, std::size_t total = 0, const std::string& items = "");
  // Items of the phase done so far; on a terminal the line follows whole percents.
  void Done(std::size_t done);
  // Ends the phase: its line on a terminal is cleared.
  void End();

private:
  void Show(std::size_t percent);

  std::ostream& _err;
  const bool _terminal;
  const bool _shown;
  const std::string _scene; // "100000 cameras"
  std::string _phase, _items;
  std::size_t _total = 0;
  std::size_t _percent = 0;
  bool _open = false; // a line in place is on the terminal
};

} // namespace orxcam
