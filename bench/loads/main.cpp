// Frame times of a long headless autoplay in infinite mode, side by side: World, which loads each random block on
// the frame that lays it, and WorldResourceLoader, which loads its blocks in the background. Both run in the game
// scene with nothing else changed, from a cold template cache (a fresh engine each run), so the first load of each
// block is a parse. Loads are not in lockstep: the frame loop waits for nothing, as in the window game.
//
//   block_loads [--frames 36000] [--rounds 3] [--seed 1] [--data DIR]
//
// Prints what a cold parse of a block costs, then one line per world and round: the worst frame, the 99th and
// 99.9th percentile and the median, over the whole run and over the frames after the start (the first second, in
// which both worlds lay their ten start blocks synchronously); then, after the start, the frames that laid a block
// and those that laid a block for the first time (World parses it in that frame). Last, each column's best over the
// rounds, which filters out what other work on the machine adds.
#include "core/Main.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/Autoplay.h"
#include "core/GameSettings.h"
#include "game/GameComponents.h"
#include "platform/Log.h"
#include "platform/ads/LocalAds.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineComponents.h"
#include "platform/resources/Resources.h"
#include "platform/settings/MemorySettingsStore.h"
#include "world/World.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
/// Frames of the start: the ten start blocks go one a frame.
constexpr std::size_t kStartFrames = 60;

struct Run {
  std::vector<double> frames;            // milliseconds of each frame
  std::vector<double> layingAfterStart;  // milliseconds of the frames after the start that laid a block
  std::vector<double> firstLays;         // those of them that laid a block not laid before: its first load
  int score = 0;
};

/// The value below which `share` of the sorted times lie.
double Percentile(std::vector<double> times, double share) {
  if (times.empty()) return 0;
  std::sort(times.begin(), times.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(times.size() - 1));
  return times[index];
}

double Worst(const std::vector<double>& times) {
  return times.empty() ? 0 : *std::max_element(times.begin(), times.end());
}

Run Play(const std::string& builder, long frames, std::uint32_t seed, const std::string& data) {
  platform::ComponentRegistry registry;
  platform::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  platform::MemorySettingsStore store;
  GameSettings settings(store);
  settings.SaveLevel(World::COUNT_LEVELS);
  settings.SaveLevel();  // the last level saved: infinite mode
  platform::Engine engine(registry, data, store, seed);
  engine.AddService(std::make_unique<platform::LocalAds>());  // as the game has it
  // The game scene with its world builder swapped, before the scene is built from the cached template.
  const auto scene = engine.GetResources().LoadTemplate("scenes/Game");
  scene->Root().children[0].FindComponent("World")->type = registry.Find(builder);
  engine.LoadScene("Game");
  engine.CurrentScene().Root().AddComponent<app::Autoplay>();

  Run run;
  platform::Node& world = Main::Instance()->GetNode();
  platform::Handle<platform::Node> lastPiece;
  std::set<std::string> laid;
  for (long frame = 0; frame < frames; ++frame) {
    const auto begin = std::chrono::steady_clock::now();
    engine.Frame(kFrameSeconds);
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
    run.frames.push_back(spent.count());
    platform::Node* last = world.ChildCount() ? &world.ChildAt(world.ChildCount() - 1) : nullptr;
    if (last == lastPiece.Get()) continue;
    lastPiece = last;
    const bool first = laid.insert(last->Name()).second;
    if (static_cast<std::size_t>(frame) < kStartFrames) continue;
    run.layingAfterStart.push_back(spent.count());
    if (first) run.firstLays.push_back(spent.count());
  }
  run.score = Main::Instance()->GetWorldController()->GetScore();
  return run;
}

/// What a cold parse of each block template costs on the thread that asks: the first one also parses the platform
/// templates the blocks are made of.
void PrintParseCost(const std::string& data) {
  platform::ComponentRegistry registry;
  platform::RegisterEngineComponents(registry);
  RegisterGameComponents(registry);
  platform::Resources resources(data, registry);
  std::vector<double> times;
  for (int number = 0; number < 79; ++number) {
    const auto begin = std::chrono::steady_clock::now();
    resources.LoadTemplate("blocks/Block_" + std::to_string(number));
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - begin;
    times.push_back(spent.count());
  }
  std::printf("cold parse of a block template: first %.3f ms, median %.3f ms, worst of the others %.3f ms\n\n",
              times[0], Percentile({times.begin() + 1, times.end()}, 0.5), Worst({times.begin() + 1, times.end()}));
}

/// The columns of a row: milliseconds, but for the counts.
struct Figures {
  double frames, score, worst, p99, p999, median, worstAfter, p99After, p999After, laying, layingWorst, layingMedian,
      firsts, firstWorst, firstMedian;
};

Figures Summarize(const Run& run) {
  const std::vector<double> after(run.frames.begin() + static_cast<long>(std::min(kStartFrames, run.frames.size())),
                                  run.frames.end());
  return {static_cast<double>(run.frames.size()),
          static_cast<double>(run.score),
          Worst(run.frames),
          Percentile(run.frames, 0.99),
          Percentile(run.frames, 0.999),
          Percentile(run.frames, 0.5),
          Worst(after),
          Percentile(after, 0.99),
          Percentile(after, 0.999),
          static_cast<double>(run.layingAfterStart.size()),
          Worst(run.layingAfterStart),
          Percentile(run.layingAfterStart, 0.5),
          static_cast<double>(run.firstLays.size()),
          Worst(run.firstLays),
          Percentile(run.firstLays, 0.5)};
}

/// Each column's least value over the rounds: what the machine gives when nothing else gets in the way.
Figures Best(const std::vector<Figures>& rounds) {
  Figures best = rounds.front();
  for (const Figures& round : rounds) {
    double* into = &best.frames;
    const double* from = &round.frames;
    for (std::size_t i = 0; i < sizeof(Figures) / sizeof(double); ++i) into[i] = std::min(into[i], from[i]);
  }
  return best;
}

void Print(const std::string& name, const Figures& f) {
  std::printf(
      "%-24s %6.0f %5.0f | %6.3f %6.3f %6.3f %6.3f | %6.3f %6.3f %6.3f | %4.0f %6.3f %6.3f | %4.0f %6.3f %6.3f\n",
      name.c_str(), f.frames, f.score, f.worst, f.p99, f.p999, f.median, f.worstAfter, f.p99After, f.p999After,
      f.laying, f.layingWorst, f.layingMedian, f.firsts, f.firstWorst, f.firstMedian);
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App cli("Frame times of World beside the preloading world, headless autoplay in infinite mode.", "block_loads");
  long frames = 36000;
  int rounds = 3;
  std::uint32_t seed = 1;
  std::string data = HOPWAY_ASSETS;
  cli.add_option("--frames", frames, "Frames of each run")->check(CLI::PositiveNumber);
  cli.add_option("--rounds", rounds, "Runs of each world, taken in turn")->check(CLI::PositiveNumber);
  cli.add_option("--seed", seed, "Seed of the random draws");
  cli.add_option("--data", data, "Data folder")->check(CLI::ExistingDirectory);
  CLI11_PARSE(cli, argc, argv);
  platform::Log::SetSink([](std::string_view, std::string_view) {});  // writing the log would be timed too

  PrintParseCost(data);
  std::printf("%-24s %6s %5s | %-27s | %-20s | %-16s | %-16s\n", "", "", "", "whole run (ms)", "after the start (ms)",
              "laying frames", "first lays");
  std::printf("%-24s %6s %5s | %6s %6s %6s %6s | %6s %6s %6s | %4s %6s %6s | %4s %6s %6s\n", "world", "frames", "score",
              "worst", "p99", "p99.9", "median", "worst", "p99", "p99.9", "n", "worst", "median", "n", "worst",
              "median");
  const std::pair<const char*, const char*> worlds[] = {{"World (sync)", "World"},
                                                        {"ResourceLoader (async)", "WorldResourceLoader"}};
  std::vector<Figures> figures[2];
  for (int round = 0; round < rounds; ++round) {
    for (int world = 0; world < 2; ++world) {
      figures[world].push_back(Summarize(Play(worlds[world].second, frames, seed, data)));
      Print(worlds[world].first, figures[world].back());
    }
  }
  if (rounds > 1) {
    std::printf("best of %d rounds, column by column:\n", rounds);
    for (int world = 0; world < 2; ++world) Print(worlds[world].first, Best(figures[world]));
  }
  return 0;
}
