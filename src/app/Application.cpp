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
#include "app/GameLog.h"
#include "app/HeadlessRun.h"
#include "app/PlayerModel.h"
#include "app/SaveNotice.h"
#include "app/ScreenshotRun.h"
#include "app/WindowRun.h"
#include "game/GameComponents.h"
#include "platform/Browser.h"
#include "platform/Log.h"
#include "platform/PreferenceFolder.h"
#include "platform/ads/LocalAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/scene/LoadError.h"
#include "platform/settings/DefaultSettingsPath.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SaveLock.h"
#include "platform/window/ScreenWake.h"
#include "platform/window/WebPages.h"

namespace app {
namespace {

/// The screen of a headless run or a picture when the command line names no size: a phone held upright.
constexpr PixelCount kDefaultScreen{540, 960};
/// Below this the interface's smallest texts (the frame rate, the continues' details) drop under about 11 pixels:
/// a third of the interface's 1080 x 1920 design, upright, or of its height when wide.
constexpr platform::PixelSize kMinimumWindow{360, 640};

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

/// Whether the run keeps its progress in a save: the player's own, or the one the command line names (a file; in the
/// browser, a save of that name). A headless run or the bot playing must not unlock the player's levels, nor touch
/// any file of theirs, so without a named save they keep their progress in memory and write no log; so does the
/// export, which plays nothing.
bool KeepsProgress(const Options& options) {
  return !options.settings.empty() || !(options.headless || options.autoplay || !options.exportLists.empty());
}

/// What a run of the game holds from its start to its end.
struct Game {
  platform::ComponentRegistry registry;
  platform::SaveLock saveLock;  // before the settings, so that it is held for as long as they are open
  std::unique_ptr<platform::SettingsStore> settings;
  std::unique_ptr<platform::Engine> engine;  // last: it uses the two above
};

/// Tells the player that another game plays on the save: on standard error, and in a message box for a window.
void ReportSaveInUse(const Options& options, const std::filesystem::path& save) {
  const std::string message =
      options.settings.empty()
          ? std::string("Hopway is already running. Play on in its window, or close it before starting another.")
          : "Hopway is already running on the save " + save.string() +
                ". Close that game before starting another on it.";
  std::fprintf(stderr, "hopway: %s\n", message.c_str());
  if (!options.headless && options.screenshot.empty()) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, "Hopway", message.c_str(), nullptr);
  }
}

/// Opens the run's save into `game`, one game to a save: false, after telling the player, when another running game
/// has it. While the save does not keep what is played, the player is told so on screen (SaveNotice).
bool OpenSettings(const Options& options, Game& game) {
  if (!KeepsProgress(options)) {
    game.settings = std::make_unique<platform::MemorySettingsStore>();
    return true;
  }
  if (!platform::kInBrowser) {
    const std::filesystem::path save = options.settings.empty() ? platform::DefaultSettingsPath() : options.settings;
    if (!save.empty() && game.saveLock.Take(save) == platform::SaveLock::Outcome::kHeld) {
      ReportSaveInUse(options, save);
      return false;
    }
  }
  game.settings = platform::OpenPlayerSettings(options.settings);
  return true;
}

/// In the browser the frames run after Run has returned (platform::RunMainLoop): the game stays as long as the page.
void KeepForThePage(std::unique_ptr<Game> game) {
  static std::unique_ptr<Game> kept;
  kept = std::move(game);
}

/// Whether the scene the command line asks for (or the game's own) can be opened: 0 when it can, else the exit
/// code after saying why. A scene named on the command line that the data folder lacks (or that would lead out of
/// it) is a refused option; the game's own scene missing is missing data. A file there that cannot be one (a
/// folder, a FIFO, a link out of the data folder) throws LoadError naming it and what it is.
int CheckScene(const platform::Resources& resources, const Options& options) {
  const std::string name = options.scene.value_or(kGameScene);
  const std::string path = "scenes/" + name;
  if (!platform::Resources::LeavesDataFolder(path) && resources.Find(path)) return 0;
  if (options.scene) {
    std::fprintf(stderr, "%s\n", BadOptionLine("--scene", name, kSceneTakes).c_str());
    return kExitBadOption;
  }
  std::fprintf(stderr, "hopway: the data folder %s has no scene \"%s\" (Resources/%s.json)\n",
               resources.DataFolder().c_str(), name.c_str(), path.c_str());
  return 1;
}

/// Runs the loaded scene the way the command line asked: a screenshot, the game window, or headless frames.
int RunMode(platform::Engine& engine, const Options& options) {
  if (!options.screenshot.empty()) {
    return RunScreenshot(engine, options.screenshot,
                         {.frames = options.frames, .stats = options.stats, .overdraw = options.overdraw});
  }
  if (!options.headless) {
    const PixelCount size = options.size.value_or(kDefaultScreen);
    const platform::WindowOptions window{.width = size.width,
                                         .height = size.height,
                                         .fitDisplay = !options.size,
                                         .minimumSize = kMinimumWindow,
                                         .fullscreen = options.fullscreen,
                                         .icon = engine.GetResources().Find("UI/icon").value_or("")};
    return RunWindow(engine, window, options.frames,
                     {.onFocusLost = PauseOnFocusLoss,
                      .soundOnFirstTouch = platform::kInBrowser,
                      .summaryAtEachState = platform::kInBrowser,
                      .frameTimes = options.stats && options.frames.has_value()});
  }
  const HeadlessSummary summary = RunHeadless(engine, options.frames.value_or(kDefaultHeadlessFrames));
  std::cout << FormatSummary(summary) << std::endl;
  if (options.stats) std::cout << FormatStats(summary) << std::endl;
  if (const auto* model = engine.CurrentScene().FindComponent<PlayerModel>()) {
    std::cout << model->Record().Format() << std::endl;
  }
  return 0;
}

}  // namespace

int Run(int argc, char** argv) {
  const ParsedCommandLine parsed = ParseCommandLine(argc, argv);
  if (parsed.exitCode) return *parsed.exitCode;
  const Options& options = parsed.options;
  const GameLog log(KeepsProgress(options) ? std::optional(platform::PreferenceFolder()) : std::nullopt,
                    options.verbose);

  auto game = std::make_unique<Game>();
  platform::ComponentRegistry& registry = game->registry;
  platform::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  const std::filesystem::path executableFolder = ExecutableFolder();
  const std::optional<std::filesystem::path> dataFolder = FindDataFolder(options.data, executableFolder);
  if (!dataFolder) {
    ReportNoDataFolder(executableFolder);
    return 1;
  }
  if (!OpenSettings(options, *game)) return kExitSaveInUse;
  game->engine = std::make_unique<platform::Engine>(registry, *dataFolder, *game->settings, options.seed);
  platform::Engine& engine = *game->engine;
  engine.AddService(std::make_unique<platform::LocalAds>());
  engine.AddService(platform::MakeScreenWake());
  engine.AddService(std::make_unique<platform::WebPages>());
  if (KeepsProgress(options)) engine.AddService(std::make_unique<SaveNotice>(*game->settings));
  const PixelCount screen = options.size.value_or(kDefaultScreen);
  engine.SetScreenSize(screen.width, screen.height);
  engine.SetFrameRateShown(options.showFps);
  try {
    if (!options.exportLists.empty()) return RunExport(engine, options.exportLists, options.check);
    if (const int refused = CheckScene(engine.GetResources(), options)) return refused;
    engine.LoadScene(options.scene.value_or(kGameScene));
    // The bot plays the scene loaded now; a scene reloaded from the menu is the player's again.
    if (const auto skill = FindSkill(options.autoplaySkill)) {
      engine.CurrentScene().Root().AddComponent<PlayerModel>().Configure(*skill, options.seed);
    } else if (options.autoplay) {
      engine.CurrentScene().Root().AddComponent<Autoplay>();
    }
    const int exitCode = RunMode(engine, options);
    if (platform::kInBrowser) KeepForThePage(std::move(game));
    return exitCode;
  } catch (const platform::LoadError& error) {
    std::fprintf(stderr, "hopway: %s\n", error.what());
    return 1;
  }
}

}  // namespace app
