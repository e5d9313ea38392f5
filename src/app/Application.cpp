#include "app/Application.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/FocusPause.h"
#include "app/GameLog.h"
#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/EngineComponents.h"
#include "platform/Log.h"
#include "platform/PreferenceFolder.h"
#include "platform/scene/LoadError.h"
#include "platform/settings/DefaultSettingsPath.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace app {
namespace {

/// The screen of a headless run or a picture when the command line names no size: a phone held upright.
constexpr PixelCount kDefaultScreen{540, 960};
/// Below this the interface's smallest texts (the frame rate, the continues' details) drop under about 11 pixels:
/// a third of the interface's 1080 x 1920 design, upright, or of its height when wide.
constexpr platform::PixelSize kMinimumWindow{360, 640};

std::filesystem::path DefaultDataFolder() {
  char* base = SDL_GetBasePath();
  std::filesystem::path folder = base ? std::filesystem::path(base) / "Assets" : std::filesystem::path("Assets");
  SDL_free(base);
  return folder;
}

/// The player's own save, or the file the command line names. A headless run or the bot playing must not unlock
/// the player's levels, so without a named file they keep their progress in memory.
std::unique_ptr<platform::SettingsStore> OpenSettings(const Options& options) {
  if (!options.settings.empty()) return std::make_unique<platform::SqliteSettingsStore>(options.settings);
  if (options.headless || options.autoplay) return std::make_unique<platform::MemorySettingsStore>();
  return std::make_unique<platform::SqliteSettingsStore>(platform::DefaultSettingsPath());
}

/// A scene of that name is in the data folder (a name that would lead out of it names none).
bool HasScene(const platform::Resources& resources, const std::string& name) {
  try {
    return resources.Find("scenes/" + name).has_value();
  } catch (const platform::LoadError&) {
    return false;
  }
}

/// Runs the loaded scene the way the command line asked: a screenshot, the game window, or headless frames.
int RunMode(platform::Engine& engine, const Options& options) {
  if (!options.screenshot.empty()) return RunScreenshot(engine, options.screenshot, options.frames);
  if (!options.headless) {
    const PixelCount size = options.size.value_or(kDefaultScreen);
    const platform::WindowOptions window{.width = size.width, .height = size.height,
                                         .fitDisplay = !options.size, .minimumSize = kMinimumWindow,
                                         .fullscreen = options.fullscreen};
    return RunWindow(engine, window, options.frames, {.onFocusLost = PauseOnFocusLoss});
  }
  const HeadlessSummary summary = RunHeadless(engine, options.frames.value_or(kDefaultHeadlessFrames));
  std::cout << FormatSummary(summary) << std::endl;
  return 0;
}

}  // namespace

int Run(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  const Options& options = parsed.options;
  const GameLog log(platform::PreferenceFolder(), options.verbose);

  platform::ComponentRegistry registry;
  platform::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  const std::filesystem::path dataFolder = options.data.empty() ? DefaultDataFolder() : options.data;
  const std::unique_ptr<platform::SettingsStore> settings = OpenSettings(options);
  platform::Engine engine(registry, dataFolder, *settings, options.seed);
  const PixelCount screen = options.size.value_or(kDefaultScreen);
  engine.SetScreenSize(screen.width, screen.height);
  engine.SetFrameRateShown(options.showFps);
  if (!HasScene(engine.GetResources(), options.scene)) {
    std::fprintf(stderr, "%s\n", BadOptionLine("--scene", options.scene, kSceneTakes).c_str());
    return kExitBadOption;
  }
  try {
    engine.LoadScene(options.scene);
    // The bot plays the scene loaded now; a scene reloaded from the menu is the player's again.
    if (options.autoplay) engine.CurrentScene().Root().AddComponent<Autoplay>();
    return RunMode(engine, options);
  } catch (const platform::LoadError& error) {
    std::fprintf(stderr, "hopway: %s\n", error.what());
    return 1;
  }
}

}  // namespace app
