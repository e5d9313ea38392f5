#include "app/HeadlessRun.h"

#include <cstdio>

#include "core/Main.h"

namespace app {

HeadlessSummary RunHeadless(platform::Engine& engine, std::uint64_t frames) {
  engine.SetLoadsInLockstep(true);
  double time = 0;
  for (std::uint64_t frame = 0; frame < frames; ++frame) {
    engine.Frame(1.0f / 60);
    // A reload starts the scene's clock again; the summary counts game time across reloads.
    time += engine.CurrentScene().DeltaTime();
  }
  return SummarizeRun(engine, frames, time);
}

HeadlessSummary SummarizeRun(platform::Engine& engine, std::uint64_t frames, double time) {
  HeadlessSummary summary;
  summary.frames = frames;
  summary.time = time;
  const GameSettings settings(engine.Settings());
  summary.level = settings.LoadLevel();
  summary.infinite = settings.IsInfinite();
  summary.best = settings.LoadBestScore();
  const Main* main = Main::Instance();
  summary.state = main ? GameStateName(main->State()) : "NONE";
  if (main && main->GetWorldController()) summary.score = main->GetWorldController()->GetScore();
  return summary;
}

std::string FormatSummary(const HeadlessSummary& summary) {
  char line[256];
  std::snprintf(line, sizeof line, "summary frames=%llu time=%.1f state=%s level=%d infinite=%d score=%d best=%d",
                static_cast<unsigned long long>(summary.frames), summary.time, summary.state.c_str(), summary.level,
                summary.infinite ? 1 : 0, summary.score, summary.best);
  return line;
}

}  // namespace app
