#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <functional>
#include <limits>
#include <vector>

#include "app/PlayerSkill.h"
#include "platform/OutsideFile.h"

namespace app {
namespace {

constexpr const char* kVersion = "Hopway 0.1.0";
/// The one flag that takes a value after "=": the player model's skill.
constexpr std::string_view kAutoplaySkill = "--autoplay=";
/// Sides of a window or picture outside this range are typing mistakes, not sizes.
constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;
/// The most pixels a window or picture may have: a 4K screen's, upright or wide. A picture takes memory and time as
/// its pixels (at this bound about 0.6 GB and seconds on a software driver; 8192 x 8192 took 3 GB and minutes).
constexpr std::uint64_t kMaxPixels = 3840 * 2160;

/// A whole number written in decimal digits alone, no larger than `max`.
std::optional<std::uint64_t> WholeNumber(std::string_view text, std::uint64_t max) {
  // from_chars skips no spaces and takes no minus sign for an unsigned type, so " 5" and "-1" fail
  // at the first character. "12a" stops before the end and is refused for that, and a number too
  // big for 64 bits comes back as an error, not a wrapped value.
  std::uint64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc() || stop != end || text.front() == '+' || value > max) return std::nullopt;
  return value;
}

std::optional<PixelCount> ParseSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  const auto width = WholeNumber(text.substr(0, x), kMaxSide);
  const auto height = WholeNumber(text.substr(x + 1), kMaxSide);
  if (!width || !height || *width < kMinSide || *height < kMinSide || *width * *height > kMaxPixels) {
    return std::nullopt;
  }
  return PixelCount{static_cast<int>(*width), static_cast<int>(*height)};
}

/// A path where a file is or may be made: nothing there yet, or a regular file (not a folder, a FIFO or a device,
/// which the game would wait on or read without end).
bool IsFilePath(const std::string& value) { return !value.empty() && platform::NotARegularFile(value).empty(); }

/// An option that takes a value: what it is for, what it takes, and how a value it takes goes into the options.
struct ValueOption {
  const char* name;
  const char* value;  // the value's name in the help
  const char* help;
  const char* takes;
  // Writes its field before it judges the value, so after false the options may hold a bad value
  // and must be dropped, as Refuse does.
  std::function<bool(const std::string& given, Options& options)> apply;  // false: the value is refused
};

const std::vector<ValueOption>& ValueOptions() {
  static const std::vector<ValueOption> kOptions = {
      {"--scene", "NAME", "Scene to open (default Game)", kSceneTakes.data(),
       [](const std::string& given, Options& o) {
         o.scene = given;
         return !given.empty();
       }},
      {"--frames", "N", "Stop after this many frames", "a whole number of 0 or more",
       [](const std::string& given, Options& o) {
         o.frames = WholeNumber(given, std::numeric_limits<std::uint64_t>::max());
         return o.frames.has_value();
       }},
      {"--seed", "N", "Seed of every random draw (default 1)", "a whole number from 0 to 4294967295",
       [](const std::string& given, Options& o) {
         const auto seed = WholeNumber(given, std::numeric_limits<std::uint32_t>::max());
         o.seed = static_cast<std::uint32_t>(seed.value_or(0));
         return seed.has_value();
       }},
      {"--data", "DIR", "Data folder (holds Resources and JSON)", "an existing folder",
       [](const std::string& given, Options& o) {
         o.data = given;
         return std::filesystem::is_directory(given);
       }},
      {"--settings", "FILE", "Settings database file", "a path to a file (not a folder, FIFO or device)",
       [](const std::string& given, Options& o) {
         o.settings = given;
         return IsFilePath(given);
       }},
      {"--screenshot", "FILE", "Render offscreen, write a PNG and exit",
       "a path to a file for the PNG (not a folder, FIFO or device)",
       [](const std::string& given, Options& o) {
         o.screenshot = given;
         return IsFilePath(given);
       }},
      {"--size", "WxH", "Window or picture size in pixels",
       "WxH, each side from 64 to 8192 pixels and at most 8294400 in all, such as 540x960",
       [](const std::string& given, Options& o) {
         o.size = ParseSize(given);
         return o.size.has_value();
       }},
      {"--export", "WHAT", "Write Assets/JSON/levels.json, blocks.json or both (all) from the templates, then exit",
       "levels, blocks or all",
       [](const std::string& given, Options& o) {
         o.exportLists = given;
         return given == "levels" || given == "blocks" || given == "all";
       }},
  };
  return kOptions;
}

/// An option that is on when named and takes no value.
struct FlagOption {
  const char* name;
  const char* help;
  // Points at the bool in Options that the flag sets; CLI11 writes it directly, so a new flag
  // needs only a field and a row here.
  bool Options::*flag;
};

constexpr FlagOption kFlagOptions[] = {
    {"--headless", "Run without a window or sound, frames at a fixed 1/60 s", &Options::headless},
    {"--autoplay", "Let a bot play through the touch input; =novice, =casual or =expert: a model of a person",
     &Options::autoplay},
    {"--fullscreen", "Start in fullscreen", &Options::fullscreen},
    {"--show-fps", "Show the frame rate (F3 shows or hides it)", &Options::showFps},
    {"--verbose", "Write the game's log lines on standard error too", &Options::verbose},
    {"--stats",
     "After a headless run, print the scene's node and instantiation figures; after a screenshot, what its frame drew; "
     "after a window run given --frames, its frame times",
     &Options::stats},
    {"--check", "With --export: write nothing, fail when a file is out of date", &Options::check},
    {"--overdraw", "With --screenshot: each fragment adds a grey, so the picture shows how often each pixel is drawn",
     &Options::overdraw},
};

/// Refuses the command line: its one line on standard error.
ParsedCommandLine Refuse(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  // Hands back default options, so nothing from a half-applied command line reaches the caller.
  return {{}, kExitBadOption};
}

/// What CLI11 lets through but the game does not take: --help or --version beside other arguments, a flag given a
/// value, and an option that takes a value given none at the very end.
std::optional<std::string> RefusalBeforeParsing(const std::vector<std::string>& arguments) {
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool answers = argument == "--help" || argument == "-h" || argument == "--version";
    if (answers && arguments.size() > 1) {
      const std::string& other = i + 1 < arguments.size() ? arguments[i + 1] : arguments[i - 1];
      return BadOptionLine(argument, other, "nothing else");
    }
    for (const FlagOption& option : kFlagOptions) {
      const std::string flag = std::string(option.name) + "=";
      if (flag == kAutoplaySkill) continue;
      if (argument.starts_with(flag)) return BadOptionLine(option.name, argument.substr(flag.size()), "no value");
    }
  }
  for (const ValueOption& option : ValueOptions()) {
    if (!arguments.empty() && arguments.back() == option.name) return BadOptionLine(option.name, {}, option.takes);
  }
  return std::nullopt;
}

/// Takes "--autoplay=SKILL" out of the arguments, leaving "--autoplay" for CLI11; a skill it does not know is
/// refused.
std::optional<std::string> TakeAutoplaySkill(std::vector<std::string>& arguments, Options& options) {
  for (std::string& argument : arguments) {
    if (!argument.starts_with(kAutoplaySkill)) continue;
    const std::string skill = argument.substr(kAutoplaySkill.size());
    if (!FindSkill(skill))
      return BadOptionLine("--autoplay", skill, "no value, or a skill: " + std::string(kSkillNames));
    options.autoplaySkill = skill;
    argument = "--autoplay";
  }
  return std::nullopt;
}

}  // namespace

std::string BadOptionLine(std::string_view option, std::string_view got, std::string_view takes) {
  // An empty value is shown as the bare word nothing, which tells it apart from a quoted "nothing"
  // that was really typed.
  const std::string given = got.empty() ? std::string("nothing") : "\"" + std::string(got) + "\"";
  return "hopway: " + std::string(option) + " got " + given + "; it takes " + std::string(takes);
}

ParsedCommandLine ParseCommandLine(int argc, char** argv) {
  ParsedCommandLine parsed;
  Options& options = parsed.options;
  CLI::App cli("Hopway: hop from platform to platform, one lane to the left or right with each tap.", "hopway");
  cli.set_version_flag("--version", kVersion);
  cli.allow_extras();
  std::vector<std::string> given(ValueOptions().size());
  std::vector<CLI::Option*> valueOptions;
  for (std::size_t i = 0; i < ValueOptions().size(); ++i) {
    const ValueOption& option = ValueOptions()[i];
    valueOptions.push_back(cli.add_option(option.name, given[i], option.help)
                               ->type_name(option.value)
                               ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast));
  }
  for (const FlagOption& option : kFlagOptions) cli.add_flag(option.name, options.*option.flag, option.help);

  std::vector<std::string> arguments(argv + std::min(argc, 1), argv + argc);
  if (const auto refusal = TakeAutoplaySkill(arguments, options)) return Refuse(*refusal);
  if (const auto refusal = RefusalBeforeParsing(arguments)) return Refuse(*refusal);
  try {
    std::reverse(arguments.begin(), arguments.end());  // CLI11 takes the arguments last first
    cli.parse(arguments);
  } catch (const CLI::CallForHelp& answer) {
    parsed.exitCode = cli.exit(answer);
    return parsed;
  } catch (const CLI::CallForVersion& answer) {
    parsed.exitCode = cli.exit(answer);
    return parsed;
  } catch (const CLI::ParseError& error) {
    return Refuse(std::string("hopway: ") + error.what() + "; hopway --help lists what it takes");
  }
  for (std::size_t i = 0; i < ValueOptions().size(); ++i) {
    const ValueOption& option = ValueOptions()[i];
    if (*valueOptions[i] && !option.apply(given[i], options)) {
      return Refuse(BadOptionLine(option.name, given[i], option.takes));
    }
  }
  if (options.check && options.exportLists.empty()) {
    return Refuse("hopway: --check goes with --export; hopway --help lists the options it takes");
  }
  if (options.overdraw && options.screenshot.empty()) {
    return Refuse("hopway: --overdraw goes with --screenshot; hopway --help lists the options it takes");
  }
  if (const std::vector<std::string> extras = cli.remaining(); !extras.empty()) {
    const std::string& extra = extras.front();
    return Refuse("hopway: " + (extra.starts_with("-") ? extra : "\"" + extra + "\"") +
                  " is no option; hopway --help lists the options it takes");
  }
  return parsed;
}

}  // namespace app
