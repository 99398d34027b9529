#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXHost/ORXObjectModeler/ORXHostObject.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

// The machine this host was built for, as an ELF header names it (0: not checked).
constexpr int kMachine =
#if defined(__x86_64__)
    EM_X86_64;
#elif defined(__aarch64__)
    EM_AARCH64;
#elif defined(__i386__)
    EM_386;
#elif defined(__arm__)
    EM_ARM;
#elif defined(__riscv)
    EM_RISCV;
#elif defined(__powerpc64__)
    EM_PPC64;
#elif defined(__s390x__)
    EM_S390;
#else
    0;
#endif

// Reads the bytes at the offset; false when the file holds fewer.
bool ReadAt(int fd, void* pBuffer, std::size_t size, std::uint64_t offset) {
  auto* p = static_cast<char*>(pBuffer);
  // pread may deliver fewer bytes than asked: with 64 wanted and 40 read, the next round asks for
  // 24 at offset + 40. A result of 0 is the end of the file and fails the read.
  while (size > 0) {
    const ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

// Whether count entries of size bytes from offset lie within a file of fileSize bytes.
bool Within(std::uint64_t offset, std::uint64_t count, std::uint64_t size, std::uint64_t fileSize) {
  // Dividing the room left avoids the overflow that offset + count * size could run into with
  // header values. In a file of 1000 bytes, offset 900 leaves 100, which holds one entry of 56
  // bytes and not two.
  return offset <= fileSize && (size == 0 || count <= (fileSize - offset) / size);
}

// Why the file is no complete shared object of this machine, or nothing when it is one. The
// system loader maps a module's segments as its headers give them: a file cut short is mapped
// past its end, and the first touch of a page beyond it ends the process (SIGBUS). The CannotOpen
// status is answered with errno's reason when the file cannot be read at all.
std::string CheckSharedObject(const std::string& path, ORXLoadStatus& status) {
  // This value also stands when the file passes, so the caller has to judge by the returned text
  // being empty and read the status only on a refusal.
  status = ORXLoadStatus::NotASharedObject;
  // O_NONBLOCK keeps the open from waiting for a writer when the path names a FIFO, which the
  // regular-file test then turns down.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    status = ORXLoadStatus::CannotOpen;
    return std::strerror(errno);
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat file {};
  if (::fstat(fd, &file) != 0) {
    status = ORXLoadStatus::CannotOpen;
    return std::strerror(errno);
  }
  if (!S_ISREG(file.st_mode)) return "not a regular file";
  const auto fileSize = static_cast<std::uint64_t>(file.st_size);
  const std::string size = std::to_string(fileSize) + " bytes";

  ElfW(Ehdr) header{};
  if (!ReadAt(fd, &header, sizeof header, 0)) {
    // The file is too short for a header. Its first 4 bytes, if it has them, still tell a small
    // foreign file from an ELF file that was cut off.
    if (fileSize >= SELFMAG && ReadAt(fd, &header, SELFMAG, 0) &&
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
      return "not an ELF file";
    return "cut short: " + size + ", less than an ELF header";
  }
  if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0) return "not an ELF file";
  const bool littleEndian = __BYTE_ORDER == __LITTLE_ENDIAN;
  // Class and byte order are single bytes, readable whatever machine wrote them. They are compared
  // before e_machine, which spans two bytes and means something only in the right order.
  if (header.e_ident[EI_CLASS] != (__ELF_NATIVE_CLASS == 64 ? ELFCLASS64 : ELFCLASS32) ||
      header.e_ident[EI_DATA] != (littleEndian ? ELFDATA2LSB : ELFDATA2MSB) ||
      (kMachine != 0 && header.e_machine != kMachine))
    return "built for another machine (ELF class " + std::to_string(header.e_ident[EI_CLASS]) +
           ", machine " + std::to_string(header.e_machine) + ")";
  if (header.e_type != ET_DYN)
    return "not a shared object (ELF type " + std::to_string(header.e_type) + ")";
  // The table is read straight into an array of Phdr, so entries of another size would be misread.
  if (header.e_phentsize != sizeof(ElfW(Phdr)) || header.e_phnum == 0)
    return "its ELF header gives no program headers";
  if (!Within(header.e_phoff, header.e_phnum, sizeof(ElfW(Phdr)), fileSize))
    return "cut short: " + size + ", and its program headers end past that";
  // The count has passed Within, so this allocation is no larger than the file itself.
  std::vector<ElfW(Phdr)> segments(header.e_phnum);
  if (!ReadAt(fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), header.e_phoff))
    return "cut short: its program headers cannot be read";
  // p_filesz counts and not p_memsz, since the zero-filled tail of a segment takes no room in the
  // file. A segment at offset 4096 with 8192 file bytes needs a file of at least 12288.
  for (std::size_t i = 0; i < segments.size(); ++i)
    if (!Within(segments[i].p_offset, 1, segments[i].p_filesz, fileSize))
      return "cut short: " + size + ", and its segment " + std::to_string(i) + " ends at byte " +
             std::to_string(segments[i].p_offset + segments[i].p_filesz);
  // Section headers commonly sit at the end of the file, so this finds a cut that spared the
  // segments. An e_shoff of 0 means there are none.
  if (header.e_shoff != 0 && !Within(header.e_shoff, header.e_shnum, header.e_shentsize, fileSize))
    return "cut short: " + size + ", and its section headers end past that";
  return {};
}

} // namespace

ORXDictionary& ORXDictionary::Get() {
  static ORXDictionary dictionary;
  return dictionary;
}

ORXLoadResult ORXDictionary::LoadModule(const std::string& path) {
  // A bare name is searched for by the system loader: only a path names the file it will map.
  if (path.find('/') != std::string::npos) {
    ORXLoadStatus status = ORXLoadStatus::Loaded;
    if (const std::string why = CheckSharedObject(path, status); !why.empty())
      return {status, status == ORXLoadStatus::CannotOpen
                          ? "cannot open module " + path + ": " + why
                          : "module " + path +
                                " is not a complete shared object of this "
                                "machine: " +
                                why};
  }
  // RTLD_NOW makes an unresolved function fail here with a message and not at its first call.
  // RTLD_LOCAL keeps the module's symbols out of the lookup of libraries loaded later.
  void* pLibrary = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!pLibrary) {
    // dlerror clears its message when read, so it is called once and its result kept.
    const char* why = dlerror();
    return {ORXLoadStatus::CannotOpen,
            "cannot open module " + path + ": " + (why ? why : "unknown reason")};
  }
  // Callers pass a finished string: it may quote names stored in the module, which are gone after
  // dlclose.
  auto fail = [&](ORXLoadStatus status, std::string message) {
    dlclose(pLibrary);
    return ORXLoadResult{status, std::move(message)};
  };
  auto entry = reinterpret_cast<ORXModuleEntryFn>(dlsym(pLibrary, ORXModuleEntryPoint));
  if (!entry)
    return fail(ORXLoadStatus::NoEntryPoint,
                "module " + path + " does not export " + ORXModuleEntryPoint);
  const ORXModuleRecord* pRecord = entry();
  // The version is compared before count and rows are read, because the layout of the record
  // depends on it.
  if (!pRecord || pRecord->version != ORXModuleRecordVersion)
    return fail(ORXLoadStatus::WrongVersion,
                "module " + path + " has record version " +
                    (pRecord ? std::to_string(pRecord->version) : std::string("(none)")) +
                    ", the host reads version " + std::to_string(ORXModuleRecordVersion));

  // Rows and commands gather in locals, so a failure at the fifth row leaves the first four out of
  // the shared tables.
  std::vector<ORXDictionaryRow> rows;
  std::map<std::string, ORXCreateCommandFn, std::less<>> commands;
  for (std::size_t i = 0; i < pRecord->count; ++i) {
    const ORXRegistration& reg = pRecord->rows[i];
    void* pCreate = dlsym(pLibrary, reg.createFunction);
    if (!pCreate)
      return fail(ORXLoadStatus::MissingFunction,
                  "module " + path + " row " + std::to_string(i + 1) + " names " +
                      reg.createFunction + ", which it does not export");
    // A command is filed under its interfaceName and needs neither metaclass nor condition. If a
    // module names one twice, the later row wins.
    if (reg.via == ORXExposure::Command) {
      commands[reg.interfaceName] = reinterpret_cast<ORXCreateCommandFn>(pCreate);
      continue;
    }
    ORXConditionFn condition = nullptr;
    if (reg.conditionFunction) {
      condition = reinterpret_cast<ORXConditionFn>(dlsym(pLibrary, reg.conditionFunction));
      if (!condition)
        return fail(ORXLoadStatus::MissingFunction,
                    "module " + path + " row " + std::to_string(i + 1) + " names " +
                        reg.conditionFunction + ", which it does not export");
    }
    const ORXMetaClass* pMeta = reg.metaObject();
    // Kept extensions are filed under this metaclass, so rows with the same one share an instance.
    const ORXMetaClass* pImpl = pMeta->impl ? pMeta->impl : pMeta;
    rows.push_back({reg.lateType, reg.interfaceName, ORXIIDOf(reg.interfaceName), reg.via, pMeta,
                    pImpl, reinterpret_cast<ORXCreateExtensionFn>(pCreate), condition,
                    pRecord->name});
  }
  // _rows and _rowIids run in parallel: Find takes index i in one for index i in the other, so
  // they must grow and empty together.
  _rows.insert(_rows.end(), rows.begin(), rows.end());
  for (const ORXDictionaryRow& row : rows)
    _rowIids.push_back(row.iid);
  // merge leaves names already present untouched, so a command of an earlier module stays in
  // force.
  _commands.merge(commands);
  _libraries.push_back(pLibrary);
  return {ORXLoadStatus::Loaded, "loaded module " + std::string(pRecord->name) + " (" +
                                     std::to_string(pRecord->count) + " registrations)"};
}

void ORXDictionary::Clear() {
  // The new generation makes host objects ignore the answers they remembered under the old one.
  ++_generation;
  // Releasing these extensions can run code of the modules, so it has to happen before dlclose.
  _typeExtensions.clear();
  _rows.clear();
  _rowIids.clear();
  _commands.clear();
  for (void* p : _libraries)
    dlclose(p);
  _libraries.clear();
}

const ORXDictionaryRow* ORXDictionary::Find(std::string_view lateType, const ORXIID& iid) const {
  // The identifiers are scanned first and the late type is compared only on a match. The earliest
  // registered row wins, and its pointer must not be held across Clear.
  for (std::size_t i = 0; i < _rowIids.size(); ++i)
    if (_rowIids[i] == iid && _rows[i].lateType == lateType) return &_rows[i];
  return nullptr;
}

ORXCommand* ORXDictionary::CreateCommand(std::string_view name) const {
  auto it = _commands.find(name);
  return it == _commands.end() ? nullptr : it->second();
}

bool ORXDictionary::HasCommand(std::string_view name) const { return _commands.contains(name); }

std::vector<std::string> ORXDictionary::CommandNames() const {
  std::vector<std::string> names;
  for (const auto& [name, fn] : _commands)
    names.push_back(name);
  return names;
}

HRESULT ORXDictionary::QueryExtension(ORXHostObject* pObject, const ORXIID& iid, void** ppv) {
  *ppv = nullptr;
  const ORXDictionaryRow* pRow = Find(pObject->GetLateType(), iid);
  if (!pRow) return E_NOINTERFACE;
  ORXBaseUnknown* pSelf = static_cast<ORXComponent*>(pObject);
  const int kind = pRow->pImplMeta->kind;

  // A kept instance answers all the rows of its class.
  ORXBaseUnknown* pKept = nullptr;
  if (kind == 2) pKept = pObject->FindKeptExtension(pRow->pImplMeta);
  if (kind == 3) {
    // A kind 3 extension is shared by the objects of one late type, hence the key of type and
    // implementation.
    auto it = _typeExtensions.find({pObject->GetLateType(), pRow->pImplMeta});
    if (it != _typeExtensions.end()) pKept = it->second.get();
  }
  // A kept extension is reused without asking the row's condition again.
  if (pKept) {
    *ppv = pKept->GetComponent()->FindOwnInterface(iid);
    if (!*ppv) return E_NOINTERFACE;
    pKept->AddRef();
    pObject->RememberKeptAnswer(iid, *ppv);
    return S_OK;
  }

  if (pRow->condition && !pRow->condition(pSelf)) return E_NOINTERFACE;
  // The pointer goes to the caller unconverted, so the create function has to return the very
  // interface this row names.
  ORXBaseUnknown* pExtension = pRow->create(pSelf, nullptr);
  if (!pExtension) return E_NOINTERFACE;
  if (kind == 2) {
    pObject->KeepExtension(pRow->pImplMeta, pExtension);
    pObject->RememberKeptAnswer(iid, pExtension);
  }
  if (kind == 3)
    _typeExtensions[{pObject->GetLateType(), pRow->pImplMeta}] = ORXSp<ORXBaseUnknown>(pExtension);
  *ppv = pExtension;
  return S_OK;
}
