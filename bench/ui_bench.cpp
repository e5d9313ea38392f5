// The interface's costs: its step in every frame (headless runs pay it too), in a frame that changes a size, and
// collecting what it draws.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiCollect.h"

namespace {

using platform::Node;

/// A camera-space canvas with one background and an overlay canvas with `panels` menu panels of a button and a
/// label each, about the size of the game's interface at 12 panels.
struct BenchInterface {
  explicit BenchInterface(int panels) : engine(registry, std::filesystem::path(HOPWAY_BENCH_DATA), store, 1) {
    engine.SetScreenSize(1080, 1920);
    Node& camera = AddCanvas("ScreenCamera", platform::CanvasMode::kCameraSpace);
    Stretch(camera.AddChild("Background")).AddComponent<platform::RawImage>().SetTexture("UI/day");
    Node& overlay = AddCanvas("ScreenOverlay", platform::CanvasMode::kOverlay);
    for (int i = 0; i < panels; ++i) {
      Node& panel = overlay.AddChild("Panel" + std::to_string(i));
      auto& layout = panel.AddComponent<platform::RectTransform>();
      layout.SetAnchoredPosition({0, 900.0f - 150.0f * static_cast<float>(i)});
      layout.SetSizeDelta({600, 120});
      Node& button = Stretch(panel.AddChild("Button"));
      button.AddComponent<platform::Image>().SetSprite("UI/button");
      button.AddComponent<platform::Button>();
      auto& text = Stretch(panel.AddChild("Text")).AddComponent<platform::Text>();
      text.SetText("Panel " + std::to_string(i));
      text.SetFontSize(60);
      text.SetAlignment(platform::TextAnchor::kMiddleCenter);
    }
  }

  Node& AddCanvas(const std::string& name, platform::CanvasMode mode) {
    Node& node = scene.Root().AddChild(name);
    node.AddComponent<platform::Canvas>().SetRenderMode(mode);
    auto& scaler = node.AddComponent<platform::CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    return node;
  }

  static Node& Stretch(Node& node) {
    auto& layout = node.AddComponent<platform::RectTransform>();
    layout.SetAnchorMin({0, 0});
    layout.SetAnchorMax({1, 1});
    layout.SetSizeDelta({0, 0});
    return node;
  }

  platform::ComponentRegistry registry;
  platform::MemorySettingsStore store;
  platform::Engine engine;
  platform::Scene scene{engine, "Bench"};
};

void BM_UiFrameStep(benchmark::State& state) {
  BenchInterface bench(static_cast<int>(state.range(0)));
  bench.engine.GetUi().Update(bench.scene);
  for (auto _ : state) bench.engine.GetUi().Update(bench.scene);
}
BENCHMARK(BM_UiFrameStep)->Arg(12)->Arg(100);

// The step of a frame in which one panel changes size, so that the canvas is laid out again and the panel and what
// is below it are told.
void BM_UiFrameStepAfterAResize(benchmark::State& state) {
  BenchInterface bench(static_cast<int>(state.range(0)));
  auto& panel = *bench.scene.Root().Find("ScreenOverlay/Panel0")->GetComponent<platform::RectTransform>();
  bench.engine.GetUi().Update(bench.scene);
  float width = 600;
  for (auto _ : state) {
    width = width == 600 ? 640 : 600;
    panel.SetSizeDelta({width, 120});
    bench.engine.GetUi().Update(bench.scene);
  }
}
BENCHMARK(BM_UiFrameStepAfterAResize)->Arg(12)->Arg(100);

void BM_CollectUiWithKeptGlyphs(benchmark::State& state) {
  BenchInterface bench(static_cast<int>(state.range(0)));
  platform::UiDrawList list;
  platform::CollectUi(bench.scene, bench.engine.ScreenSize(), list);
  for (auto _ : state) {
    platform::CollectUi(bench.scene, bench.engine.ScreenSize(), list);
    benchmark::DoNotOptimize(list.overScene.data());
  }
}
BENCHMARK(BM_CollectUiWithKeptGlyphs)->Arg(12)->Arg(100);

void BM_SetOneLineOfText(benchmark::State& state) {
  BenchInterface bench(1);
  auto& text = *bench.scene.Root().Find("ScreenOverlay/Panel0/Text")->GetComponent<platform::Text>();
  platform::UiDrawList list;
  int score = 0;
  for (auto _ : state) {
    text.SetText(std::to_string(++score));  // a new score each time, as in play
    platform::CollectUi(bench.scene, bench.engine.ScreenSize(), list);
  }
}
BENCHMARK(BM_SetOneLineOfText);

}  // namespace
