// The reps and their pool: one stack of free blocks per block size (steps of 8 bytes, up to 256),
// the blocks carved from 2 MiB chunks that the pool keeps; larger blocks come from the heap.
// Single-threaded, as reps are. Under AddressSanitizer a block is poisoned while it is free, so
// that a use after Destroy is still reported.
#include "ORXHost/ORXHostRepPool.h"
#include "ORXVisualization/ORXRep.h"

#include "ORXHost/ORXHostFaults.h"

#include <algorithm>
#include <sys/mman.h>
#include <utility>

#if defined(ORX_REP_POOL_SANITIZED)
#include <sanitizer/asan_interface.h>
#define ORX_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ORX_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ORX_POISON(p, n) ((void)(p), (void)(n))
#define ORX_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace {

constexpr std::size_t kGrain = ORXRepPoolLists::kGrain;
constexpr std::size_t kLargest = ORXRepPoolLists::kLargest;
constexpr std::size_t kChunk = 2 * 1024 * 1024;

constexpr std::size_t kSizes = kLargest / kGrain + 1;

// Trivially destructible and constant-initialised: reps destroyed during static destruction still
// find it. The chunk list keeps the chunks reachable for the leak checker.
struct Pool {
  struct Chunk {
    Chunk* pNext;
  };

  ORXRepPoolLists lists{};
  // The places of each size's free stack, and the blocks of that size carved so far.
  std::size_t places[kSizes] = {};
  std::size_t carved[kSizes] = {};
  Chunk* pChunks = nullptr;
  char* pCursor = nullptr;
  char* pEnd = nullptr;
  std::size_t reserved = 0;

  // Before a block of that size is carved: a place for it on its stack once it is given back.
  void MakePlace(std::size_t grains) {
    if (carved[grains] < places[grains]) return;
    ORXRepPoolLists::FreeStack& stack = lists.free[grains];
    constexpr std::size_t kBelow = ORXRepPoolLists::kAhead;
    // The bytes of a stack of that many places, with those below its bottom; none before the first.
    const auto bytesOf = [](std::size_t count) {
      return count ? (kBelow + count) * sizeof(void*) : 0;
    };
    const std::size_t count = places[grains] ? 2 * places[grains] : 1024;
    void** pPlaces = static_cast<void**>(::operator new(bytesOf(count)));
    std::fill_n(pPlaces, kBelow, static_cast<void*>(pPlaces));
    const std::ptrdiff_t used = stack.pTop - stack.pBottom;
    std::copy(stack.pBottom, stack.pTop, pPlaces + kBelow);
    if (stack.pBottom) ::operator delete(stack.pBottom - kBelow);
    stack = {pPlaces + kBelow, pPlaces + kBelow + used};
    reserved += bytesOf(count) - bytesOf(places[grains]);
    places[grains] = count;
  }

  // A new block of that many grains, with its place on the stack. Out of line, so that the
  // common take, from a stack, is made without saving registers.
  [[gnu::noinline]] void* Carve(std::size_t grains) {
    MakePlace(grains);
    const std::size_t bytes = grains * kGrain;
    if (static_cast<std::size_t>(pEnd - pCursor) < bytes) {
      // The rest of the chunk is left unused: at most 248 bytes.
      // Aligned to its size and backed by a huge page where the system has them: the symbols of a
      // large scene spread over hundreds of megabytes, and in small pages most of a symbol's time
      // would go into walking page tables.
      char* pChunk = static_cast<char*>(::operator new(kChunk, std::align_val_t(kChunk)));
      madvise(pChunk, kChunk, MADV_HUGEPAGE);
      reinterpret_cast<Chunk*>(pChunk)->pNext = pChunks;
      pChunks = reinterpret_cast<Chunk*>(pChunk);
      pCursor = pChunk + kGrain;
      pEnd = pChunk + kChunk;
      reserved += kChunk;
      ORX_POISON(pCursor, kChunk - kGrain);
    }
    void* p = pCursor;
    pCursor += bytes;
    ++carved[grains];
    lists.handedOut += bytes;
    return p;
  }
};

constinit Pool pool;

// Reps belong to the user-interface thread: a plain count is exact.
long liveReps = 0;

// A block from its stack, else carved from the chunk; a large one from the heap.
void* Take(std::size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  const std::size_t grains = ORXRepPoolLists::GrainsOf(bytes == 0 ? 1 : bytes);
  const std::size_t size = grains * kGrain;
  void* p = pool.lists.HasFree(grains) ? pool.lists.TakeFree(grains) : pool.Carve(grains);
  ORX_UNPOISON(p, size);
  return p;
}

void GiveBack(void* p, std::size_t bytes) noexcept {
  if (!p) return;
  if (bytes > kLargest) {
    ::operator delete(p);
    return;
  }
  const std::size_t grains = ORXRepPoolLists::GrainsOf(bytes == 0 ? 1 : bytes);
  pool.lists.GiveFree(p, grains);
  ORX_POISON(p, grains * kGrain);
}

} // namespace

ORXRepPoolLists* const pORXRepPoolLists = &pool.lists;

void* ORXRepAllocateFromHost(std::size_t bytes) { return Take(bytes); }
void ORXRepFreeToHost(void* p, std::size_t bytes) noexcept { GiveBack(p, bytes); }
// The host makes and destroys every rep: its own calls take the lists directly.
void* ORXRep::operator new(std::size_t size) { return Take(size); }
void ORXRep::operator delete(void* p, std::size_t size) noexcept { GiveBack(p, size); }

ORXRepPoolUsage ORXRepPoolNow() {
  return {pool.lists.handedOut, pool.lists.handedOut - pool.lists.givenBack, pool.reserved};
}

ORXRep::ORXRep() { ++liveReps; }
ORXRep::~ORXRep() { --liveReps; }
long ORXRep::LiveCount() { return liveReps; }

void ORXRep::SetColor(int red, int green, int blue, int alpha) {
  const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  _color = {byte(red), byte(green), byte(blue), byte(alpha)};
  _hasColor = true;
}

ORX3DBagRep* ORX3DBagRep::CreateRep() {
  ORXHostFaults::Point("ORX3DBagRep::CreateRep");
  return new ORX3DBagRep();
}

ORX3DBagRep::~ORX3DBagRep() {
  for (ORXRep* p : _children.Entries())
    p->Destroy();
}

void ORX3DBagRep::RemoveEarlierChild(ORXRep* pChild) {
  const std::span<ORXRep*> children = _children.Entries();
  auto it = std::find(children.begin(), children.end(), pChild);
  if (it != children.end()) _children.Erase(static_cast<std::size_t>(it - children.begin()));
}

void ORX3DBagRep::SetToUpdate(int) { ++_updates; }

ORX3DFixedSizeNodeGroupRep* ORX3DFixedSizeNodeGroupRep::CreateRep(const ORXMathPointf& anchor) {
  ORXHostFaults::Point("ORX3DFixedSizeNodeGroupRep::CreateRep");
  return new ORX3DFixedSizeNodeGroupRep(anchor);
}

ORX3DPointRep* ORX3DPointRep::CreateRep(const ORXMathPointf& point, int symbol) {
  ORXHostFaults::Point("ORX3DPointRep::CreateRep");
  return new ORX3DPointRep(point, symbol);
}

ORX3DLineRep* ORX3DLineRep::CreateRep() {
  ORXHostFaults::Point("ORX3DLineRep::CreateRep");
  return new ORX3DLineRep();
}

ORXMathPointf* ORX3DGP::AllocatePoints(int count) {
  return ORXRepAllocator<ORXMathPointf>().allocate(static_cast<std::size_t>(count));
}

void ORX3DGP::FreePoints(ORXMathPointf* pPoints, int count) {
  ORXRepAllocator<ORXMathPointf>().deallocate(pPoints, static_cast<std::size_t>(count));
}

void* ORX3DGP::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ORXRepAllocate(size);
  } catch (...) {
    return nullptr;
  }
}

ORX3DMarkerGP::ORX3DMarkerGP(const float* pCoordinates, int pointCount, int symbol, int filled)
    : ORX3DGP(pCoordinates, pointCount), _symbol(symbol), _filled(filled) {}

ORX3DCustomRep* ORX3DCustomRep::CreateRep() {
  ORXHostFaults::Point("ORX3DCustomRep::CreateRep");
  return new ORX3DCustomRep();
}

ORX3DCustomRep::~ORX3DCustomRep() = default;

ORX3DCustomRep* ORX3DCustomRep::CreateRep(ORX3DGP* pPrimitive,
                                          const ORXGraphicAttributeSet& attributes) {
  // The primitive is the host's from the call on, also when making the rep fails.
  std::unique_ptr<ORX3DGP> spPrimitive(pPrimitive);
  ORX3DCustomRep* pRep = CreateRep();
  if (spPrimitive) pRep->Add(spPrimitive.release(), attributes);
  return pRep;
}
