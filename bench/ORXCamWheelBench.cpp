// One redraw of a 120 x 16 wheel, as a new value brings it: the grooves rebuilt as a new rep, the
// shading rep added again over them, the viewer redrawn. Beside it, its flat cost: the groove x
// positions computed into an array. And the heap allocations of a redraw beyond the groove
// primitives (each line its object and its points), which must not depend on the value.
#include "ORXBenchHeap.h"
#include "ORXCamWheel.h"
#include "ORXHost/ORXFrame/ORXHostFrame.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kWidth = 120, kHeight = 16;
constexpr double kStep = 0.1;

// Values one after the other, each a redraw at another turn of the wheel, back and forth within
// a few turns (so that the angles stay small).
double NextValue(double value) { return value > 3 ? value - 6 : value + 0.0137; }

// The wheel in a window of its own, gone with it.
class BenchWheel {
public:
  BenchWheel() : _spWindow(ORXMake<ORXDlgFrame>(nullptr, "window", 0)) {
    int width = kWidth, height = kHeight;
    _pWheel = new ORXCamWheel(_spWindow.get(), "benchWheel", width, height, 0);
    _pWheel->SetMinMaxStep(-1e10, 1e10, kStep);
  }
  ~BenchWheel() {
    _spWindow.reset();
    ORXHostFrame::Get().ProcessDelayedDestructions();
  }
  BenchWheel(const BenchWheel&) = delete;
  BenchWheel& operator=(const BenchWheel&) = delete;
  ORXCamWheel& operator*() const { return *_pWheel; }
  ORXCamWheel* operator->() const { return _pWheel; }
  // The groove lines the viewer shows: all its primitives but the bevel's two and the shading's
  // eighteen.
  long GrooveLines() const {
    long count = 0;
    auto* pViewer = dynamic_cast<ORX2DViewer*>(_pWheel->FindChild("wheelViewer"));
    for (const ORXRep* pRep : pViewer->GetReps())
      if (auto* pCustom = dynamic_cast<const ORX2DCustomRep*>(pRep))
        count += static_cast<long>(pCustom->GetPrimitives().size());
    return count - 2 - 18;
  }

private:
  ORXSp<ORXDlgFrame> _spWindow;
  ORXCamWheel* _pWheel;
};

// The heap allocations that one call of the work makes (counted by the benchmark's operator new).
long CountAllocations(void (*work)(void*), void* pData) {
  const std::size_t before = ORXHeapNow().calls;
  work(pData);
  return static_cast<long>(ORXHeapNow().calls - before);
}

void BM_WheelRedraw(benchmark::State& state) {
  BenchWheel wheel;
  // The allocations of one groove line, then those of redraws at many turns beyond their lines.
  const long perLine = CountAllocations(
      [](void*) {
        const float points[4] = {0, 5, 0, 17};
        delete new ORX2DLineGP(points, 2);
      },
      nullptr);
  long beyond = -1;
  double value = 0;
  for (int i = 0; i < 500; ++i) {
    value = NextValue(value);
    struct Redraw {
      ORXCamWheel* pWheel;
      double value;
    } redraw{&*wheel, value};
    const long total = CountAllocations(
        [](void* p) {
          auto* pRedraw = static_cast<Redraw*>(p);
          pRedraw->pWheel->SetValue(pRedraw->value, 0);
        },
        &redraw);
    const long extra = total - perLine * wheel.GrooveLines();
    if (beyond != -1 && extra != beyond) {
      state.SkipWithError("the allocations of a redraw beyond its grooves depend on the value");
      return;
    }
    beyond = extra;
  }

  for (auto _ : state) {
    value = NextValue(value);
    wheel->SetValue(value, 0);
  }
  state.counters["allocs beyond grooves"] = static_cast<double>(beyond);
  state.counters["groove lines"] = static_cast<double>(wheel.GrooveLines());
}

// The wheel's groove positions from plain values: no rep, primitive, viewer or allocation.
void BM_WheelRedraw_Baseline(benchmark::State& state) {
  const float radius = kWidth * 0.5f - 1, margin = 3;
  float xs[40];
  double value = 0;
  int count = 0;
  for (auto _ : state) {
    value = NextValue(value);
    count = 0;
    double a = value / kStep - ORXPi / 2;
    for (int k = 0; k < 40; ++k, a += ORXPi / 20)
      if (std::sin(a) <= 0)
        xs[count++] = static_cast<float>(std::cos(a)) * radius + radius + margin;
    benchmark::DoNotOptimize(xs);
    benchmark::ClobberMemory();
  }
  state.counters["groove lines"] = 2.0 * count;
}

BENCHMARK(BM_WheelRedraw);
BENCHMARK(BM_WheelRedraw_Baseline);

} // namespace
