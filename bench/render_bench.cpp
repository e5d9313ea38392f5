// Rendered frame time of the "Game" scene at 540 x 960, offscreen (SDL's "offscreen" driver when there is no
// display): 600 frames of 1/60 s, each timed from the start of the frame until the GPU has finished drawing it.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <vector>

#include "game/GameComponents.h"
#include "platform/ads/LocalAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/window/Window.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

// Takes its own copy because nth_element reorders the values. It places only the middle one, which
// is cheaper than a full sort. The list must not be empty. An even count gives the upper of the
// two middle values: for 600 frames, index 300, the 301st smallest.
double Median(std::vector<double> values) {
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

void BM_RenderGameScene(benchmark::State& state) {
  constexpr int kFrames = 600;
  const platform::PixelSize size{540, 960};
  std::optional<platform::Window> window;
  try {
    // The window supplies the GL context that the target and renderer below need. Its 64 x 64 size
    // does not affect the result, since drawing goes to the 540 x 960 target. Declared before
    // them, it is destroyed after them.
    window.emplace(platform::WindowOptions{.width = 64, .height = 64, .hidden = true});
  } catch (const platform::WindowError& error) {
    state.SkipWithError(error.what());
    return;
  }
  platform::ComponentRegistry registry;
  platform::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  platform::MemorySettingsStore settings;
  platform::Engine engine(registry, std::filesystem::path(HOPWAY_BENCH_DATA) / "../../Assets", settings, 1);
  engine.AddService(std::make_unique<platform::LocalAds>());  // as the game has it
  engine.SetScreenSize(size.width, size.height);
  platform::gl::RenderTarget target(size);
  platform::gl::GlRenderer renderer(engine.GetResources());
  std::vector<double> frames, draws;
  // Runs inside engine.Frame, so each draw time is also part of that frame's time; the difference
  // is the cost of the rest of the frame.
  engine.SetDraw([&](platform::Scene& scene) {
    const Clock::time_point start = Clock::now();
    target.Bind();
    renderer.DrawFrame(scene, size);
    // Blocks until the GPU has completed the queued commands. Without it the clock would mostly
    // measure handing them over.
    glFinish();
    draws.push_back(Milliseconds(Clock::now() - start));
  });
  engine.LoadScene("Game");
  const Clock::time_point prepare = Clock::now();
  target.Bind();
  renderer.Prepare(engine.CurrentScene(), size);
  state.counters["prepare_ms"] = Milliseconds(Clock::now() - prepare);
  for (auto _ : state) {
    frames.clear();
    draws.clear();
    for (int frame = 0; frame < kFrames; ++frame) {
      const Clock::time_point start = Clock::now();
      engine.Frame(1.0f / 60);
      frames.push_back(Milliseconds(Clock::now() - start));
    }
  }
  // The callback holds references to the target, renderer and lists, which are destroyed before
  // the engine, so it is dropped here.
  engine.SetDraw(nullptr);
  state.counters["frame_median_ms"] = Median(frames);
  state.counters["frame_worst_ms"] = *std::max_element(frames.begin(), frames.end());
  state.counters["first_frame_ms"] = frames.front();
  // Skips the first frame, reported on its own above, so that one-time costs there do not hide
  // later spikes.
  state.counters["frame_worst_after_first_ms"] = *std::max_element(frames.begin() + 1, frames.end());
  state.counters["draw_median_ms"] = Median(draws);
  state.counters["draw_worst_ms"] = *std::max_element(draws.begin(), draws.end());
  // What the menu's last frame asked of the GPU.
  const platform::gl::DrawStats& drawn = renderer.LastFrameStats();
  state.counters["draw_calls"] = drawn.drawCalls;
  state.counters["triangles"] = drawn.triangles;
  state.counters["texture_binds"] = drawn.textureBinds;
  state.counters["program_switches"] = drawn.programSwitches;
}

// One iteration already plays all 600 frames, so the benchmark's own time covers the whole run;
// per-frame figures are in the counters.
BENCHMARK(BM_RenderGameScene)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
