#pragma once

#include <optional>
#include <string_view>

namespace app {

/// How a kind of player plays: how fast they react, how well they keep the rhythm, how long a tap lasts, and how
/// often they slip. Times are real seconds; content/player-model.md says where each number comes from.
struct PlayerSkill {
  std::string_view name;
  /// Reaction time from seeing where the next hop goes to the press: log-normal, this median and log spread.
  double reactionMedian = 0;
  double reactionSpread = 0;
  /// A press aimed at a landing comes this much after it on average (negative: early), with this spread.
  double timingMean = 0;
  double timingSpread = 0;
  /// How long a tap is held: log-normal, this median, a log spread of 0.3.
  double tapMedian = 0;
  /// Chance per hop of tapping the wrong side, on a plain platform and on a lying one (the side turns there).
  double wrongSide = 0;
  double wrongSideLying = 0;
  /// Chance per hop of hesitating, and the median of the pause (log-normal, log spread 0.5).
  double hesitation = 0;
  double hesitationMedian = 0;
};

/// The skills `--autoplay=SKILL` takes: "novice", "casual" and "expert".
std::optional<PlayerSkill> FindSkill(std::string_view name);

/// "novice, casual or expert", for the command line's refusal.
constexpr std::string_view kSkillNames = "novice, casual or expert";

}  // namespace app
