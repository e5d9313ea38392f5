#include "app/Application.h"

#include <SDL.h>

#include <cstdio>
#include <iostream>
#include <memory>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "core/GameComponents.h"
#include "platform/Engine.h"
#include "platform/EngineComponents.h"
#include "platform/Log.h"
#include "platform/scene/LoadError.h"
#include "platform/settings/DefaultSettingsPath.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace app {
namespace {

std::filesystem::path DefaultDataFolder() {
  char* base = SDL_GetBasePath();
  std::filesystem::path folder = base ? std::filesystem::path(base) / "Assets" : std::filesystem::path("Assets");
  SDL_free(base);
  return folder;
}

/// Refuses the options whose feature this build does not have yet.
bool Unavailable(const Options& options) {
  const char* missing = !options.headless          ? "the game window"
                        : options.autoplay           ? "--autoplay"
                        : !options.screenshot.empty() ? "--screenshot"
                                                      : nullptr;
  if (!missing) return false;
  std::fprintf(stderr, "hopway: %s is not available yet\n", missing);
  return true;
}

}  // namespace

int Run(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  const Options& options = parsed.options;
  if (Unavailable(options)) return 2;

  platform::ComponentRegistry registry;
  platform::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  const std::filesystem::path dataFolder = options.data.empty() ? DefaultDataFolder() : options.data;
  platform::SqliteSettingsStore settings(options.settings.empty() ? platform::DefaultSettingsPath()
                                                                  : options.settings);
  platform::Engine engine(registry, dataFolder, settings, options.seed);
  try {
    engine.LoadScene(options.scene);
    const HeadlessSummary summary = RunHeadless(engine, options.frames.value_or(kDefaultHeadlessFrames));
    std::cout << FormatSummary(summary) << std::endl;
  } catch (const platform::LoadError& error) {
    std::fprintf(stderr, "hopway: %s\n", error.what());
    return 1;
  }
  return 0;
}

}  // namespace app
