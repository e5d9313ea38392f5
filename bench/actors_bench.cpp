// The game's own frame: a lane of real platform templates with the hero hopping along it, the camera rig following,
// and the whole frame run as the engine runs it (logic, physics, tasks, visibility).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "actors/Hero.h"
#include "actors/Platform.h"
#include "core/Main.h"
#include "core/WorldController.h"
#include "game/GameComponents.h"
#include "platform/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/scene/Template.h"
#include "platform/settings/MemorySettingsStore.h"

namespace {

/// Counts the landings, so that the bench knows which platform comes next.
struct CountingWorld : WorldController {
  int landings = 0;
  void SaveProgress() override {}
  int GetScore() override { return landings; }
  void UpdateScore(Platform*) override { ++landings; }
  void RestoreLastPosition(bool) override {}
};

/// x of the lane's platform `index`: a zig-zag with a run to each side now and then.
float LaneX(int index) {
  static constexpr float kPattern[] = {0, 5, 0, 5, 10, 5, 0, -5, 0, -5, -10, -5};
  return kPattern[index % 12];
}

/// The lane scene as a scene file: the game's Main, hero and camera rig, and `count` plain platforms 5 apart.
std::string LaneScene(int count) {
  std::string scene = R"({"name": "Lane", "children": [
    {"name": "Main", "components": [{"type": "Main", "hero": "Hero", "cameraController": "CameraRig"},
                                    {"type": "CountingWorld"}]},
    {"name": "Hero", "position": [0, 2, 0], "components": [
      {"type": "BoxCollider"}, {"type": "RigidBody", "FreezeRotation": true},
      {"type": "MeshRenderer", "Mesh": "roundedBox", "Materials": ["materials/hero_dark"]},
      {"type": "TrailRenderer", "StartWidth": 0.6}, {"type": "Hero"}]},
    {"name": "CameraRig", "position": [0, 30, -21], "components": [{"type": "CameraController"}],
     "children": [{"name": "Camera", "rotation": [36, 0, 0],
                   "components": [{"type": "Camera", "FieldOfView": 80, "FarClip": 130}]}]})";
  for (int i = 0; i < count; ++i) {
    scene += ",\n{\"template\": \"platforms/platform_clear\", \"position\": [" + std::to_string(LaneX(i)) + ", 0, " +
             std::to_string(5 * i) + "]}";
  }
  return scene + "]}";
}

class LaneBench {
 public:
  explicit LaneBench(int platforms)
      : engine(Registry(), std::filesystem::path(HOPWAY_BENCH_DATA) / "../../Assets", store, 1), count(platforms) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("hopway_actors_bench_lane_" + std::to_string(::getpid()) + ".json");
    std::ofstream(file) << LaneScene(count);
    const auto loadTemplate = [this](const std::string& path) { return engine.GetResources().LoadTemplate(path); };
    lane = platform::ParseTemplate("Lane", file, Registry(), loadTemplate);
    std::filesystem::remove(file);
    Restart();
  }

  /// A fresh lane with the hero on its first platform.
  void Restart() {
    scene.reset();
    scene = std::make_unique<platform::Scene>(engine, "Lane");
    scene->Build(*lane);
    world = scene->FindComponent<CountingWorld>();
    hero = Hero::Of(Main::Instance());
    while (world->landings == 0) Frame();
  }

  /// Whether the run is over: the hero reached the last platform or dropped out of view.
  bool Finished() const { return world->landings >= count || Main::Instance()->State() == Main::GameState::GAME_OVER; }

  /// The player's part, then one frame as the engine runs it: standing on a platform of the lane, the hero jumps
  /// toward the next one, as a held key would make it.
  void Frame() {
    const int next = world->landings;
    if (next > 0 && next < count) hero->Jump(LaneX(next) > LaneX(next - 1) ? 1 : -1);
    engine.Frame(*scene, 1.0f / 60, {.input = false, .sound = false, .services = false, .interface = false});
  }

  int Landings() const { return world->landings; }

 private:
  static const platform::ComponentRegistry& Registry() {
    static const platform::ComponentRegistry registry = [] {
      platform::ComponentRegistry made;
      platform::RegisterEngineComponents(made);
      RegisterGameComponents(made);
      made.Add<CountingWorld>("CountingWorld");
      return made;
    }();
    return registry;
  }

  platform::MemorySettingsStore store;
  platform::Engine engine;
  int count;
  std::shared_ptr<platform::Template> lane;
  std::unique_ptr<platform::Scene> scene;
  CountingWorld* world = nullptr;
  Hero* hero = nullptr;
};

void BM_FrameOfALaneWithTheHeroHopping(benchmark::State& state) {
  platform::Log::SetSink([](std::string_view, std::string_view) {});
  LaneBench bench(static_cast<int>(state.range(0)));
  long landings = 0;
  int gameOvers = 0;  // a hero that drops out of view ends its run early: it should not happen on this lane
  for (auto _ : state) {
    bench.Frame();
    if (bench.Finished()) {
      state.PauseTiming();
      landings += bench.Landings();
      if (Main::Instance()->State() == Main::GameState::GAME_OVER) ++gameOvers;
      bench.Restart();
      state.ResumeTiming();
    }
  }
  landings += bench.Landings();
  state.counters["landings"] = benchmark::Counter(static_cast<double>(landings));
  state.counters["game_overs"] = benchmark::Counter(gameOvers);
  state.counters["frames_per_landing"] =
      benchmark::Counter(static_cast<double>(state.iterations()) / static_cast<double>(landings > 0 ? landings : 1));
  platform::Log::SetSink({});
}
BENCHMARK(BM_FrameOfALaneWithTheHeroHopping)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
