// The server side of the playground (`orxcam serve`): the time of each kind of action a person
// takes in the page, as the playground runs it on its host thread (the HTTP round trip on the
// loopback adds about 0.1 ms), and of the refresh the page asks for after it (the state and the
// main viewer's SVG). The scene is the default one, or the scene file ORXCAM_BENCH_SCENE names
// (bench/serve-bench.sh runs both, one benchmark per process).
#include "ORXCamPlayground.h"
#include "ORXCamTool.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using json = nlohmann::json;

struct Bench {
  std::filesystem::path outputs;
  std::unique_ptr<orxcam::Playground> spPlayground;
  std::string first, second; // two cameras of the scene

  Bench() {
    outputs = std::filesystem::temp_directory_path() / "orxcam-serve-bench";
    std::filesystem::create_directories(outputs);
    std::optional<std::string> scene;
    if (const char* pScene = std::getenv("ORXCAM_BENCH_SCENE")) scene = pScene;
    std::ostringstream out;
    spPlayground =
        std::make_unique<orxcam::Playground>(scene, orxcam::DefaultModulePath(), outputs, out, out);
    const json state = json::parse(spPlayground->State().body);
    first = state["cameras"][0]["name"];
    second = state["cameras"][1]["name"];
  }
  ~Bench() {
    spPlayground.reset();
    std::error_code ignored;
    std::filesystem::remove_all(outputs, ignored);
  }
  void Run(const json& step) {
    const orxcam::Reply reply = spPlayground->Step(step.dump());
    if (reply.status != 200) throw std::runtime_error(reply.body);
  }
};

// Made at first use and gone before main returns, while the host and the module still are.
std::unique_ptr<Bench>& Holder() {
  static std::unique_ptr<Bench> spBench;
  return spBench;
}
Bench& Shared() {
  if (!Holder()) Holder() = std::make_unique<Bench>();
  return *Holder();
}

void BM_Select(benchmark::State& state) {
  Bench& b = Shared();
  bool other = false;
  for (auto _ : state) {
    b.Run({{"step", "select"}, {"cameras", {other ? b.second : b.first}}});
    other = !other;
  }
}

// One drag step of a handle: the pointer moves by a few pixels, there and back.
void BM_DragStep(benchmark::State& state) {
  Bench& b = Shared();
  bool back = false;
  for (auto _ : state) {
    const json path = back ? json::array({{34, 33}, {32, 32}}) : json::array({{32, 32}, {34, 33}});
    b.Run({{"step", "drag"}, {"camera", b.first}, {"handle", "target"}, {"path", path}});
    back = !back;
  }
}

// One step of the focal wheel turned in the open property dialog.
void BM_WheelStep(benchmark::State& state) {
  Bench& b = Shared();
  b.Run({{"step", "properties"}, {"camera", b.first}, {"output", "bench.png"}});
  bool back = false;
  for (auto _ : state) {
    b.Run({{"step", "set"}, {"field", "focalWheel"}, {"path", back ? json{66, 63} : json{63, 66}}});
    back = !back;
  }
  b.Run({{"step", "cancel"}});
}

// The property dialog opened on a camera (its pages built, drawn and written as pictures) and
// cancelled.
void BM_PageOpen(benchmark::State& state) {
  Bench& b = Shared();
  for (auto _ : state) {
    b.Run({{"step", "properties"}, {"camera", b.first}, {"output", "bench.png"}});
    b.Run({{"step", "cancel"}});
  }
}

// An orbit step in a camera window, which writes the camera back.
void BM_WindowOrbit(benchmark::State& state) {
  Bench& b = Shared();
  b.Run({{"step", "window-open"}, {"camera", b.second}});
  bool back = false;
  for (auto _ : state) {
    b.Run({{"step", "window-navigate"}, {"camera", b.second}, {"orbit", back ? -2 : 2}});
    back = !back;
  }
  b.Run({{"step", "window-close"}, {"camera", b.second}});
}

// What the page fetches after each action.
void BM_State(benchmark::State& state) {
  Bench& b = Shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(b.spPlayground->State());
}
void BM_ViewSvg(benchmark::State& state) {
  Bench& b = Shared();
  for (auto _ : state)
    benchmark::DoNotOptimize(b.spPlayground->ViewSvg(""));
}

BENCHMARK(BM_Select)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PageOpen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WindowOrbit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_State)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ViewSvg)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Holder().reset();
  benchmark::Shutdown();
  return 0;
}
