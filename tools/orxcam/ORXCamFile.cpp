#include "ORXCamFile.h"
#include "ORXCamJson.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

} // namespace

OutputFile::OutputFile(const std::string& path) : _path(path) {
  if (path.find('\0') != std::string::npos) {
    std::string message = "cannot write \"";
    message.append(path.c_str()).append("...\": the file name holds a NUL character");
    throw Error(message);
  }
  _buffer.reserve(kBufferBytes);
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode)) orxcam::Fail(path, EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) {
    // A device or a pipe cannot be replaced, only written.
    _fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (_fd < 0) orxcam::Fail(path, errno);
    return;
  }
  // Through a symbolic link: the file it names is replaced, the link stays.
  _target = path;
  if (exists) {
    const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr),
                                                           &std::free);
    if (real) _target = real.get();
  }
  const std::size_t slash = _target.rfind('/');
  const std::string directory = slash == std::string::npos ? "." : _target.substr(0, slash + 1);
  const std::string name = slash == std::string::npos ? _target : _target.substr(slash + 1);
  std::string temporary = directory;
  temporary.append(slash == std::string::npos ? "/." : ".").append(name).append(".XXXXXX");

  _fd = ::mkstemp(temporary.data());
  if (_fd < 0) orxcam::Fail(path, errno);
  _temporary = temporary;
  // mkstemp makes the file private; the output gets the mode of the file it replaces, or that of
  // a new file.
  if (::fchmod(_fd, exists ? existing.st_mode & 07777 : NewFileMode()) != 0) _error = errno;
}

OutputFile::~OutputFile() {
  if (_fd >= 0) ::close(_fd);
  if (!_temporary.empty()) ::unlink(_temporary.c_str());
}

void OutputFile::Write(std::string_view bytes) {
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

void OutputFile::Commit() {
  Drain();
  const int fd = _fd;
  _fd = -1;
  if (::close(fd) != 0 && _error == 0) _error = errno;
  if (_error != 0) Fail(_error);
  if (!_temporary.empty()) {
    if (::rename(_temporary.c_str(), _target.c_str()) != 0) Fail(errno);
    _temporary.clear();
  }
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
  OutputFile file(path);
  file.Write(bytes);
  file.Commit();
}

} // namespace orxcam
