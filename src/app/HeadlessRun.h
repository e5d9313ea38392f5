#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/Engine.h"

namespace app {

/// Frames a headless run takes when the command line names none: one minute of game.
constexpr std::uint64_t kDefaultHeadlessFrames = 3600;

/// Where a headless run ended.
struct HeadlessSummary {
  std::uint64_t frames = 0;
  double time = 0;  // scaled game seconds
  std::string state;
  int level = 0;
  bool infinite = false;
  int score = 0;
  int best = 0;
  // What a headless run saw of the scene: live nodes after the first frame and at the end, and the templates
  // instantiated after the first frame.
  std::size_t nodesAtFirstFrame = 0;
  std::size_t nodesAtEnd = 0;
  std::uint64_t instantiatedAfterFirstFrame = 0;
};

/// Runs `frames` frames of 1/60 s back to back, with asynchronous loads in lockstep so that the same seed replays
/// the same run, and reads the summary off the game.
HeadlessSummary RunHeadless(platform::Engine& engine, std::uint64_t frames);

/// The summary of a run of `frames` frames and `time` scaled game seconds, read off the game as it stands now.
HeadlessSummary SummarizeRun(platform::Engine& engine, std::uint64_t frames, double time);

/// "summary frames=N time=S state=NAME level=L infinite=0|1 score=N best=B".
std::string FormatSummary(const HeadlessSummary& summary);

/// "stats nodes_first_frame=N nodes_end=N instantiated_after_first_frame=N".
std::string FormatStats(const HeadlessSummary& summary);

}  // namespace app
