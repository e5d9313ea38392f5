#include "app/Application.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/Autoplay.h"
#include "app/CommandLine.h"
#include "app/DataFolder.h"
#include "app/ExportRun.h"
#include "app/FocusPause.h"
#include "app/HeadlessRun.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/EngineComponents.h"
#include "platform/Log.h"
#include "platform/scene/LoadError.h"
#include "platform/settings/DefaultSettingsPath.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace app {
namespace {

std::filesystem::path ExecutableFolder() {
  char* base = SDL_GetBasePath();
  std::filesystem::path folder = base ? std::filesystem::path(base) : std::filesystem::current_path();
  SDL_free(base);
  return folder;
}

void ReportNoDataFolder(const std::filesystem::path& executableFolder) {
  std::string looked;
  for (const auto& candidate : DataFolderCandidates(executableFolder)) {
    looked += (looked.empty() ? "" : " and ") + candidate.string();
  }
  std::fprintf(stderr, "hopway: no game data in %s; name the data folder with --data\n", looked.c_str());
}

/// Runs the loaded scene the way the command line asked: a screenshot, the game window, or headless frames.
int RunMode(platform::Engine& engine, const Options& options) {
  if (!options.screenshot.empty()) return RunScreenshot(engine, options.screenshot, options.frames.value_or(1));
  if (!options.headless) {
    const platform::WindowOptions window{.width = options.width, .height = options.height,
                                         .fullscreen = options.fullscreen,
                                         .icon = engine.GetResources().Find("UI/icon").value_or("")};
    return RunWindow(engine, window, options.frames, {.onFocusLost = PauseOnFocusLoss});
  }
  const HeadlessSummary summary = RunHeadless(engine, options.frames.value_or(kDefaultHeadlessFrames));
  std::cout << FormatSummary(summary) << std::endl;
  if (options.stats) std::cout << FormatStats(summary) << std::endl;
  return 0;
}

}  // namespace

int Run(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  const Options& options = parsed.options;

  platform::ComponentRegistry registry;
  platform::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  const std::filesystem::path executableFolder = ExecutableFolder();
  const std::optional<std::filesystem::path> dataFolder = FindDataFolder(options.data, executableFolder);
  if (!dataFolder) {
    ReportNoDataFolder(executableFolder);
    return 1;
  }
  platform::SqliteSettingsStore settings(options.settings.empty() ? platform::DefaultSettingsPath()
                                                                  : options.settings);
  platform::Engine engine(registry, *dataFolder, settings, options.seed);
  engine.SetScreenSize(options.width, options.height);
  try {
    if (!options.exportLists.empty()) return RunExport(engine, options.exportLists, options.check);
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
