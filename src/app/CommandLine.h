#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// What the player or a script asked for on the command line.
struct Options {
  std::string scene = "Game";
  bool headless = false;
  bool autoplay = false;
  std::optional<std::uint64_t> frames;
  std::uint32_t seed = 1;
  std::filesystem::path data;      // empty: found from the executable's folder (app/DataFolder.h)
  std::filesystem::path settings;  // empty: the player's preference folder
  std::filesystem::path screenshot;
  int width = 540;
  int height = 960;
  bool fullscreen = false;
  /// "levels", "blocks" or "all": write those level data files from the templates instead of playing.
  std::string exportLists;
  /// With exportLists: write nothing, fail when a file is stale.
  bool check = false;
  /// After a headless run's summary line, a line of figures on the scene.
  bool stats = false;
};

/// The parsed options, or the exit code when the command line was answered (help, version) or refused.
struct ParsedCommandLine {
  Options options;
  std::optional<int> exitCode;
};

ParsedCommandLine ParseCommandLine(int argc, char** argv);

}  // namespace app
