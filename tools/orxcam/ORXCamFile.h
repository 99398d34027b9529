// Whole files: every output of orxcam is written beside its target and renamed into place, so that
// a failed write never leaves a partial file where the old one was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orxcam {

// An output written as it is produced and put in place whole: the bytes go into a temporary file
// in the target's directory, every write and the close checked, and Commit renames it over the
// target (a symbolic link keeps pointing at the file it names). A target that exists and is no
// regular file (a device or a pipe, such as /dev/stdout or /dev/full) is written straight, with
// the same checks. It is also the output stream of RapidJSON's writers (Put, Flush): a write that
// fails is remembered and the rest ignored, and Commit reports it. A failure, or an output never
// committed (its producer threw), removes the temporary file and leaves the old file (or none);
// Commit throws Error "cannot write <path>: <why>". While an OutputBatch is open, Commit leaves the
// finished file beside its target, and the batch puts it in place.
class OutputFile {
public:
  using Ch = char;

  explicit OutputFile(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void Put(char c) {
    _buffer.push_back(c);
    if (_buffer.size() >= kBufferBytes) Drain();
  }
  void Write(std::string_view bytes);
  void Flush() {}
  void Commit();

private:
  static constexpr std::size_t kBufferBytes = 1 << 16;
  void Drain();
  [[noreturn]] void Fail(int error);

  std::string _path;
  std::string _temporary; // empty when the target is written straight
  std::string _target;
  int _fd = -1;
  int _error = 0; // the errno of the first write that failed
  std::vector<char> _buffer;
};

// The bytes as the file at path, through an OutputFile.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The outputs of a run, put in place together when it ends well: while a batch is open, every
// file an OutputFile writes waits beside its target, and Commit renames them all into place in
// the order written (a name written twice: the later one). A batch ended without Commit removes
// them, so that a run that fails late leaves every file as it was, the earlier steps' too.
class OutputBatch {
public:
  OutputBatch();
  ~OutputBatch();
  OutputBatch(const OutputBatch&) = delete;
  OutputBatch& operator=(const OutputBatch&) = delete;

  // A new empty file beside target that is put in place as target at Commit, for a writer of its
  // own (the host's dialog pictures); the target itself when no batch is open.
  static std::string Reserve(const std::string& target);
  // Error "cannot write <path>: <why>" when a file cannot be put in place.
  void Commit();

private:
  struct Waiting {
    std::string temporary, target, path; // path: as the run named it
  };
  friend class OutputFile;
  std::vector<Waiting> _waiting;
  OutputBatch* _pOuter;
};

// Reads the file at path whole, if it is a regular file of at most maxBytes: it is opened without
// blocking (a pipe with no writer would hold the run at the open) and checked before it is read
// (a device could go on for ever, a directory's size is meaningless). Throws Error with the reason
// alone ("Is a directory", "not a regular file ...", "larger than 16 MiB, the most <holder> may
// hold").
std::string ReadRegularFile(const std::string& path, long maxBytes, const std::string& holder);

} // namespace orxcam
