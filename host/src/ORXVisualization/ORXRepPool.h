// The rep pool: where the host keeps its reps, their lists and the points of graphic primitives.
//
// What it is for: a symbol is a dozen to twenty small blocks, made and destroyed again at every
// rebuild; taking them from the heap one by one doubled the time of a symbol and of a container
// of 100,000 cameras (full symbol 280 to 302 ns against 161 to 172 with the pool, container 23 to
// 27 ms against 11.3 to 12.6).
//
// Invariants: one free list per block size, in steps of 8 bytes up to 256, threaded through the
// free blocks themselves, last given back first taken; new blocks of every size are carved one
// after the other from the current chunk, so that a symbol made for the first time lies in
// neighbouring blocks, and one made again takes the blocks another symbol of its shape gave back,
// in the same order. Chunks are kept until the process ends; larger blocks go to the heap. Blocks
// are aligned to 8 bytes; a block is given back with the size it was taken with. Single-threaded,
// as reps are. Under AddressSanitizer a free block is poisoned, so that a use after Destroy is
// reported.
#pragma once

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ORX_REP_POOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORX_REP_POOL_SANITIZED 1
#endif
#endif

#if defined(ORX_REP_POOL_SANITIZED)
#include <sanitizer/asan_interface.h>
#endif

class [[gnu::visibility("hidden")]] ORXRepPool {
public:
  static constexpr std::size_t kGrain = 8;
  static constexpr std::size_t kLargest = 256;

  static void* Take(std::size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    const std::size_t grains = GrainsOf(bytes);
    return _free[grains] ? Pop(grains) : Carve(grains);
  }

  // A block of that size given back before, or null when there is none (Take carves one then).
  static void* TakeGivenBack(std::size_t bytes) noexcept {
    const std::size_t grains = GrainsOf(bytes);
    if (bytes > kLargest || !_free[grains]) return nullptr;
    return Pop(grains);
  }

  static void GiveBack(void* p, std::size_t bytes) noexcept {
    if (!p) return;
    if (bytes > kLargest) {
      ::operator delete(p);
      return;
    }
    const std::size_t grains = GrainsOf(bytes);
    FreeBlock* pBlock = static_cast<FreeBlock*>(p);
    pBlock->pNext = _free[grains];
    _free[grains] = pBlock;
    _givenBack += grains * kGrain;
    Poison(p, grains);
  }

  // Bytes handed out since the process started, and bytes handed out and not given back.
  static std::size_t HandedOut() { return _handedOut; }
  static std::size_t Held() { return _handedOut - _givenBack; }
  // Bytes the pool took from the heap for its chunks.
  static std::size_t Reserved() { return _reserved; }

private:
  struct FreeBlock {
    FreeBlock* pNext;
  };

  // 0 bytes are taken as 8.
  static constexpr std::size_t GrainsOf(std::size_t bytes) {
    return bytes == 0 ? 1 : (bytes + kGrain - 1) / kGrain;
  }
  static void Poison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t grains) {
#if defined(ORX_REP_POOL_SANITIZED)
    ASAN_POISON_MEMORY_REGION(p, grains * kGrain);
#endif
  }
  static void Unpoison([[maybe_unused]] void* p, [[maybe_unused]] std::size_t grains) {
#if defined(ORX_REP_POOL_SANITIZED)
    ASAN_UNPOISON_MEMORY_REGION(p, grains * kGrain);
#endif
  }
  // The last block of that many grains given back, of which there is one.
  static void* Pop(std::size_t grains) noexcept {
    FreeBlock* p = _free[grains];
    Unpoison(p, grains);
    _free[grains] = p->pNext;
    _handedOut += grains * kGrain;
    return p;
  }
  // A new block of that many grains from the current chunk, or from a new one.
  static void* Carve(std::size_t grains);

  // Constant-initialised: reps destroyed during static destruction still find the pool.
  static constinit inline FreeBlock* _free[kLargest / kGrain + 1] = {};
  static constinit inline char* _pCursor = nullptr;
  static constinit inline char* _pEnd = nullptr;
  static constinit inline std::size_t _handedOut = 0;
  static constinit inline std::size_t _givenBack = 0;
  static constinit inline std::size_t _reserved = 0;
};
