/*
 * Steps the engine through a given number of frames of 1/60 s, then gathers the outcome into a
 * summary that two formatters turn into single lines of text. Level, scores and state come from
 * the settings and the played game as they stand when the summary is made. Node and instantiation
 * figures are filled in by the frame loop's function alone, so a summary made separately does not
 * set them.
 */
#include "app/HeadlessRun.h"

#include <cstdio>

#include "app/PlayedGame.h"
#include "core/GameSettings.h"
#include "platform/scene/Node.h"

namespace app {

namespace {

std::size_t CountNodes(platform::Scene& scene) {
  std::size_t count = 0;
  scene.Root().Visit([&](platform::Node&) { ++count; });
  return count;
}

}  // namespace

HeadlessSummary RunHeadless(platform::Engine& engine, std::uint64_t frames) {
  engine.SetLoadsInLockstep(true);
  double time = 0;
  std::size_t nodesAtFirstFrame = 0;
  std::uint64_t instantiatedAtFirstFrame = 0;
  for (std::uint64_t frame = 0; frame < frames; ++frame) {
    engine.Frame(1.0f / 60);
    // A reload starts the scene's clock again; the summary counts game time across reloads.
    time += engine.CurrentScene().DeltaTime();
    // Taken after the first frame has run, so what that frame creates belongs to the baseline and
    // not to later growth.
    if (frame == 0) {
      nodesAtFirstFrame = CountNodes(engine.CurrentScene());
      instantiatedAtFirstFrame = engine.InstantiatedTemplates();
    }
  }
  HeadlessSummary summary = SummarizeRun(engine, frames, time);
  summary.nodesAtFirstFrame = nodesAtFirstFrame;
  summary.nodesAtEnd = CountNodes(engine.CurrentScene());
  // With `frames` at 0 the baseline stays 0, and this is the engine's whole count so far.
  summary.instantiatedAfterFirstFrame = engine.InstantiatedTemplates() - instantiatedAtFirstFrame;
  return summary;
}

HeadlessSummary SummarizeRun(platform::Engine& engine, std::uint64_t frames, double time) {
  HeadlessSummary summary;
  summary.frames = frames;
  summary.time = time;
  const GameSettings settings(engine.Settings());
  summary.level = settings.LoadLevel();
  summary.infinite = settings.IsInfinite();
  summary.best = settings.LoadBestScore();
  summary.state = played_game::StateName();
  summary.score = played_game::Score();
  return summary;
}

std::string FormatSummary(const HeadlessSummary& summary) {
  char line[256];
  // A longer line is cut to 255 characters and still null-terminated; the cast matches `%llu`
  // where `std::uint64_t` is another type.
  std::snprintf(line, sizeof line, "summary frames=%llu time=%.1f state=%s level=%d infinite=%d score=%d best=%d",
                static_cast<unsigned long long>(summary.frames), summary.time, summary.state.c_str(), summary.level,
                summary.infinite ? 1 : 0, summary.score, summary.best);
  return line;
}

std::string FormatStats(const HeadlessSummary& summary) {
  char line[160];
  std::snprintf(line, sizeof line, "stats nodes_first_frame=%zu nodes_end=%zu instantiated_after_first_frame=%llu",
                summary.nodesAtFirstFrame, summary.nodesAtEnd,
                static_cast<unsigned long long>(summary.instantiatedAfterFirstFrame));
  return line;
}
}  // namespace app
