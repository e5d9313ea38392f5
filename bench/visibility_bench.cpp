#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Visibility.h"
#include "platform/settings/MemorySettingsStore.h"

// One visibility pass over a level-sized scene: platforms in blocks of ten along the lanes, a quarter of them
// ahead of the camera's far reach, and one camera following the hero.
namespace {

class VisibilityScene {
 public:
  explicit VisibilityScene(int renderers) : engine_(registry_, {}, store_, 1), scene_(engine_, "Bench") {
    platform::Node& rig = scene_.Root().AddChild("Camera");
    rig.SetLocalPosition({0, 12, -21});
    rig.SetLocalEulerAngles({25, 0, 0});
    rig.AddComponent<platform::Camera>().SetFarClip(150);
    for (int i = 0; i < renderers; ++i) {
      if (i % 10 == 0) {
        block_ = &scene_.Root().AddChild("Block");
        block_->SetLocalPosition({0, 0, static_cast<float>(i / 10) * 50 * 200 / renderers});
      }
      platform::Node& platform = block_->AddChild("Platform");
      platform.SetLocalPosition({static_cast<float>(i % 3 - 1) * 5, 0, static_cast<float>(i % 10) * 5});
      platform.AddComponent<platform::MeshRenderer>().SetSize({4, 1, 4});
    }
  }

  void Update() { scene_.GetVisibility().Update(scene_); }

 private:
  platform::ComponentRegistry registry_;
  platform::MemorySettingsStore store_;
  platform::Engine engine_;
  platform::Scene scene_;
  platform::Node* block_ = nullptr;
};

void VisibilityUpdate(benchmark::State& state) {
  VisibilityScene scene(static_cast<int>(state.range(0)));
  for (auto _ : state) scene.Update();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(VisibilityUpdate)->Arg(200)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
