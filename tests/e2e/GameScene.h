#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/Main.h"
#include "game/GameComponents.h"
#include "platform/engine/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace e2e {

/// The shipped game scene run in this process over an in-memory settings store, on a phone-sized screen, driven by
/// injected touches at 60 frames a second, and looked at through its nodes.
class GameScene {
 public:
  static constexpr platform::PixelSize kScreen{540, 960};
  static constexpr const char* kOverlay = "Interface/ScreenOverlay/";
  static constexpr const char* kButtonPlay = "MenuMain/PanelPlay/ButtonPlay";

  explicit GameScene(std::uint32_t seed = 1) : fixture_(HOPWAY_ASSETS, seed) {
    RegisterGameComponents(fixture_.GetRegistry());
    engine_.SetScreenSize(kScreen.width, kScreen.height);
  }

  platform::Engine& GetEngine() { return engine_; }
  platform::MemorySettingsStore& Store() { return fixture_.Store(); }
  /// Loads the scene and lets its opening transition, which takes every touch while it plays, finish.
  void Start(const std::string& scene = "Game") {
    engine_.LoadScene(scene);
    Frames(60);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Frame(1.0f / 60);
  }
  /// Runs frames until `done` holds, at most `limit` of them; whether it came to hold.
  template <typename Done>
  bool RunUntil(Done done, int limit = 60 * 60) {
    for (int frame = 0; frame < limit && !done(); ++frame) engine_.Frame(1.0f / 60);
    return done();
  }

  Main& GetMain() const { return *Main::Instance(); }
  Main::GameState State() const { return GetMain().State(); }

  /// A node of the scene by its path from the root.
  platform::Node& At(const std::string& path) const {
    platform::Node* node = engine_.CurrentScene().Root().Find(path);
    if (!node) throw std::runtime_error("no node " + path);
    return *node;
  }
  /// A node of the overlay canvas by its path below it.
  platform::Node& Overlay(const std::string& path) const { return At(kOverlay + path); }
  /// Where a node of the overlay canvas is drawn, in pixels from the top left.
  platform::PixelRect RectOf(const std::string& path) const { return RectOf(Overlay(path)); }
  static platform::PixelRect RectOf(const platform::Node& node) {
    return node.GetComponent<platform::RectTransform>()->ScreenRect();
  }
  /// The middle of an overlay node as a touch position, from the bottom left.
  platform::ScreenPoint MiddleOf(const std::string& path) const { return MiddleOf(Overlay(path)); }
  static platform::ScreenPoint MiddleOf(const platform::Node& node) {
    const platform::PixelRect rect = RectOf(node);
    return {rect.x + rect.width / 2, static_cast<float>(kScreen.height) - (rect.y + rect.height / 2)};
  }

  /// A finger goes down at `point` in one frame and comes up there in the next.
  void Touch(platform::ScreenPoint point, std::int64_t finger = 0) {
    engine_.GetInput().InjectTouchBegin(finger, point);
    Frames(1);
    engine_.GetInput().InjectTouchEnd(finger, point);
    Frames(1);
  }
  void Tap(const std::string& path) { Touch(MiddleOf(path)); }
  /// Taps a node by its path from the scene's root, where it is drawn.
  void TapAt(const std::string& path) { Touch(MiddleOf(At(path))); }

 private:
  testing_support::EngineFixture fixture_;
  platform::Engine& engine_ = fixture_.GetEngine();
};

}  // namespace e2e
