// Replaces the global operator new and delete of the benchmark executable. Each block carries its
// size in a header in front of it, so that a delete without a size still lowers the live count.
#include "ORXBenchHeap.h"

#include <cstdlib>
#include <new>

namespace {

// One set of totals for the whole executable. Its members start from constants, so it is ready
// before constructors of other globals allocate, and their blocks are counted too.
ORXHeapCount counts;

// The header keeps the user block aligned to at least the default new alignment.
constexpr std::size_t kHeader = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

// Puts the header in front of the user block and returns the address behind it, or null on
// failure. With 8-byte size_t and a 16-byte default, a request for 100 bytes aligned to 64 takes
// 164 bytes: the user block starts at offset 64, the size sits at offset 56 and the header length
// at 48.
void* Allocate(std::size_t size, std::size_t alignment) {
  // The header is as long as the alignment, so stepping over it keeps the user address aligned.
  // Smaller alignments are raised to the default.
  const std::size_t header = alignment > kHeader ? alignment : kHeader;
  void* pBlock = nullptr;
  // malloc already meets the default alignment; only a larger one needs posix_memalign.
  if (header == kHeader)
    pBlock = std::malloc(header + size);
  else if (posix_memalign(&pBlock, header, header + size) != 0)
    pBlock = nullptr;
  // A failed request leaves all three counts as they were.
  if (!pBlock) return nullptr;
  char* pUser = static_cast<char*>(pBlock) + header;
  // Both values lie at fixed places just below the user address, so Free finds them without
  // knowing the alignment.
  reinterpret_cast<std::size_t*>(pUser)[-1] = size;
  reinterpret_cast<std::size_t*>(pUser)[-2] = header;
  // A request for zero bytes still counts as a call and gets an address of its own, because the
  // header is allocated anyway.
  ++counts.calls;
  counts.bytes += size;
  counts.live += size;
  return pUser;
}

// The throwing forms of operator new must not return null, so failure becomes bad_alloc here.
void* AllocateOrThrow(std::size_t size, std::size_t alignment) {
  if (void* p = Allocate(size, alignment)) return p;
  throw std::bad_alloc();
}

void Free(void* p) noexcept {
  // Deleting null is legal and has no header to read.
  if (!p) return;
  const std::size_t size = static_cast<std::size_t*>(p)[-1];
  const std::size_t header = static_cast<std::size_t*>(p)[-2];
  counts.live -= size;
  // Stepping back by the stored length gives the address the C library handed out; free takes
  // blocks from malloc and posix_memalign alike.
  std::free(static_cast<char*>(p) - header);
}

} // namespace

// Returns a copy, so a caller can keep it and subtract it from a later one.
ORXHeapCount ORXHeapNow() { return counts; }

// The forms of new and delete are replaced together, since Free reads a header that only Allocate
// writes.
void* operator new(std::size_t size) { return AllocateOrThrow(size, kHeader); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size, kHeader); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, kHeader);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return Allocate(size, kHeader);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return Allocate(size, static_cast<std::size_t>(alignment));
}

// Every form ends in Free. Size and alignment arguments are ignored because the header holds what
// is needed.
void operator delete(void* p) noexcept { Free(p); }
void operator delete[](void* p) noexcept { Free(p); }
void operator delete(void* p, std::size_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t) noexcept { Free(p); }
// The nothrow forms run when a constructor throws inside a nothrow new expression.
void operator delete(void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Free(p); }
