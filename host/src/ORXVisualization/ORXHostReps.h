// The host's reps: each kind of rep of the interfaces with the state every rep keeps, in the rep
// pool. Only the host makes reps, through the kinds' factories.
#pragma once

#include "ORXRepPool.h"
#include "ORXVisualization/ORXRep.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

// A rep's list (its children, its primitives): the first N entries are held in the rep itself,
// more move to a block of the pool, 16 at first, then doubling.
template <class T, std::size_t N> class ORXRepList {
public:
  ORXRepList() = default;
  ORXRepList(const ORXRepList&) = delete;
  ORXRepList& operator=(const ORXRepList&) = delete;
  ~ORXRepList() {
    std::destroy_n(_pData, _size);
    if (_pData != Inline()) ORXRepPool::GiveBack(_pData, _capacity * sizeof(T));
  }

  std::span<T> Entries() { return {_pData, _size}; }
  std::span<const T> Entries() const { return {_pData, _size}; }
  // Appends; when the block cannot be had, the value is left as it was and the list unchanged.
  void PushBack(T&& value) {
    if (_size == _capacity) [[unlikely]]
      Grow();
    std::construct_at(_pData + _size, std::move(value));
    ++_size;
  }
  void Erase(std::size_t index) {
    std::move(_pData + index + 1, _pData + _size, _pData + index);
    std::destroy_at(_pData + --_size);
  }

private:
  static_assert(alignof(T) <= ORXRepPool::kGrain, "the rep pool aligns blocks to 8 bytes");
  T* Inline() { return std::launder(reinterpret_cast<T*>(_inline)); }
  [[gnu::noinline]] void Grow() {
    const std::size_t capacity = _pData == Inline() ? std::max<std::size_t>(16, 2 * N)
                                                    : 2 * static_cast<std::size_t>(_capacity);
    // A rep does not hold billions of children or primitives: past that, as when the block
    // cannot be had.
    if (capacity > UINT32_MAX) throw std::bad_alloc();
    T* pData = static_cast<T*>(ORXRepPool::Take(capacity * sizeof(T)));
    std::uninitialized_move_n(_pData, _size, pData);
    std::destroy_n(_pData, _size);
    if (_pData != Inline()) ORXRepPool::GiveBack(_pData, _capacity * sizeof(T));
    _pData = pData;
    _capacity = static_cast<std::uint32_t>(capacity);
  }

  alignas(T) unsigned char _inline[N * sizeof(T)];
  T* _pData = Inline();
  std::uint32_t _size = 0, _capacity = N;
};

// The state every rep keeps, beside that of its kind I.
template <class I> class ORXHostRepOf : public I {
public:
  template <class... Args> explicit ORXHostRepOf(Args&&... args) : I(std::forward<Args>(args)...) {}

  static void* operator new(std::size_t size) { return ORXRepPool::Take(size); }
  static void operator delete(void* p, std::size_t size) noexcept { ORXRepPool::GiveBack(p, size); }

  void SetColor(int red, int green, int blue, int alpha) override {
    const auto byte = [](int v) { return static_cast<std::uint8_t>(std::clamp(v, 0, 255)); };
    _color = {byte(red), byte(green), byte(blue), byte(alpha)};
    _hasColor = true;
  }
  bool HasColor() const override { return _hasColor; }
  std::array<int, 4> GetColor() const override {
    return {_color[0], _color[1], _color[2], _color[3]};
  }
  void SetInheritanceMode(int mode) override { _inheritanceMode = mode; }
  int GetInheritanceMode() const override { return _inheritanceMode; }
  void SetShow(bool show) override { _show = show; }
  bool IsShown() const override { return _show; }
  void SetControllerId(ORXBaseUnknown* pController) override { _pController = pController; }
  ORXBaseUnknown* GetControllerId() const override { return _pController; }

private:
  ORXBaseUnknown* _pController = nullptr;
  std::array<std::uint8_t, 4> _color{255, 255, 255, 255};
  int _inheritanceMode = 0;
  bool _hasColor = false;
  bool _show = true;
};

// A group of kind I (a bag or a fixed-size group): owns its children.
template <class I> class ORXHostBagOf : public ORXHostRepOf<I> {
public:
  using ORXHostRepOf<I>::ORXHostRepOf;
  ~ORXHostBagOf() override {
    for (ORXRep* p : _children.Entries())
      p->Destroy();
  }

  void AddChild(ORXRep* pChild) override {
    if (pChild) _children.PushBack(std::move(pChild));
  }
  void RemoveChild(ORXRep* pChild) override {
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
