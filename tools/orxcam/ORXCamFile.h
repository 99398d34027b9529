// Whole files: every output of orxcam is written beside its target and renamed into place, so that
// a failed write never leaves a partial file where the old one was.
#pragma once

#include <string>
#include <string_view>

namespace orxcam {

// Writes the bytes as the file at path: into a temporary file in the same directory, every write
// and the close checked, then renamed over the target (a symbolic link keeps pointing at the
// file it names). A target that exists and is no regular file (a device or a pipe, such as
// /dev/stdout or /dev/full) is written straight, with the same checks. A failure removes the
// temporary file, leaves the old file (or none) and throws Error "cannot write <path>: <why>".
void WriteWholeFile(const std::string& path, std::string_view bytes);

// Reads the file at path whole, if it is a regular file of at most maxBytes: it is opened without
// blocking (a pipe with no writer would hold the run at the open) and checked before it is read
// (a device could go on for ever, a directory's size is meaningless). Throws Error with the reason
// alone ("Is a directory", "not a regular file ...", "larger than 16 MiB, the most <holder> may
// hold").
std::string ReadRegularFile(const std::string& path, long maxBytes, const std::string& holder);

} // namespace orxcam
