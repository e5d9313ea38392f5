#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <regex>

namespace app {
namespace {

constexpr const char* kVersion = "Hopway 0.1.0";

}  // namespace

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  CLI::App cli("Hopway: hop from platform to platform, one lane to the left or right with each tap.", "hopway");
  cli.set_version_flag("--version", kVersion);
  std::string size;
  std::uint64_t frames = 0;
  cli.add_option("--scene", options.scene, "Scene to open")->capture_default_str();
  cli.add_flag("--headless", options.headless, "Run without a window or sound, frames at a fixed 1/60 s");
  cli.add_flag("--autoplay", options.autoplay, "Let a bot play through the touch input");
  auto* framesOption = cli.add_option("--frames", frames, "Stop after this many frames")->check(CLI::PositiveNumber);
  cli.add_option("--seed", options.seed, "Seed of every random draw")->capture_default_str();
  cli.add_option("--data", options.data, "Data folder (holds Resources and JSON)")->check(CLI::ExistingDirectory);
  cli.add_option("--settings", options.settings, "Settings database file");
  cli.add_option("--screenshot", options.screenshot, "Render offscreen, write a PNG and exit");
  cli.add_option("--size", size, "Window size, WxH")->check([](const std::string& value) {
    return std::regex_match(value, std::regex("[1-9][0-9]{1,4}x[1-9][0-9]{1,4}")) ? "" : "expected WxH, e.g. 540x960";
  });
  cli.add_flag("--fullscreen", options.fullscreen, "Start in fullscreen");
  cli.add_flag("--stats", options.stats, "After a headless run, print the scene's node and instantiation figures");
  auto* exportOption = cli.add_option("--export", options.exportLists,
                                      "Write Assets/JSON/levels.json, blocks.json or both from the templates")
                           ->check(CLI::IsMember({"levels", "blocks", "all"}));
  cli.add_flag("--check", options.check, "With --export: write nothing, fail when a file is out of date")
      ->needs(exportOption);
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    parsed.exitCode = cli.exit(error);
    return parsed;
  }
  if (*framesOption) options.frames = frames;
  if (!size.empty()) {
    const auto x = size.find('x');
    options.width = std::stoi(size.substr(0, x));
    options.height = std::stoi(size.substr(x + 1));
  }
  return parsed;
}

}  // namespace app
