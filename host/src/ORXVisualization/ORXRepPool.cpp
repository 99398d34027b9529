#include "ORXRepPool.h"

#include "ORXHost/ORXVisualization/ORXHostRepPool.h"

#include <new>

namespace {

constexpr std::size_t kChunk = 1024 * 1024;

// The chunks, linked through their first bytes: kept reachable for the leak checker.
struct Chunk {
  Chunk* pNext;
};
constinit Chunk* pChunks = nullptr;

} // namespace

void* ORXRepPool::Carve(std::size_t grains) {
  const std::size_t bytes = grains * kGrain;
  if (static_cast<std::size_t>(_pEnd - _pCursor) < bytes) {
    // The rest of the chunk, at most 248 bytes, is left unused.
    char* pChunk = static_cast<char*>(::operator new(kChunk));
    reinterpret_cast<Chunk*>(pChunk)->pNext = pChunks;
    pChunks = reinterpret_cast<Chunk*>(pChunk);
    _pCursor = pChunk + kGrain;
    _pEnd = pChunk + kChunk;
    _reserved += kChunk;
    Poison(_pCursor, (kChunk - kGrain) / kGrain);
  }
  void* p = _pCursor;
  Unpoison(p, grains);
  _pCursor += bytes;
  _handedOut += bytes;
  return p;
}

ORXRepPoolUsage ORXRepPoolNow() {
  return {ORXRepPool::HandedOut(), ORXRepPool::Held(), ORXRepPool::Reserved()};
}
