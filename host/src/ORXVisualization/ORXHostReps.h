// The host's reps: each kind of rep of the interfaces with the state every rep keeps, in the rep
// pool. Only the host makes reps, through the kinds' factories.
//
// A rep keeps in place what it holds: a line its two points, a point its point and symbol, a
// group its first children. What a rep seldom has (a controller, an inheritance mode, and for
// lines and points a colour or hiding) is kept aside, in a table by rep.
#pragma once

#include "ORXRepPool.h"
#include "ORXVisualization/ORXRep.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <unordered_map>
#include <utility>

// A rep's list (its children, its primitives): up to N entries in the rep itself, more in a block
// of the pool, at least 16 entries at first, then doubling; the place of the first N holds the
// block's address then.
template <class T, std::size_t N> class [[gnu::visibility("hidden")]] ORXRepList {
public:
  ORXRepList() = default;
  ORXRepList(const ORXRepList&) = delete;
  ORXRepList& operator=(const ORXRepList&) = delete;
  ~ORXRepList() {
    std::destroy_n(Data(), _size);
    if (!InPlace()) ORXRepPool::GiveBack(_place.pOutside, _capacity * sizeof(T));
  }

  std::span<T> Entries() { return {Data(), _size}; }
  std::span<const T> Entries() const { return {Data(), _size}; }
  // Appends; when the block cannot be had, the list is unchanged.
  void PushBack(T value) {
    if (_size == _capacity) [[unlikely]]
      return GrowAndPushBack(std::move(value));
    std::construct_at(Data() + _size, std::move(value));
    ++_size;
  }
  // Appends the values that are not null: all of them, or none when their block cannot be had.
  void AppendNonNull(std::span<const T> values) {
    if (values.size() > _capacity - _size) Grow(_size + values.size());
    T* pData = Data();
    std::uint32_t size = _size;
    for (const T& value : values)
      if (value) std::construct_at(pData + size++, value);
    _size = size;
  }
  void Erase(std::size_t index) {
    T* pData = Data();
    std::move(pData + index + 1, pData + _size, pData + index);
    std::destroy_at(pData + --_size);
  }

private:
  static_assert(alignof(T) <= ORXRepPool::kGrain, "the rep pool aligns blocks to 8 bytes");
  bool InPlace() const { return _capacity == N; }
  T* Data() {
    return InPlace() ? std::launder(reinterpret_cast<T*>(_place.inside)) : _place.pOutside;
  }
  const T* Data() const {
    return InPlace() ? std::launder(reinterpret_cast<const T*>(_place.inside)) : _place.pOutside;
  }
  // Out of line, so that the common append saves no registers.
  [[gnu::noinline]] void GrowAndPushBack(T value) {
    Grow(_size + 1);
    std::construct_at(Data() + _size, std::move(value));
    ++_size;
  }
  // To at least that many entries.
  void Grow(std::size_t least) {
    const std::size_t capacity =
        std::max(least, InPlace() ? std::max<std::size_t>(16, 2 * N)
                                  : 2 * static_cast<std::size_t>(_capacity));
    // A rep does not hold billions of children or primitives: past that, as when the block
    // cannot be had.
    if (capacity > UINT32_MAX) throw std::bad_alloc();
    T* pData = static_cast<T*>(ORXRepPool::Take(capacity * sizeof(T)));
    T* pOld = Data();
    std::uninitialized_move_n(pOld, _size, pData);
    std::destroy_n(pOld, _size);
    if (!InPlace()) ORXRepPool::GiveBack(pOld, _capacity * sizeof(T));
    _place.pOutside = pData;
    _capacity = static_cast<std::uint32_t>(capacity);
  }

  std::uint32_t _size = 0, _capacity = N;
  union Place {
    Place() {}
    ~Place() {}
    alignas(T) unsigned char inside[N * sizeof(T)];
    T* pOutside;
  } _place;
};

// What a rep seldom has, kept beside it until it is destroyed.
struct ORXRepAside {
  ORXBaseUnknown* pController = nullptr;
  int inheritanceMode = 0;
  std::array<std::uint8_t, 4> color{255, 255, 255, 255};
  bool hasColor = false;
  bool show = true;
};

// The entries by rep. Its map is made at first use and never freed, so that reps destroyed during
// static destruction still find it.
class [[gnu::visibility("hidden")]] ORXRepAsideTable {
public:
  // The rep's entry, made on first use.
  ORXRepAside& Of(const ORXRep* pRep) {
    if (!_pEntries) _pEntries = new Entries();
    ORXRepAside& aside = (*_pEntries)[pRep];
    _count = _pEntries->size();
    return aside;
  }
  const ORXRepAside* Find(const ORXRep* pRep) const {
    if (_count == 0) return nullptr;
    auto it = _pEntries->find(pRep);
    return it == _pEntries->end() ? nullptr : &it->second;
  }
  void Forget(const ORXRep* pRep) {
    if (_count != 0) Erase(pRep);
  }

private:
  using Entries = std::unordered_map<const ORXRep*, ORXRepAside>;
  [[gnu::noinline]] void Erase(const ORXRep* pRep) {
    _pEntries->erase(pRep);
    _count = _pEntries->size();
  }

  Entries* _pEntries = nullptr;
  std::size_t _count = 0;
};
// For the reps with a colour in place, and for those without: a scene's many lines find theirs
// empty, whatever its groups keep aside.
[[gnu::visibility("hidden")]] inline constinit ORXRepAsideTable ORXRepsAside{};
[[gnu::visibility("hidden")]] inline constinit ORXRepAsideTable ORXLeanRepsAside{};

inline std::array<std::uint8_t, 4> ORXRepColorBytes(int red, int green, int blue, int alpha) {
  const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
  return {byte(red), byte(green), byte(blue), byte(alpha)};
}

// Every rep of kind I: allocated in the pool. (The attribute in this spelling, which the
// formatter reads right with a template parameter as base.)
template <class I> class __attribute__((visibility("hidden"))) ORXHostRepBase : public I {
public:
  template <class... Args>
  explicit ORXHostRepBase(Args&&... args) : I(std::forward<Args>(args)...) {}
  static void* operator new(std::size_t size) { return ORXRepPool::Take(size); }
  static void operator delete(void* p, std::size_t size) noexcept { ORXRepPool::GiveBack(p, size); }
};

// A rep of kind I keeping its colour and show attribute in place (8 bytes with a flag saying
// whether it has an entry aside): groups and custom reps.
template <class I> class [[gnu::visibility("hidden")]] ORXHostRepOf : public ORXHostRepBase<I> {
public:
  using ORXHostRepBase<I>::ORXHostRepBase;
  ~ORXHostRepOf() override {
    if (_flags & kAside) ORXRepsAside.Forget(this);
  }

  void SetColor(int red, int green, int blue, int alpha) override {
    _color = ORXRepColorBytes(red, green, blue, alpha);
    _flags = static_cast<std::uint8_t>(_flags | kHasColor);
  }
  bool HasColor() const override { return _flags & kHasColor; }
  std::array<int, 4> GetColor() const override {
    return {_color[0], _color[1], _color[2], _color[3]};
  }
  void SetShow(bool show) override {
    _flags = static_cast<std::uint8_t>(show ? _flags & ~kHidden : _flags | kHidden);
  }
  bool IsShown() const override { return !(_flags & kHidden); }
  void SetInheritanceMode(int mode) override {
    if (mode != 0 || (_flags & kAside)) Aside().inheritanceMode = mode;
  }
  int GetInheritanceMode() const override {
    return _flags & kAside ? ORXRepsAside.Find(this)->inheritanceMode : 0;
  }
  void SetControllerId(ORXBaseUnknown * pController) override {
    if (pController || (_flags & kAside)) Aside().pController = pController;
  }
  ORXBaseUnknown* GetControllerId() const override {
    return _flags & kAside ? ORXRepsAside.Find(this)->pController : nullptr;
  }

private:
  static constexpr std::uint8_t kHasColor = 1, kHidden = 2, kAside = 4;
  ORXRepAside& Aside() {
    _flags = static_cast<std::uint8_t>(_flags | kAside);
    return ORXRepsAside.Of(this);
  }

  std::array<std::uint8_t, 4> _color{255, 255, 255, 255};
  std::uint8_t _flags = 0;
};

// A rep of kind I keeping nothing but its kind's values in place, everything else aside: lines
// and points, of which a symbol has many and to which a colour is seldom given.
template <class I> class [[gnu::visibility("hidden")]] ORXHostLeanRepOf : public ORXHostRepBase<I> {
public:
  using ORXHostRepBase<I>::ORXHostRepBase;
  ~ORXHostLeanRepOf() override { ORXLeanRepsAside.Forget(this); }

  void SetColor(int red, int green, int blue, int alpha) override {
    ORXRepAside& aside = ORXLeanRepsAside.Of(this);
    aside.color = ORXRepColorBytes(red, green, blue, alpha);
    aside.hasColor = true;
  }
  bool HasColor() const override { return Aside().hasColor; }
  std::array<int, 4> GetColor() const override {
    const std::array<std::uint8_t, 4> c = Aside().color;
    return {c[0], c[1], c[2], c[3]};
  }
  void SetShow(bool show) override {
    if (!show || Find()) ORXLeanRepsAside.Of(this).show = show;
  }
  bool IsShown() const override { return Aside().show; }
  void SetInheritanceMode(int mode) override {
    if (mode != 0 || Find()) ORXLeanRepsAside.Of(this).inheritanceMode = mode;
  }
  int GetInheritanceMode() const override { return Aside().inheritanceMode; }
  void SetControllerId(ORXBaseUnknown * pController) override {
    if (pController || Find()) ORXLeanRepsAside.Of(this).pController = pController;
  }
  ORXBaseUnknown* GetControllerId() const override { return Aside().pController; }

private:
  const ORXRepAside* Find() const { return ORXLeanRepsAside.Find(this); }
  const ORXRepAside& Aside() const {
    static const ORXRepAside none;
    const ORXRepAside* p = Find();
    return p ? *p : none;
  }
};

// A group of kind I (a bag or a fixed-size group): owns its children.
template <class I> class [[gnu::visibility("hidden")]] ORXHostBagOf : public ORXHostRepOf<I> {
public:
  using ORXHostRepOf<I>::ORXHostRepOf;
  ~ORXHostBagOf() override {
    for (ORXRep* p : _children.Entries())
      p->Destroy();
  }

  void AddChild(ORXRep * pChild) override {
    if (pChild) _children.PushBack(pChild);
  }
  void AddChildren(std::span<ORXRep* const> children) override {
    _children.AppendNonNull(children);
  }
  void RemoveChild(ORXRep * pChild) override {
    const std::span<ORXRep*> children = _children.Entries();
    // A symbol is emptied last child first: that one is looked at first.
    if (!children.empty() && children.back() == pChild) {
      _children.Erase(children.size() - 1);
      return;
    }
    auto it = std::find(children.begin(), children.end(), pChild);
    if (it != children.end()) _children.Erase(static_cast<std::size_t>(it - children.begin()));
  }
  std::span<ORXRep* const> GetChildren() const override { return _children.Entries(); }
  void SetToUpdate(int) override { ++_updates; }
  int GetUpdateCount() const override { return _updates; }

private:
  ORXRepList<ORXRep*, 4> _children;
  int _updates = 0;
};
