// The host's 3D reps and graphic primitives, kept in the rep pool.
#include "ORXHostReps.h"

#include "ORXHost/ORXTesting/ORXHostFaults.h"

#include <cstring>
#include <type_traits>

namespace {

// Reps belong to the user-interface thread: a plain count is exact.
long liveReps = 0;

class ORXHostBagRep final : public ORXHostBagOf<ORX3DBagRep> {};

class ORXHostFixedSizeGroupRep final : public ORXHostBagOf<ORX3DFixedSizeNodeGroupRep> {
public:
  explicit ORXHostFixedSizeGroupRep(const ORXMathPointf& anchor) : _anchor(anchor) {}
  const ORXMathPointf& GetAnchor() const override { return _anchor; }

private:
  ORXMathPointf _anchor;
};

class ORXHostPointRep final : public ORXHostLeanRepOf<ORX3DPointRep> {
public:
  ORXHostPointRep(const ORXMathPointf& point, int symbol) : _point(point), _symbol(symbol) {}
  void Modify(const ORXMathPointf& point) override { _point = point; }
  const ORXMathPointf& GetPoint() const override { return _point; }
  int GetSymbol() const override { return _symbol; }

private:
  ORXMathPointf _point;
  int _symbol;
};

class ORXHostLineRep final : public ORXHostLeanRepOf<ORX3DLineRep> {
public:
  ORXHostLineRep() = default;
  ORXHostLineRep(const ORXMathPointf& start, const ORXMathPointf& end) : _start(start), _end(end) {}
  void Modify(const ORXMathPointf& start, const ORXMathPointf& end) override {
    _start = start;
    _end = end;
  }
  const ORXMathPointf& GetStart() const override { return _start; }
  const ORXMathPointf& GetEnd() const override { return _end; }

private:
  ORXMathPointf _start, _end;
};

class ORXHostCustomRep final : public ORXHostRepOf<ORX3DCustomRep> {
public:
  void Add(ORX3DGP* pPrimitive, const ORXGraphicAttributeSet& attributes) override {
    if (pPrimitive)
      _primitives.PushBack(Primitive{std::unique_ptr<ORX3DGP>(pPrimitive), attributes});
  }
  std::span<const Primitive> GetPrimitives() const override { return _primitives.Entries(); }
  void SetBoundingSphere(const ORXMathPointf& centre, float radius) override {
    _centre = centre;
    _radius = radius;
  }
  const ORXMathPointf& GetBoundingCentre() const override { return _centre; }
  float GetBoundingRadius() const override { return _radius; }

private:
  ORXRepList<Primitive, 5> _primitives;
  ORXMathPointf _centre;
  float _radius = 0;
};

} // namespace

// A primitive's points: their count, then the points.
struct ORX3DGPPoints {
  int count;
  ORXMathPointf* Points() { return std::launder(reinterpret_cast<ORXMathPointf*>(this + 1)); }
  static std::size_t BytesFor(int count) {
    return sizeof(ORX3DGPPoints) + static_cast<std::size_t>(count) * sizeof(ORXMathPointf);
  }
};
static_assert(alignof(ORXMathPointf) <= alignof(ORX3DGPPoints) &&
              sizeof(ORX3DGPPoints) % alignof(ORXMathPointf) == 0);

ORXRep::ORXRep() { ++liveReps; }
ORXRep::~ORXRep() { --liveReps; }
long ORXRep::LiveCount() { return liveReps; }

ORX3DBagRep* ORX3DBagRep::CreateRep() {
  ORXHostFaults::Point("ORX3DBagRep::CreateRep");
  return new ORXHostBagRep();
}

ORX3DFixedSizeNodeGroupRep* ORX3DFixedSizeNodeGroupRep::CreateRep(const ORXMathPointf& anchor) {
  ORXHostFaults::Point("ORX3DFixedSizeNodeGroupRep::CreateRep");
  return new ORXHostFixedSizeGroupRep(anchor);
}

ORX3DPointRep* ORX3DPointRep::CreateRep(const ORXMathPointf& point, int symbol) {
  ORXHostFaults::Point("ORX3DPointRep::CreateRep");
  return new ORXHostPointRep(point, symbol);
}

ORX3DLineRep* ORX3DLineRep::CreateRep() {
  ORXHostFaults::Point("ORX3DLineRep::CreateRep");
  return new ORXHostLineRep();
}

namespace {
[[gnu::noinline]] ORX3DLineRep* NewLineRep(const ORXMathPointf& start, const ORXMathPointf& end) {
  ORXHostFaults::Point("ORX3DLineRep::CreateRep");
  return new ORXHostLineRep(start, end);
}
} // namespace

ORX3DLineRep* ORX3DLineRep::CreateRep(const ORXMathPointf& start, const ORXMathPointf& end) {
  // A symbol's lines are made again at each rebuild: with no fault point armed and a block given
  // back, the line is made without a call, and the rest goes to a call in tail position, so that
  // this saves no registers.
  if (!ORXHostFaults::IsActive()) [[likely]]
    if (void* p = ORXRepPool::TakeGivenBack(sizeof(ORXHostLineRep))) [[likely]]
      return ::new (p) ORXHostLineRep(start, end);
  return NewLineRep(start, end);
}

ORX3DCustomRep* ORX3DCustomRep::CreateRep() {
  ORXHostFaults::Point("ORX3DCustomRep::CreateRep");
  return new ORXHostCustomRep();
}

ORX3DCustomRep* ORX3DCustomRep::CreateRep(ORX3DGP* pPrimitive,
                                          const ORXGraphicAttributeSet& attributes) {
  // The primitive is the host's from the call on, also when making the rep fails.
  std::unique_ptr<ORX3DGP> spPrimitive(pPrimitive);
  ORX3DCustomRep* pRep = CreateRep();
  if (spPrimitive) pRep->Add(spPrimitive.release(), attributes);
  return pRep;
}

ORX3DGP::ORX3DGP(const float* pCoordinates, int pointCount) {
  if (!pCoordinates || pointCount <= 0) return;
  static_assert(sizeof(ORXMathPointf) == 3 * sizeof(float) &&
                std::is_trivially_copyable_v<ORXMathPointf>);
  auto* pPoints =
      static_cast<ORX3DGPPoints*>(ORXRepPool::Take(ORX3DGPPoints::BytesFor(pointCount)));
  pPoints->count = pointCount;
  // A point is its three coordinates, one after the other. Two points (a segment) and four (a
  // quad) are copied without a call into the library.
  void* pTo = static_cast<void*>(pPoints + 1);
  if (pointCount == 2)
    std::memcpy(pTo, pCoordinates, 2 * sizeof(ORXMathPointf));
  else if (pointCount == 4)
    std::memcpy(pTo, pCoordinates, 4 * sizeof(ORXMathPointf));
  else
    std::memcpy(pTo, pCoordinates, static_cast<std::size_t>(pointCount) * sizeof(ORXMathPointf));
  _pPoints = pPoints;
}

ORX3DGP::~ORX3DGP() {
  if (_pPoints) ORXRepPool::GiveBack(_pPoints, ORX3DGPPoints::BytesFor(_pPoints->count));
}

ORX3DLineGP::~ORX3DLineGP() = default;
ORX3DMarkerGP::~ORX3DMarkerGP() = default;

void* ORX3DGP::operator new(std::size_t size) { return ORXRepPool::Take(size); }

void* ORX3DGP::operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return ORXRepPool::Take(size);
  } catch (...) {
    return nullptr;
  }
}

void ORX3DGP::operator delete(void* p, std::size_t size) noexcept { ORXRepPool::GiveBack(p, size); }

int ORX3DGP::GetPointCount() const { return _pPoints ? _pPoints->count : 0; }

std::span<const ORXMathPointf> ORX3DGP::GetPoints() const {
  if (!_pPoints) return {};
  return {_pPoints->Points(), static_cast<std::size_t>(_pPoints->count)};
}
