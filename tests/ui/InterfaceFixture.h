#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actors/Hero.h"
#include "core/GameSettings.h"
#include "core/IAdsController.h"
#include "core/Main.h"
#include "core/WorldController.h"
#include "game/GameComponents.h"
#include "platform/scene/Node.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/WebPages.h"
#include "support/EngineFixture.h"
#include "ui/GameInterface.h"

namespace ui_test {

/// A data folder made of the game's own interface (its tree, sprites, transition clips and privacy page) and the
/// small scenes of these tests, so that the tests drive the very tree the game ships.
inline const std::filesystem::path& InterfaceDataFolder() {
  struct Folder {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hopway-ui-test-" + std::to_string(::getpid()));
    Folder() {
      namespace fs = std::filesystem;
      const fs::path resources = path / "Resources";
      fs::remove_all(path);
      fs::create_directories(resources);
      const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
      const fs::path assets = fs::path(HOPWAY_ASSETS) / "Resources";
      fs::copy(assets / "UI", resources / "UI", options);
      fs::copy(assets / "animations", resources / "animations", options);
      fs::copy(fs::path(HOPWAY_TEST_DATA) / "ui/fixtures/Resources", resources, options);
      fs::copy(fs::path(HOPWAY_ASSETS) / "privacy.html", path / "privacy.html", options);
    }
    ~Folder() { std::filesystem::remove_all(path); }
  };
  static const Folder folder;
  return folder.path;
}

/// The level world's part in a continue, without the world: it records the restore, spends the hero's continue,
/// hides the game-over menu and returns the game to IDLE.
struct FakeWorld : WorldController {
  int score = 0;
  std::vector<bool> restores;
  void SaveProgress() override {}
  int GetScore() override { return score; }
  void UpdateScore(Platform*) override {}
  void RestoreLastPosition(bool isWatchedVideo) override {
    restores.push_back(isWatchedVideo);
    Hero::Of(Main::Instance())->RestoreHero({}, isWatchedVideo);
    Main::Instance()->GetGameInterface()->HideGameOverMenu();
    Main::Instance()->SetState(Main::GameState::IDLE);
  }
};

/// Advertising whose readiness the test decides; it records every request.
struct FakeAds : platform::Component, IAdsController {
  bool ready = false;
  int readyAsked = 0;
  std::vector<bool> shown;
  void ShowAd(bool isRewarded) override { shown.push_back(isRewarded); }
  bool IsReady() override {
    ++readyAsked;
    return ready;
  }
};

inline constexpr const char* OVERLAY = "Interface/ScreenOverlay/";

/// The interface test scene: Main with a fake world and fake ads, a hero, and the game's interface tree, on a
/// 1080 × 1920 screen, driven at 60 frames per second. Nothing is loaded until Start, so a test can store settings
/// first.
/// The engine's web pages, kept instead of opened.
struct RecordedPages : platform::WebPages {
  explicit RecordedPages(std::vector<std::string>& opened) : opened(opened) {}
  void Open(const std::string& address) override { opened.push_back(address); }
  std::vector<std::string>& opened;
};

class InterfaceTest : public testing::Test {
 protected:
  static constexpr std::int64_t kStartTime = 1'000'000;

  InterfaceTest() {
    RegisterGameComponents(fixture.GetRegistry());
    fixture.GetRegistry().Add<FakeWorld>("FakeWorld");
    fixture.GetRegistry().Add<FakeAds>("FakeAds");
    engine.SetScreenSize(1080, 1920);
    engine.AddService(std::make_unique<RecordedPages>(openedPages));
  }

  /// Loads the test scene, or loads it again (a fresh interface, Main and hero) when one is loaded already, and lets
  /// the opening transition, which takes every touch while it plays, finish unless asked not to.
  void Start(bool waitForOpening = true) {
    const bool isReload = engine.HasScene();
    engine.SetTimeScale(1);  // as RESTART leaves it for the next scene
    engine.LoadScene("InterfaceTest");
    if (isReload) Frame();  // the new scene comes at the end of this frame
    Ui().SetClock([this] { return now; });
    Frame();
    if (waitForOpening) Run(static_cast<float>(GameInterface::kTimeTransition));
  }

  void Frame(int count = 1, float seconds = 1.0f / 60) {
    for (int i = 0; i < count; ++i) engine.Frame(seconds);
  }
  /// Runs frames until `seconds` of real time have passed.
  void Run(float seconds) { Frame(static_cast<int>(seconds * 60 + 0.5f)); }

  platform::Node& NodeAt(const std::string& path) {
    platform::Node* node = engine.CurrentScene().Root().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* component = NodeAt(path).GetComponent<T>();
    EXPECT_NE(component, nullptr) << path;
    return *component;
  }
  bool IsShown(const std::string& path) { return NodeAt(path).ActiveInHierarchy(); }

  /// A finger goes down on the middle of the node and comes up again a frame later, as a player's tap.
  void Tap(const std::string& path) {
    const platform::PixelRect rect = Get<platform::RectTransform>(path).ScreenRect();
    const platform::ScreenPoint point{rect.x + rect.width / 2,
                                      static_cast<float>(engine.ScreenSize().height) - (rect.y + rect.height / 2)};
    engine.GetInput().InjectTouchBegin(0, point);
    Frame();
    engine.GetInput().InjectTouchEnd(0, point);
    Frame();
  }

  GameInterface& Ui() { return *engine.CurrentScene().FindComponent<GameInterface>(); }
  Main& GetMain() { return *Main::Instance(); }
  Main::GameState State() { return GetMain().State(); }
  Hero& GetHero() { return *Hero::Of(&GetMain()); }
  FakeWorld& World() { return *engine.CurrentScene().FindComponent<FakeWorld>(); }
  FakeAds& Ads() { return *engine.CurrentScene().FindComponent<FakeAds>(); }
  /// The stored settings, read the way the next scene would read them.
  GameSettings Stored() { return GameSettings(fixture.Store()); }

  testing_support::EngineFixture fixture{InterfaceDataFolder()};
  platform::Engine& engine = fixture.GetEngine();
  std::int64_t now = kStartTime;
  std::vector<std::string> openedPages;
};

}  // namespace ui_test
