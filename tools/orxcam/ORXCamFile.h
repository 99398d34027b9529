// Whole files: every output of orxcam is written beside its target and renamed into place, so that
// a failed write never leaves a partial file where the old one was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orxcam {

// Writes the bytes as the file at path: into a temporary file in the same directory, every write
// and the close checked, then renamed over the target (a symbolic link keeps pointing at the
// file it names). A target that exists and is no regular file (a device or a pipe, such as
// /dev/stdout or /dev/full) is written straight, with the same checks. A failure removes the
// temporary file, leaves the old file (or none) and throws Error "cannot write <path>: <why>".
// While an OutputBatch is open, the file stays beside its target until the batch commits.
void WriteWholeFile(const std::string& path, std::string_view bytes);

// The outputs of a run, put in place together when it ends well: while a batch is open, every
// file WriteWholeFile writes waits beside its target, and Commit renames them all into place in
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
  friend void WriteWholeFile(const std::string& path, std::string_view bytes);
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
