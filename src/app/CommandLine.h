#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace app {

/// Exit code of a command line that was refused: an unknown option, or an option given what it does not take.
constexpr int kExitBadOption = 2;

/// The scene a run opens when the command line names none.
constexpr const char* kGameScene = "Game";

/// What --scene takes, for the refusal of a scene the data folder does not have.
constexpr std::string_view kSceneTakes = "the name of a scene, such as Game";

/// A window or picture size in pixels.
struct PixelCount {
  int width = 0;
  int height = 0;
};

/// What the player or a script asked for on the command line.
struct Options {
  std::optional<std::string> scene;  // none: the game's own, kGameScene
  bool headless = false;
  bool autoplay = false;
  /// With autoplay: the player model's skill ("novice", "casual", "expert"); empty, the perfect bot.
  std::string autoplaySkill;
  std::optional<std::uint64_t> frames;
  std::uint32_t seed = 1;
  std::filesystem::path data;      // empty: found from the executable's folder (app/DataFolder.h)
  std::filesystem::path settings;  // empty: the player's preference folder (or memory, see Application)
  std::filesystem::path screenshot;
  std::optional<PixelCount> size;  // none: the window chooses, headless runs and pictures take 540 x 960
  bool fullscreen = false;
  bool showFps = false;
  bool verbose = false;
  /// "levels", "blocks" or "all": write those level data files from the templates instead of playing.
  std::string exportLists;
  /// With exportLists: write nothing, fail when a file is stale.
  bool check = false;
  /// After a headless run's summary line, a line of figures on the scene.
  bool stats = false;
  /// With screenshot: the overdraw view, each fragment adding a grey.
  bool overdraw = false;
};

/// The parsed options, or the exit code when the command line was answered (help, version) or refused.
struct ParsedCommandLine {
  Options options;
  std::optional<int> exitCode;
};

/// Parses the command line. A refusal is written as one line on standard error, naming the option, what it got
/// and what it takes, and gives kExitBadOption.
ParsedCommandLine ParseCommandLine(int argc, char** argv);

/// The one line that refuses an option: `hopway: --size got "abc"; it takes WxH, ...`.
std::string BadOptionLine(std::string_view option, std::string_view got, std::string_view takes);

}  // namespace app
