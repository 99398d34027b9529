// The camera symbol as the host asks for it: a camera's BuildRep (full and simple symbol), the
// rebuild after a model event, the cameras container's BuildRep and a model event on one of its
// cameras, and what one shown camera holds in memory. The module is loaded as a plug-in into the
// reference host. Each is beside a baseline that computes the same segment end points from plain
// camera values into a flat float array: no interfaces, no reps, no allocation. Beside the times,
// the counters say what the timed part asked of the heap (global operator new) and of the host's
// rep pool.
#include "ORXBenchHeap.h"
#include "ORXCameraModel/ORXICamera.h"
#include "ORXEvents/ORXIModelEvents.h"
#include "ORXHost/ORXFrame/ORXHostScene.h"
#include "ORXHost/ORXObjectModeler/ORXDictionary.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXHost/ORXVisualization/ORXHostRepPool.h"
#include "ORXVisualization/ORXI3DGeoVisu.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The values the symbol is drawn from.
struct ORXCameraValues {
  ORXMathPoint origin, target;
  ORXMathDirection sight, up;
  double viewAngle;
  int projection;
};

ORXCameraValues ValuesOf(const ORXCameraState& s) {
  return {s.origin, s.target, s.sight, s.up, s.viewAngle, s.projection};
}

struct ORXPointWriter {
  float* p;
  void operator()(const ORXMathPoint& point) {
    *p++ = static_cast<float>(point.x);
    *p++ = static_cast<float>(point.y);
    *p++ = static_cast<float>(point.z);
  }
};

// Eye, 4 frame lines, 9 bracket lines and 4 rays: 35 points.
constexpr std::size_t kFullFloats = 35 * 3;
void FullSymbolPoints(const ORXCameraValues& c, double aspect, float* pOut) {
  ORXPointWriter put{pOut};
  const ORXMathDirection right = c.sight.Cross(c.up).Normalized();
  const double h = std::tan(c.viewAngle * ORXDegreeToRadian) * c.origin.DistanceTo(c.target);
  const ORXMathVector uh = c.up * h, rw = right * (aspect * h);
  const ORXMathPoint m = c.projection == 0 ? c.target : c.origin + (c.target - c.origin) * 0.5;
  const ORXMathPoint f[4] = {m - uh + rw, m + uh + rw, m + uh - rw, m - uh - rw};
  ORXMathPoint inner[4], ends[8];
  for (int i = 0; i < 4; ++i)
    inner[i] = m + (f[i] - m) * 0.8;
  put(c.origin);
  for (int i = 0; i < 4; ++i) {
    put(f[i]);
    put(f[(i + 1) % 4]);
  }
  for (int i = 0; i < 4; ++i) {
    ends[2 * i] = inner[i] + (inner[(i + 1) % 4] - inner[i]) * 0.2;
    ends[2 * i + 1] = inner[i] + (inner[(i + 3) % 4] - inner[i]) * 0.2;
    put(inner[i]);
    put(ends[2 * i]);
    put(inner[i]);
    put(ends[2 * i + 1]);
  }
  put(ends[6]);
  put(ends[7]);
  for (int i = 0; i < 4; ++i) {
    put(c.origin);
    put(f[i]);
  }
}

// Anchor, 4 edges from the eye and the 4 base corners: 13 points.
constexpr std::size_t kSimpleFloats = 13 * 3;
void SimpleSymbolPoints(const ORXCameraValues& c, float* pOut) {
  ORXPointWriter put{pOut};
  const ORXMathDirection right = c.up.Cross(-c.sight).Normalized();
  const ORXMathPoint base = c.origin + c.sight * 12.0;
  const double rho = 12.0 / 1.732, theta = std::atan(0.75);
  const ORXMathVector a = right * (rho * std::cos(theta)), b = c.up * (rho * std::sin(theta));
  const ORXMathPoint corners[4] = {base + a + b, base - a + b, base - a - b, base + a - b};
  put(c.origin);
  for (const ORXMathPoint& corner : corners) {
    put(c.origin);
    put(corner);
  }
  for (const ORXMathPoint& corner : corners)
    put(corner);
}

// What the timed part asked of the heap and of the rep pool, added up over the iterations.
class ORXAllocationCount {
public:
  void Start() {
    _heap = ORXHeapNow();
    _pool = ORXRepPoolNow();
  }
  void Stop() {
    const ORXHeapCount heap = ORXHeapNow();
    const ORXRepPoolUsage pool = ORXRepPoolNow();
    _calls += heap.calls - _heap.calls;
    _bytes += heap.bytes - _heap.bytes;
    _poolBytes += pool.handedOut - _pool.handedOut;
  }
  // Per iteration, divided by items (the cameras of a container).
  void Report(benchmark::State& state, double items = 1) const {
    const double n = static_cast<double>(state.iterations()) * items;
    state.counters["allocs"] = static_cast<double>(_calls) / n;
    state.counters["heap_B"] = static_cast<double>(_bytes) / n;
    state.counters["pool_B"] = static_cast<double>(_poolBytes) / n;
  }

private:
  ORXHeapCount _heap;
  ORXRepPoolUsage _pool;
  std::size_t _calls = 0, _bytes = 0, _poolBytes = 0;
};

template <class T> ORXSp<ORXI3DGeoVisu> VisuOf(T* pObject) {
  return ORXQuery<ORXI3DGeoVisu>(static_cast<ORXComponent*>(pObject));
}

// The host lets the rep go: the visualization is told, then the rep is destroyed.
void LetGo(ORXI3DGeoVisu* pVisu, ORXRep* pRep) {
  pVisu->UnreferenceRep();
  if (pRep) pRep->Destroy();
}

double Aspect(ORXHostScene& scene) {
  float width = 0, height = 0;
  scene.Viewer().GetGraphicSize(width, height);
  return width / height;
}

ORXCameraState CameraState(int selectState, int index = 0) {
  ORXCameraState state;
  state.selectState = selectState;
  state.origin = {10.0 * index, -1000, 250};
  state.target = {10.0 * index, 0, 0};
  state.sight = (state.target - state.origin).Normalized();
  return state;
}

// A camera's BuildRep: the root is emptied and the symbol built again in it.
void CameraBuildRep(benchmark::State& state, int selectState) {
  ORXHostScene scene;
  ORXSp<ORXI3DGeoVisu> spVisu = VisuOf(scene.AddCamera(CameraState(selectState)));
  ORXRep* pRoot = spVisu->BuildRep();
  ORXAllocationCount count;
  count.Start();
  for (auto _ : state)
    benchmark::DoNotOptimize(spVisu->BuildRep());
  count.Stop();
  count.Report(state);
  LetGo(spVisu.get(), pRoot);
}

void BM_FullSymbol_BuildRep(benchmark::State& state) { CameraBuildRep(state, 1); }
void BM_SimpleSymbol_BuildRep(benchmark::State& state) { CameraBuildRep(state, 0); }

void BM_FullSymbol_Baseline(benchmark::State& state) {
  ORXHostScene scene;
  const ORXCameraValues values = ValuesOf(CameraState(1));
  const double aspect = Aspect(scene);
  float points[kFullFloats];
  for (auto _ : state) {
    FullSymbolPoints(values, aspect, points);
    benchmark::DoNotOptimize(points);
    benchmark::ClobberMemory();
  }
}

void BM_SimpleSymbol_Baseline(benchmark::State& state) {
  const ORXCameraValues values = ValuesOf(CameraState(0));
  float points[kSimpleFloats];
  for (auto _ : state) {
    SimpleSymbolPoints(values, points);
    benchmark::DoNotOptimize(points);
    benchmark::ClobberMemory();
  }
}

// Model events on the camera as the host sends them, one an iteration: each is recorded and passed
// to the camera's visualization, which rebuilds the symbol. The host's record of model events is
// emptied now and then.
void DispatchModelEvents(benchmark::State& state, ORXHostCamera* pCamera) {
  ORXSp<ORXIModelEvents> spEvents = ORXQuery<ORXIModelEvents>(static_cast<ORXComponent*>(pCamera));
  ORXSp<ORXNotification> spModify = ORXMakeAs<ORXNotification, ORXModify>(
      static_cast<ORXComponent*>(pCamera), ORXIFeatCamera::IID, 1);
  std::size_t n = 0;
  ORXAllocationCount count;
  count.Start();
  for (auto _ : state) {
    spEvents->Dispatch(spModify.get());
    if ((++n & 1023) == 0) ORXHostRecorder::Get().modelEvents.clear();
  }
  count.Stop();
  count.Report(state);
  ORXHostRecorder::Get().Clear();
}

void BM_FullSymbol_RebuildAfterModelEvent(benchmark::State& state) {
  ORXHostScene scene;
  ORXHostCamera* pCamera = scene.AddCamera(CameraState(1));
  ORXSp<ORXI3DGeoVisu> spVisu = VisuOf(pCamera);
  ORXRep* pRoot = spVisu->BuildRep();
  DispatchModelEvents(state, pCamera);
  LetGo(spVisu.get(), pRoot);
}

// N unselected cameras in the scene, with their visualizations.
std::vector<ORXSp<ORXI3DGeoVisu>> AddCameras(ORXHostScene& scene, int count) {
  std::vector<ORXSp<ORXI3DGeoVisu>> cameraVisus;
  cameraVisus.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i)
    cameraVisus.push_back(VisuOf(scene.AddCamera(CameraState(0, i))));
  return cameraVisus;
}

// The host lets the container's group go, as it does when it stops showing the container.
void LetGoContainer(const std::vector<ORXSp<ORXI3DGeoVisu>>& cameraVisus,
                    ORXI3DGeoVisu* pContainerVisu, ORXRep* pGroup) {
  for (const ORXSp<ORXI3DGeoVisu>& spVisu : cameraVisus)
    spVisu->UnreferenceRep();
  LetGo(pContainerVisu, pGroup);
}

// The container's BuildRep over N unselected cameras: each camera's symbol in a new root, under a
// new group. Between iterations (not timed) the host lets the group go. A first build, untimed,
// makes each camera's symbol object, as the single-camera benchmarks do: otherwise it would be
// spread over the iterations, which are fewer the more cameras there are.
void BM_Container_BuildRep(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ORXHostScene scene;
  const std::vector<ORXSp<ORXI3DGeoVisu>> cameraVisus = AddCameras(scene, count);
  ORXSp<ORXI3DGeoVisu> spContainerVisu = VisuOf(&scene.Cameras());
  LetGoContainer(cameraVisus, spContainerVisu.get(), spContainerVisu->BuildRep());
  ORXAllocationCount allocations;
  for (auto _ : state) {
    allocations.Start();
    ORXRep* pGroup = spContainerVisu->BuildRep();
    benchmark::DoNotOptimize(pGroup);
    allocations.Stop();
    state.PauseTiming();
    LetGoContainer(cameraVisus, spContainerVisu.get(), pGroup);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * count);
  allocations.Report(state, count);
}

// A model event on the middle camera of a shown container of N unselected cameras: the host
// passes it to that camera's visualization, which rebuilds that camera's pyramid alone.
void BM_Container_ModelEventOnOneCamera(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  ORXHostScene scene;
  const std::vector<ORXSp<ORXI3DGeoVisu>> cameraVisus = AddCameras(scene, count);
  ORXSp<ORXI3DGeoVisu> spContainerVisu = VisuOf(&scene.Cameras());
  ORXRep* pGroup = spContainerVisu->BuildRep();
  DispatchModelEvents(state, scene.CameraList()[static_cast<std::size_t>(count / 2)].get());
  LetGoContainer(cameraVisus, spContainerVisu.get(), pGroup);
}

// What one camera shown for the first time holds: its visualization (made by the first query),
// the module's symbol object and the reps and primitives of its symbol. Heap bytes are those still
// held after the build (the pool's chunks left out); pool bytes those of the pool's
// blocks.
void Footprint(benchmark::State& state, int selectState) {
  ORXHostScene scene;
  std::vector<std::pair<ORXSp<ORXI3DGeoVisu>, ORXRep*>> shown;
  shown.reserve(static_cast<std::size_t>(state.max_iterations));
  double heapBytes = 0, poolBytes = 0;
  int i = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ORXHostCamera* pCamera = scene.AddCamera(CameraState(selectState, i++));
    const ORXHeapCount heap = ORXHeapNow();
    const ORXRepPoolUsage pool = ORXRepPoolNow();
    state.ResumeTiming();
    ORXSp<ORXI3DGeoVisu> spVisu = VisuOf(pCamera);
    ORXRep* pRoot = spVisu->BuildRep();
    state.PauseTiming();
    const ORXHeapCount heapAfter = ORXHeapNow();
    const ORXRepPoolUsage poolAfter = ORXRepPoolNow();
    heapBytes += static_cast<double>(heapAfter.live - heap.live) -
                 static_cast<double>(poolAfter.reserved - pool.reserved);
    poolBytes += static_cast<double>(poolAfter.bytes - pool.bytes);
    shown.emplace_back(std::move(spVisu), pRoot);
    state.ResumeTiming();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["heap_B"] = heapBytes / n;
  state.counters["pool_B"] = poolBytes / n;
  state.counters["total_B"] = (heapBytes + poolBytes) / n;
  for (auto& [spVisu, pRoot] : shown)
    LetGo(spVisu.get(), pRoot);
}

void BM_Footprint_SimpleSymbol(benchmark::State& state) { Footprint(state, 0); }
void BM_Footprint_FullSymbol(benchmark::State& state) { Footprint(state, 1); }

void BM_Container_Baseline(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::vector<ORXCameraValues> cameras;
  for (int i = 0; i < count; ++i)
    cameras.push_back(ValuesOf(CameraState(0, i)));
  std::vector<float> points(cameras.size() * kSimpleFloats);
  for (auto _ : state) {
    float* p = points.data();
    for (const ORXCameraValues& camera : cameras) {
      SimpleSymbolPoints(camera, p);
      p += kSimpleFloats;
    }
    benchmark::DoNotOptimize(points.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(BM_FullSymbol_BuildRep);
BENCHMARK(BM_FullSymbol_RebuildAfterModelEvent);
BENCHMARK(BM_FullSymbol_Baseline);
BENCHMARK(BM_SimpleSymbol_BuildRep);
BENCHMARK(BM_SimpleSymbol_Baseline);
BENCHMARK(BM_Container_BuildRep)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Container_Baseline)
    ->Arg(10)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Container_ModelEventOnOneCamera)->Arg(1)->Arg(100000);
BENCHMARK(BM_Footprint_SimpleSymbol)->Iterations(1000);
BENCHMARK(BM_Footprint_FullSymbol)->Iterations(1000);

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const ORXLoadResult result = ORXDictionary::Get().LoadModule(ORX_CAMVIEW_PATH);
  if (result.status != ORXLoadStatus::Loaded) {
    std::fprintf(stderr, "orx_bench: %s\n", result.message.c_str());
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
