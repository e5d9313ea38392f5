// The engine's own costs: the per-frame dispatch of every-frame hooks, and instantiating a template.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsStore.h"

namespace {

/// An every-frame component doing a token amount of work, as a platform moving toward its place does.
class Spinner : public platform::Component {
 public:
  float Speed = 0;
  float angle = 0;
  static void Describe(platform::Fields<Spinner>& fields) { fields.Field("Speed", &Spinner::Speed); }
  void OnUpdate() override { angle += Speed * GetScene().DeltaTime(); }
};

struct BenchEngine {
  BenchEngine() : engine(Registry(), std::filesystem::path(HOPWAY_BENCH_DATA), store, 1), scene(engine, "Bench") {}

  static const platform::ComponentRegistry& Registry() {
    static const platform::ComponentRegistry registry = [] {
      platform::ComponentRegistry made;
      made.Add<Spinner>("Spinner");
      return made;
    }();
    return registry;
  }

  /// A frame of the scene's own moments: no input, sound, services, interface or visibility.
  void Frame(float seconds = 1.0f / 60) {
    engine.Frame(scene, seconds,
                 {.input = false, .sound = false, .services = false, .interface = false, .visibility = false});
  }

  platform::MemorySettingsStore store;
  platform::Engine engine;
  platform::Scene scene;
};

void BM_FrameOfEveryFrameComponents(benchmark::State& state) {
  BenchEngine bench;
  const auto count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) bench.scene.Root().AddChild("Node").AddComponent<Spinner>().Speed = 1;
  bench.Frame();
  for (auto _ : state) bench.Frame();
  state.counters["ns_per_component"] = benchmark::Counter(
      static_cast<double>(count), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfEveryFrameComponents)->Arg(1000);

void BM_InstantiateFiftyNodeTemplate(benchmark::State& state) {
  BenchEngine bench;
  const auto fifty = bench.engine.GetResources().LoadTemplate("templates/Fifty");
  for (auto _ : state) {
    platform::Node& made = bench.scene.Instantiate(*fifty, bench.scene.Root());
    state.PauseTiming();
    bench.scene.Destroy(made);
    bench.Frame(0);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateFiftyNodeTemplate);

}  // namespace
