#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "platform/ads/LocalAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/settings/MemorySettingsStore.h"

namespace testing_support {

/// An engine over an in-memory settings store and a test data folder, with the desktop's advertising stand-in as the
/// application adds it, driven frame by frame at 1/60 s.
class EngineFixture {
 public:
  explicit EngineFixture(std::filesystem::path dataFolder = {}, std::uint32_t seed = 1)
      : registry_(EngineRegistry()),
        engine_(registry_, std::move(dataFolder), store_, seed),
        ads_(engine_.AddService(std::make_unique<platform::LocalAds>())) {}

  platform::Engine& GetEngine() { return engine_; }
  platform::LocalAds& Ads() { return ads_; }
  platform::MemorySettingsStore& Store() { return store_; }
  /// The registry the engine reads; tests may add component types before loading files that use them.
  platform::ComponentRegistry& GetRegistry() { return registry_; }

  /// A scene with nothing in it, for tests that build their nodes by hand.
  platform::Scene& EmptyScene() {
    scene_ = std::make_unique<platform::Scene>(engine_, "Test");
    return *scene_;
  }

  /// Instantiates the template at a resource path under the root of the scene EmptyScene made last.
  platform::Node& Instantiate(std::string_view resourcePath) {
    return scene_->Instantiate(*engine_.GetResources().LoadTemplate(resourcePath), scene_->Root());
  }

  /// Runs a frame of the hand-made scene as the engine runs every frame, but for what a test drives by hand: input,
  /// sounds and the services.
  void Frame(platform::Scene& scene, float seconds = 1.0f / 60) { engine_.Frame(scene, seconds, kHandDriven); }

  static constexpr platform::FrameParts kHandDriven{.input = false, .sound = false, .services = false};

 private:
  static platform::ComponentRegistry EngineRegistry() {
    platform::ComponentRegistry registry;
    platform::RegisterEngineComponents(registry);
    return registry;
  }

  platform::ComponentRegistry registry_;
  platform::MemorySettingsStore store_;
  platform::Engine engine_;
  platform::LocalAds& ads_;
  std::unique_ptr<platform::Scene> scene_;
};

}  // namespace testing_support
