// A 60-step drag of a camera's target handle as the host drives it: each pointer position becomes
// a manipulate notification, the module moves the camera, announces the change and places both
// handles again. Beside it, the same arithmetic on plain values: the pixel ray, its hit on the
// drag plane, the accumulated step applied to the start, the camera's new target and the two
// handle axes, with no interface, notification, rep or undo request.
#include "ORXCameraModel/ORXIMovable.h"
#include "ORXHost/ORXFrame/ORXHostScene.h"
#include "ORXHost/ORXManipulation/ORXHostCompass.h"
#include "ORXHost/ORXManipulation/ORXHostManipulation.h"
#include "ORXHost/ORXTesting/ORXHostRecorder.h"
#include "ORXHost/ORXUndo/ORXHostUndo.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kSteps = 60;

ORXCameraState DraggedCamera() {
  ORXCameraState state;
  state.origin = {0, -1000, 250};
  state.target = {0, 0, 0};
  state.sight = (state.target - state.origin).Normalized();
  return state;
}

// Out along a diagonal and back, one pointer position per step after the first.
std::vector<ORXMathPoint2Df> PointerPath() {
  std::vector<ORXMathPoint2Df> path;
  for (int i = 0; i <= kSteps; ++i) {
    const float t = static_cast<float>(i <= kSteps / 2 ? i : kSteps - i);
    path.push_back({400 + 3 * t, 300 - 2 * t});
  }
  return path;
}

void Viewpoint(ORXHostScene& scene) {
  ORX3DViewpoint& viewpoint = scene.Viewer().GetMain3DViewpoint();
  viewpoint.SetOrigin({0, -5000, 0});
  viewpoint.SetSightDirection({0, 1, 0}, {0, 0, 1});
}

void PerStep(benchmark::State& state) {
  state.counters["per step"] = benchmark::Counter(
      kSteps, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_Drag60Steps(benchmark::State& state) {
  ORXHostScene scene;
  Viewpoint(scene);
  ORXHostCamera* pCamera = scene.AddCamera(DraggedCamera());
  ORXSp<ORXHostCompass> spCompass = ORXMake<ORXHostCompass>();
  ORXSp<ORXISelectMove3D> spMove = ORXQuery<ORXISelectMove3D>(static_cast<ORXComponent*>(pCamera));
  spMove->PrepareMove(static_cast<ORXComponent*>(spCompass.get()));
  auto* pHandle = dynamic_cast<ORXCommand*>(spCompass->GetCustomHandles()[0]->GetComponent());
  auto* pTarget = dynamic_cast<ORX3DVisuHandle*>(pHandle->FindChild("targetHandle"));
  auto* pPlane = dynamic_cast<ORX3DVisuHandle*>(pTarget->FindChild("planeTranslationHandle"));
  const std::vector<ORXMathPoint2Df> path = PointerPath();
  const ORXCameraState start = pCamera->State();

  for (auto _ : state) {
    ORXHostManipulation::Drag(pPlane, scene.Viewer(), path);
    // Back to the start, with the undo list and the host's records emptied.
    state.PauseTiming();
    pCamera->State() = start;
    ORXHostUndo::Get().Reset();
    ORXHostRecorder::Get().Clear();
    state.ResumeTiming();
  }
  PerStep(state);
  spCompass->End();
  spMove->ReleaseMove();
}

struct Ray {
  ORXMathPoint start;
  ORXMathDirection direction;
};

// The viewpoint as plain values.
struct View {
  ORXMathPoint eye;
  ORXMathDirection sight, up, right;
  double scale; // pixels per unit at distance 1
  float width, height;

  Ray PixelRay(const ORXMathPoint2Df& pixel) const {
    const double dx = (pixel.x - width * 0.5) / scale, dy = (height * 0.5 - pixel.y) / scale;
    return {eye, (sight + right * dx + up * dy).Normalized()};
  }
};

ORXMathPoint Hit(const Ray& ray, const ORXMathPlane& plane) {
  const double t = (plane.origin - ray.start).Dot(plane.normal) / ray.direction.Dot(plane.normal);
  return ray.start + ray.direction * t;
}

void BM_Drag60Steps_Baseline(benchmark::State& state) {
  ORXHostScene scene;
  Viewpoint(scene);
  const ORX3DViewpoint& viewpoint = scene.Viewer().GetMain3DViewpoint();
  float width = 0, height = 0;
  scene.Viewer().GetGraphicSize(width, height);
  const ORXMathDirection sight = ORXMathDirection(viewpoint.GetSightDirection()).Normalized();
  const ORXMathDirection up = ORXMathDirection(viewpoint.GetUpDirection()).Normalized();
  const View view{ORXMathPoint(viewpoint.GetOrigin()),
                  sight,
                  up,
                  sight.Cross(up).Normalized(),
                  height * 0.5 / std::tan(viewpoint.GetAngle() * ORXDegreeToRadian),
                  width,
                  height};
  const std::vector<ORXMathPoint2Df> path = PointerPath();
  const ORXCameraState camera = DraggedCamera();

  for (auto _ : state) {
    ORXMathPoint origin = camera.origin, target = camera.target;
    const ORXMathPlane plane(target, sight);
    ORXMathTransformation accumulated;
    ORXMathPoint previous = Hit(view.PixelRay(path[0]), plane);
    ORXMathAxis axes[2];
    for (int i = 1; i <= kSteps; ++i) {
      const ORXMathPoint hit = Hit(view.PixelRay(path[static_cast<std::size_t>(i)]), plane);
      accumulated = ORXMathTransformation::Translation(hit - previous) * accumulated;
      previous = hit;
      target = accumulated * camera.target;
      // The camera's placement, then both handles' axes.
      const ORXMathDirection s = (target - origin).Normalized();
      const ORXMathDirection u = camera.up.Normalized();
      const ORXMathDirection m = (-s).Normalized();
      axes[0] = {origin, (-u).Normalized(), m.Cross(u), (-m).Normalized()};
      axes[1] = {target, u, m.Cross(u), m};
      benchmark::DoNotOptimize(axes);
    }
    benchmark::DoNotOptimize(target);
    benchmark::ClobberMemory();
  }
  PerStep(state);
}

BENCHMARK(BM_Drag60Steps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Drag60Steps_Baseline)->Unit(benchmark::kMicrosecond);

} // namespace
