/*
 * Writes output by filling a temporary file beside the target and renaming it over the target on
 * commit, so that a failed write leaves the old file as it was. While an OutputBatch exists,
 * committed files wait in the innermost one and are renamed when that batch commits; destructors
 * remove what was never committed. Devices and pipes are written straight. Reading is separate: it
 * takes regular files only, up to a size the caller sets.
 */
#include "ORXCamFile.h"
#include "ORXCamJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace orxcam {

namespace {

[[noreturn]] void Fail(const std::string& path, int error) {
  std::string message = "cannot write ";
  message.append(path).append(": ").append(std::strerror(error));
  throw Error(message);
}

// Writes everything or answers the errno of the write that failed (0 when all went).
int WriteAll(int fd, std::string_view bytes) {
  // write may take fewer bytes than asked: if 60 of 100 go, the next round offers the other 40. An
  // interrupted call wrote nothing and is repeated.
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return 0;
}

// The mode a new file gets from open(2): 0666 less the umask.
mode_t NewFileMode() {
  // The umask can be read only by setting it, so it is put back at once. With 022 the answer is
  // 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The innermost batch alive, or null. Each batch remembers the one outside it, so batches must end
// in the reverse order of their making.
OutputBatch* pCurrentBatch = nullptr;

// The file beside the target that is written first: "dir/.name.XXXXXX", made by mkstemp; the
// target resolved through a symbolic link, so that the link stays.
struct Temporary {
  // target is the file to replace, path the temporary's own name; whoever asked for it closes fd.
  std::string target, path;
  int fd = -1;
};
Temporary MakeTemporary(const std::string& path, bool exists) {
  Temporary t{path, {}, -1};
  if (exists) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (real) t.target = real.get();
  }
  const std::size_t slash = t.target.rfind('/');
  // The same directory keeps both names on one file system, which rename needs. "out/a.png" gives
  // "out/.a.png.XXXXXX", and "a.png" gives "./.a.png.XXXXXX".
  const std::string directory = slash == std::string::npos ? "." : t.target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? t.target : t.target.substr(slash + 1);
  t.path = directory;
  t.path.append(slash == std::string::npos ? "/." : ".").append(name).append(".XXXXXX");
  // mkstemp writes the final name over the X's, so t.path names the real file afterwards.
  t.fd = ::mkstemp(t.path.data());
  if (t.fd < 0) Fail(path, errno);
  return t;
}

} // namespace

OutputBatch::OutputBatch() : _pOuter(pCurrentBatch) { pCurrentBatch = this; }

OutputBatch::~OutputBatch() {
  for (const Waiting& w : _waiting)
    ::unlink(w.temporary.c_str());
  pCurrentBatch = _pOuter;
}

// Answers the path the caller is to write: a temporary that the batch will rename, or the target
// itself when there is no batch.
std::string OutputBatch::Reserve(const std::string& target) {
  struct stat existing {};
  const bool exists = ::stat(target.c_str(), &existing) == 0;
  // A device or a pipe is written straight, as OutputFile does.
  if (!pCurrentBatch || (exists && !S_ISREG(existing.st_mode))) return target;
  const Temporary t = MakeTemporary(target, exists);
  ::close(t.fd);
  pCurrentBatch->_waiting.push_back({t.path, t.target, target});
  return t.path;
}

void OutputBatch::Commit() {
  std::vector<Waiting> waiting;
  // Emptied first, so the destructor has nothing left to remove, whether the renames succeed or
  // not.
  waiting.swap(_waiting);
  for (std::size_t i = 0; i < waiting.size(); ++i)
    if (::rename(waiting[i].temporary.c_str(), waiting[i].target.c_str()) != 0) {
      const int error = errno;
      // If the third of five renames fails, the first two files stay replaced and the last three
      // temporaries are removed.
      for (std::size_t j = i; j < waiting.size(); ++j)
        ::unlink(waiting[j].temporary.c_str());
      Fail(waiting[i].path, error);
    }
}

OutputFile::OutputFile(const std::string& path) : _path(path) {
  // The system calls stop at a NUL, so "a\0b" would write the file "a".
  if (path.find('\0') != std::string::npos) {
    std::string message = "cannot write \"";
    message.append(path.c_str()).append("...\": the file name holds a NUL character");
    throw Error(message);
  }
  _buffer.reserve(kBufferBytes);
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  // Qualified because the member Fail, which takes only the error, hides the function of the
  // namespace.
  if (exists && S_ISDIR(existing.st_mode)) orxcam::Fail(path, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) {
    // A device or a pipe cannot be replaced, only written.
    _fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (_fd < 0) orxcam::Fail(path, errno);
    // _temporary stays empty, which tells Commit that there is nothing to rename.
    return;
  }
  // Through a symbolic link: the file it names is replaced, the link stays.
  const Temporary t = MakeTemporary(path, exists);
  // From here an error is kept in _error, not thrown: the destructor of a half-built object would
  // not run and the temporary would stay behind.
  _fd = t.fd;
  _temporary = t.path;
  _target = t.target;
  // mkstemp makes the file private; the output gets the mode of the file it replaces, or that of
  // a new file.
  if (::fchmod(_fd, exists ? existing.st_mode & 07777 : NewFileMode()) != 0) _error = errno;
}

OutputFile::~OutputFile() {
  if (_fd >= 0) ::close(_fd);
  if (!_temporary.empty()) ::unlink(_temporary.c_str());
}

void OutputFile::Write(std::string_view bytes) {
  // Draining before a large block is written directly keeps the bytes in order. Errors surface
  // only in Commit.
  if (_buffer.size() + bytes.size() > kBufferBytes) Drain();
  if (bytes.size() >= kBufferBytes) {
    if (_error == 0) _error = WriteAll(_fd, bytes);
    return;
  }
  _buffer.insert(_buffer.end(), bytes.begin(), bytes.end());
}

void OutputFile::Drain() {
  if (_error == 0) _error = WriteAll(_fd, {_buffer.data(), _buffer.size()});
  _buffer.clear();
}

void OutputFile::Fail(int error) {
  if (!_temporary.empty()) ::unlink(_temporary.c_str());
  _temporary.clear();
  orxcam::Fail(_path, error);
}

// To be called once: a second call would close descriptor -1 and fail.
void OutputFile::Commit() {
  Drain();
  const int fd = _fd;
  // Cleared before anything can throw, so the destructor does not close it again.
  _fd = -1;
  // close can report a write that failed late; an earlier error is the one kept.
  if (::close(fd) != 0 && _error == 0) _error = errno;
  if (_error != 0) Fail(_error);
  if (_temporary.empty()) return;
  if (pCurrentBatch) {
    pCurrentBatch->_waiting.push_back({_temporary, _target, _path});
  } else if (::rename(_temporary.c_str(), _target.c_str()) != 0) {
    Fail(errno);
  }
  // The file is now renamed or the batch's, so the destructor must not remove it.
  _temporary.clear();
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  OutputFile file(path);
  file.Write(bytes);
  file.Commit();
}

std::string ReadRegularFile(const std::string& path, long maxBytes, const std::string& holder) {
  if (path.find('\0') != std::string::npos) throw Error("the file name holds a NUL character");
  // O_NONBLOCK keeps the open from waiting on a pipe without a writer, so the type check below can
  // refuse it.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw Error(std::strerror(errno));
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat status {};
  if (::fstat(fd, &status) != 0) throw Error(std::strerror(errno));
  if (S_ISDIR(status.st_mode)) throw Error(std::strerror(EISDIR));
  if (!S_ISREG(status.st_mode))
    throw Error("not a regular file (a device, a pipe or a socket): only regular files are read");
  const std::string tooLarge =
      "larger than " + std::to_string(maxBytes >> 20) + " MiB, the most " + holder + " may hold";
  if (status.st_size > maxBytes) throw Error(tooLarge);
  const auto limit = static_cast<std::size_t>(maxBytes);
  // At most one byte past the limit, should the file grow meanwhile.
  std::string text(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t length = 0;
  while (length < text.size()) {
    const ssize_t n = ::read(fd, text.data() + length, text.size() - length);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw Error(std::strerror(errno));
    if (n == 0) break;
    length += static_cast<std::size_t>(n);
    // A full buffer means the file grew, so it doubles, 101 to 202, but to no more than limit + 1.
    if (length == text.size() && length <= limit)
      text.resize(std::min<std::size_t>(2 * text.size(), limit + 1));
  }
  if (length > limit) throw Error(tooLarge);
  text.resize(length);
  return text;
}

} // namespace orxcam
