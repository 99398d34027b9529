// Representations: the nodes of the host's scene graph. A rep is not reference counted; a group
// owns its children, and Destroy deletes a rep with everything below it. Like the scene graph they
// belong to, reps are made and destroyed on the user-interface thread only.
#pragma once

#include "ORXMath/ORXMath.h"
#include "ORXObjectModeler/ORXBaseUnknown.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <span>
#include <type_traits>
#include <vector>

// The host's pool that reps, graphic primitives and their lists live in, so that building a symbol
// does not go to the heap for each of its pieces. Blocks are aligned to 8 bytes; a block is given
// back with the size it was asked for.
//
// A symbol takes and gives back a block for each of its pieces, so taking a free block and giving
// one back are inline. Everything else is the host's: a new chunk, a block too large for the pool,
// and, under AddressSanitizer, every block, which is poisoned while it is free.
#if defined(__SANITIZE_ADDRESS__)
#define ORX_REP_POOL_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORX_REP_POOL_SANITIZED 1
#endif
#endif

struct ORXRepPoolLists {
  static constexpr std::size_t kGrain = 8;
  static constexpr std::size_t kLargest = 256;
  // How many takes ahead a free block is fetched.
  static constexpr std::ptrdiff_t kAhead = 8;

  // The free blocks of one size, a stack of their addresses: the next blocks to hand out are known
  // without reading the blocks themselves, which are seldom in the cache once many reps have been
  // destroyed. The host keeps a place for every block of that size that it carved, so that giving
  // one back never needs room, and kAhead places below the bottom that hold a harmless address,
  // so that fetching ahead needs no test.
  struct FreeStack {
    void** pBottom;
    void** pTop;
  };

  // The grains of a block of 1 to kLargest bytes; 0 for any other size (0 wraps around), whose
  // stack stays empty: the host serves those.
  static constexpr std::size_t GrainsOf(std::size_t bytes) {
    return bytes - 1 < kLargest ? (bytes + kGrain - 1) / kGrain : 0;
  }
  bool HasFree(std::size_t grains) const { return free[grains].pTop != free[grains].pBottom; }
  // A free block of that many grains, of which there is one.
  void* TakeFree(std::size_t grains) {
    void* p = *--free[grains].pTop;
    // A symbol takes several blocks of a size in a row: the one it will write a few takes later
    // is fetched now, for writing.
    __builtin_prefetch(free[grains].pTop[-kAhead], 1);
    handedOut += grains * kGrain;
    return p;
  }
  // Puts a block of that many grains (not 0) back on its stack.
  void GiveFree(void* p, std::size_t grains) {
    *free[grains].pTop++ = p;
    givenBack += grains * kGrain;
  }

  // By size in grains.
  FreeStack free[kLargest / kGrain + 1];
  // One counter per operation: counters updated together would be stored as one vector, which
  // slows a free that follows an allocation.
  std::size_t handedOut;
  std::size_t givenBack;
};
ORX_HOST_API extern ORXRepPoolLists* const pORXRepPoolLists;
ORX_HOST_API void* ORXRepAllocateFromHost(std::size_t bytes);
ORX_HOST_API void ORXRepFreeToHost(void* p, std::size_t bytes) noexcept;

inline void* ORXRepAllocate(std::size_t bytes) {
#if !defined(ORX_REP_POOL_SANITIZED)
  if (const std::size_t grains = ORXRepPoolLists::GrainsOf(bytes);
      pORXRepPoolLists->HasFree(grains))
    return pORXRepPoolLists->TakeFree(grains);
#endif
  return ORXRepAllocateFromHost(bytes);
}

inline void ORXRepFree(void* p, std::size_t bytes) noexcept {
#if !defined(ORX_REP_POOL_SANITIZED)
  if (const std::size_t grains = ORXRepPoolLists::GrainsOf(bytes); p && grains) {
    pORXRepPoolLists->GiveFree(p, grains);
    return;
  }
#endif
  ORXRepFreeToHost(p, bytes);
}

// A standard allocator over that pool, for the lists inside reps.
template <class T> struct ORXRepAllocator {
  static_assert(alignof(T) <= 8, "the rep pool aligns blocks to 8 bytes");
  using value_type = T;
  ORXRepAllocator() = default;
  template <class U> ORXRepAllocator(const ORXRepAllocator<U>&) noexcept {}
  T* allocate(std::size_t n) { return static_cast<T*>(ORXRepAllocate(n * sizeof(T))); }
  void deallocate(T* p, std::size_t n) noexcept { ORXRepFree(p, n * sizeof(T)); }
  friend bool operator==(ORXRepAllocator, ORXRepAllocator) { return true; }
};

// A rep's list (its children, its primitives): the first N entries are held in the rep itself,
// more move to a block of the rep pool, `first` entries at first, then doubling. A symbol's reps
// hold a few entries each and so take no block for them. The list lives where its rep does.
template <class T, std::size_t N> class ORXRepInlineList {
public:
  ORXRepInlineList() = default;
  ORXRepInlineList(const ORXRepInlineList&) = delete;
  ORXRepInlineList& operator=(const ORXRepInlineList&) = delete;
  ~ORXRepInlineList() {
    std::destroy_n(_pData, _size);
    if (_pData != Inline()) ORXRepAllocator<T>().deallocate(_pData, _capacity);
  }

  std::span<T> Entries() { return {_pData, _size}; }
  std::span<const T> Entries() const { return {_pData, _size}; }
  static_assert(N > 0 && N <= 0xFFFF,
                "a list holds some entries in place, and far more in a block");
  // Appends; when the block cannot be had, the value is left as it was and the list unchanged.
  void PushBack(T&& value, std::size_t first) {
    if (_size == _capacity) [[unlikely]]
      Grow(first);
    std::construct_at(_pData + _size, std::move(value));
    ++_size;
  }
  void Erase(std::size_t index) {
    std::move(_pData + index + 1, _pData + _size, _pData + index);
    std::destroy_at(_pData + --_size);
  }

private:
  T* Inline() { return std::launder(reinterpret_cast<T*>(_inline)); }
  [[gnu::noinline]] void Grow(std::size_t first) {
    const std::size_t capacity =
        _pData == Inline() ? std::max(first, 2 * N) : 2 * static_cast<std::size_t>(_capacity);
    // A rep does not hold billions of children or primitives: past that, as when the block
    // cannot be had.
    if (capacity > UINT32_MAX) throw std::bad_alloc();
    T* pData = ORXRepAllocator<T>().allocate(capacity);
    std::uninitialized_move_n(_pData, _size, pData);
    std::destroy_n(_pData, _size);
    if (_pData != Inline()) ORXRepAllocator<T>().deallocate(_pData, _capacity);
    _pData = pData;
    _capacity = static_cast<std::uint32_t>(capacity);
  }

  alignas(T) unsigned char _inline[N * sizeof(T)];
  T* _pData = Inline();
  std::uint32_t _size = 0, _capacity = N;
};

class ORX_HOST_API ORXRep {
public:
  ORXRep(const ORXRep&) = delete;
  ORXRep& operator=(const ORXRep&) = delete;

  // Every rep lives in the host's pool.
  static void* operator new(std::size_t size);
  static void operator delete(void* p, std::size_t size) noexcept;

  virtual const char* GetKind() const = 0;
  // Deletes this rep and its children.
  void Destroy() { delete this; }

  // Components 0 to 255 (alpha 255 opaque); one out of that range is taken as the nearest end.
  void SetColor(int red, int green, int blue, int alpha);
  bool HasColor() const { return _hasColor; }
  std::array<int, 4> GetColor() const { return {_color[0], _color[1], _color[2], _color[3]}; }
  void SetInheritanceMode(int mode) { _inheritanceMode = mode; }
  int GetInheritanceMode() const { return _inheritanceMode; }
  void SetShow(bool show) { _show = show; }
  bool IsShown() const { return _show; }
  // The object that picks on this rep answer for (null: the rep's owner).
  void SetControllerId(ORXBaseUnknown* pController) { _pController = pController; }
  ORXBaseUnknown* GetControllerId() const { return _pController; }

  // Reps alive in the process, so that a test can see one that is never destroyed.
  static long LiveCount();

protected:
  ORXRep();
  virtual ~ORXRep();

private:
  ORXBaseUnknown* _pController = nullptr;
  std::array<std::uint8_t, 4> _color{255, 255, 255, 255};
  int _inheritanceMode = 0;
  bool _hasColor = false;
  bool _show = true;
};

class ORX_HOST_API ORX3DRep : public ORXRep {
protected:
  ORX3DRep() = default;
  ~ORX3DRep() override = default;
};

class ORX_HOST_API ORX3DBagRep : public ORX3DRep {
public:
  static ORX3DBagRep* CreateRep();
  const char* GetKind() const override { return "ORX3DBagRep"; }
  // In the header: a symbol adds a child for each of its lines, and a call for each would cost
  // as much as the adding.
  void AddChild(ORXRep* pChild) {
    if (pChild) _children.PushBack(std::move(pChild), 16);
  }
  // Takes the child out of the group without destroying it. A symbol is emptied last child
  // first, which is the inline case.
  void RemoveChild(ORXRep* pChild) {
    if (const auto children = _children.Entries(); !children.empty() && children.back() == pChild)
      _children.Erase(children.size() - 1);
    else
      RemoveEarlierChild(pChild);
  }
  std::span<ORXRep* const> GetChildren() const { return _children.Entries(); }
  // The group's content changed (value 1: its children).
  void SetToUpdate(int what);
  int GetUpdateCount() const { return _updates; }

protected:
  ORX3DBagRep() = default;
  ~ORX3DBagRep() override;

private:
  void RemoveEarlierChild(ORXRep* pChild);

  // A symbol's groups hold up to four children, its line group thirteen.
  ORXRepInlineList<ORXRep*, 4> _children;
  int _updates = 0;
};

// A group whose content keeps its size on screen: one model unit of its children is drawn as one
// "screen unit" at the anchor's depth, whatever the distance to the eye.
class ORX_HOST_API ORX3DFixedSizeNodeGroupRep : public ORX3DBagRep {
public:
  static ORX3DFixedSizeNodeGroupRep* CreateRep(const ORXMathPointf& anchor);
  // Anchored at its own origin, for content placed by its owner (a visual handle).
  static ORX3DFixedSizeNodeGroupRep* CreateRep() { return CreateRep({0, 0, 0}); }
  const char* GetKind() const override { return "ORX3DFixedSizeNodeGroupRep"; }
  const ORXMathPointf& GetAnchor() const { return _anchor; }

protected:
  explicit ORX3DFixedSizeNodeGroupRep(const ORXMathPointf& anchor) : _anchor(anchor) {}
  ~ORX3DFixedSizeNodeGroupRep() override = default;

private:
  ORXMathPointf _anchor;
};

class ORX_HOST_API ORX3DPointRep : public ORX3DRep {
public:
  static ORX3DPointRep* CreateRep(const ORXMathPointf& point, int symbol);
  const char* GetKind() const override { return "ORX3DPointRep"; }
  void Modify(const ORXMathPointf& point) { _point = point; }
  const ORXMathPointf& GetPoint() const { return _point; }
  int GetSymbol() const { return _symbol; }

protected:
  ORX3DPointRep(const ORXMathPointf& point, int symbol) : _point(point), _symbol(symbol) {}
  ~ORX3DPointRep() override = default;

private:
  ORXMathPointf _point;
  int _symbol;
};

class ORX_HOST_API ORX3DLineRep : public ORX3DRep {
public:
  static ORX3DLineRep* CreateRep();
  const char* GetKind() const override { return "ORX3DLineRep"; }
  void Modify(const ORXMathPointf& start, const ORXMathPointf& end) {
    _start = start;
    _end = end;
  }
  const ORXMathPointf& GetStart() const { return _start; }
  const ORXMathPointf& GetEnd() const { return _end; }

protected:
  ORX3DLineRep() = default;
  ~ORX3DLineRep() override = default;

private:
  ORXMathPointf _start, _end;
};

// Two words of drawing attributes. First word: line style in the low byte (0x10 solid); line
// thickness in pixels in bits 8 to 11; a second thickness in bits 12 to 15 (the outline of
// markers); 0x04 in the third byte; in the high byte the colour-map entry, 0xFD the colour of the
// enclosing group, 0xFF the colour of the second word. Second word: red, green, blue, alpha from
// the low byte up for colour 0xFF, else opacity in the low byte.
struct ORXGraphicAttributeSet {
  static constexpr int RGBA_COLOR = 0xFF;

  std::uint32_t words[2] = {0, 0};

  // Colour-map entry index (0 to 0xFC), opaque.
  void SetColorIndex(int index) {
    words[0] = (words[0] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(index & 0xFF) << 24);
    words[1] = 0xFFu;
  }
  // A colour of its own, components 0 to 255 (alpha 255 opaque).
  void SetColorRGBA(int red, int green, int blue, int alpha) {
    words[0] = (words[0] & 0x00FFFFFFu) | (static_cast<std::uint32_t>(RGBA_COLOR) << 24);
    words[1] = Byte(red) | (Byte(green) << 8) | (Byte(blue) << 16) | (Byte(alpha) << 24);
  }
  // Line thickness in pixels (0 to 15).
  void SetThickness(int pixels) {
    words[0] = (words[0] & ~0xF00u) | (static_cast<std::uint32_t>(pixels & 0xF) << 8);
  }
  int GetColorIndex() const { return static_cast<int>(words[0] >> 24); }
  int GetThickness() const { return static_cast<int>((words[0] >> 8) & 0xF); }
  // The colour of the second word (RGBA_COLOR), or the entry's opacity.
  std::array<int, 4> GetRGBA() const {
    return {static_cast<int>(words[1] & 0xFF), static_cast<int>((words[1] >> 8) & 0xFF),
            static_cast<int>((words[1] >> 16) & 0xFF), static_cast<int>(words[1] >> 24)};
  }
  int GetOpacity() const { return static_cast<int>(words[1] & 0xFF); }

private:
  static std::uint32_t Byte(int v) {
    return static_cast<std::uint32_t>(v < 0 ? 0 : v > 255 ? 255 : v);
  }
};

// A graphic primitive: a set of single-precision points, held in the primitive itself up to four,
// more in a block of the pool.
class ORX_HOST_API ORX3DGP {
public:
  // In the header: a symbol destroys a primitive for each of its lines.
  virtual ~ORX3DGP() {
    if (!HoldsInline()) [[unlikely]]
      FreePoints(_points.pOutside, _count);
  }
  // Primitives live in the host's pool, as reps do.
  static void* operator new(std::size_t size) { return ORXRepAllocate(size); }
  static void* operator new(std::size_t size, const std::nothrow_t&) noexcept;
  static void operator delete(void* p, std::size_t size) noexcept { ORXRepFree(p, size); }

  int GetPointCount() const { return _count; }
  std::span<const ORXMathPointf> GetPoints() const {
    return {HoldsInline() ? _points.inside : _points.pOutside, static_cast<std::size_t>(_count)};
  }
  virtual bool IsClosed() const { return false; }
  virtual int GetType() const = 0;
  // The marker symbol drawn at each point; 0 for lines.
  virtual int GetMarkerSymbol() const { return 0; }

protected:
  // In the header, with ORX3DLineGP's: a symbol makes a primitive for each of its lines.
  ORX3DGP(const float* pCoordinates, int pointCount) {
    if (!pCoordinates || pointCount <= 0) return;
    ORXMathPointf* pPoints = _points.inside;
    if (pointCount > kInlinePoints) [[unlikely]]
      pPoints = _points.pOutside = AllocatePoints(pointCount);
    // A point is its three coordinates, one after the other.
    static_assert(sizeof(ORXMathPointf) == 3 * sizeof(float) &&
                  std::is_trivially_copyable_v<ORXMathPointf>);
    // Point by point: a line's two points are copied in place, without a call.
    for (int i = 0; i < pointCount; ++i)
      std::memcpy(static_cast<void*>(pPoints + i), pCoordinates + 3 * i, sizeof(ORXMathPointf));
    _count = pointCount;
  }
  ORX3DGP(const ORX3DGP&) = delete;
  ORX3DGP& operator=(const ORX3DGP&) = delete;

private:
  static constexpr int kInlinePoints = 4;
  // Out of line, so that a primitive of a few points is made without saving registers for a call.
  [[gnu::noinline]] static ORXMathPointf* AllocatePoints(int count);
  [[gnu::noinline]] static void FreePoints(ORXMathPointf* pPoints, int count);
  bool HoldsInline() const { return _count <= kInlinePoints; }
  // The points: in place up to kInlinePoints, else in a block of the pool. The place is left as it
  // is until the points are copied into it.
  union Points {
    Points() {}
    ORXMathPointf inside[kInlinePoints];
    ORXMathPointf* pOutside;
  } _points;
  int _count = 0;
};

// A polyline.
class ORX_HOST_API ORX3DLineGP : public ORX3DGP {
public:
  // type 1 with mode 0: open polyline; type 1 with mode 2: closed loop.
  ORX3DLineGP(const float* pCoordinates, int pointCount, int type, int mode)
      : ORX3DGP(pCoordinates, pointCount), _type(type), _mode(mode) {}
  bool IsClosed() const override { return _mode == 2; }
  int GetType() const override { return _type; }

private:
  int _type;
  int _mode;
};

// A marker symbol at each point (5 a cross, 6 a square); the last value says whether it is filled.
class ORX_HOST_API ORX3DMarkerGP : public ORX3DGP {
public:
  ORX3DMarkerGP(const float* pCoordinates, int pointCount, int symbol, int filled);
  int GetType() const override { return 0; }
  int GetMarkerSymbol() const override { return _symbol; }
  int IsFilled() const { return _filled; }

private:
  int _symbol;
  int _filled;
};

class ORX_HOST_API ORX3DCustomRep : public ORX3DRep {
public:
  struct Primitive {
    std::unique_ptr<ORX3DGP> gp;
    ORXGraphicAttributeSet attributes;
  };

  static ORX3DCustomRep* CreateRep();
  // A rep of one primitive (taken over; null: none) drawn with those attributes.
  static ORX3DCustomRep* CreateRep(ORX3DGP* pPrimitive, const ORXGraphicAttributeSet& attributes);
  const char* GetKind() const override { return "ORX3DCustomRep"; }
  // Takes ownership of the primitive.
  void Add(ORX3DGP* pPrimitive, const ORXGraphicAttributeSet& attributes) {
    if (pPrimitive)
      _primitives.PushBack(Primitive{std::unique_ptr<ORX3DGP>(pPrimitive), attributes}, 16);
  }
  std::span<const Primitive> GetPrimitives() const { return _primitives.Entries(); }
  void SetBoundingSphere(const ORXMathPointf& centre, float radius) {
    _centre = centre;
    _radius = radius;
  }
  const ORXMathPointf& GetBoundingCentre() const { return _centre; }
  float GetBoundingRadius() const { return _radius; }

protected:
  ORX3DCustomRep() = default;
  ~ORX3DCustomRep() override;

private:
  // A pyramid is five lines.
  ORXRepInlineList<Primitive, 5> _primitives;
  ORXMathPointf _centre;
  float _radius = 0;
};
