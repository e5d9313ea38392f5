#include "app/PlayerSkill.h"

#include <array>

namespace app {
namespace {

// Reaction medians as the issue of the player model set them, inside the range published for two-choice visual
// reactions; timing, taps and slips are our own assumptions (content/player-model.md).
constexpr std::array<PlayerSkill, 3> kSkills{{
    {.name = "novice",
     .reactionMedian = 0.30,
     .reactionSpread = 0.25,
     .timingMean = -0.06,
     .timingSpread = 0.09,
     .tapMedian = 0.12,
     .wrongSide = 0.002,
     .wrongSideLying = 0.08,
     .hesitation = 0.03,
     .hesitationMedian = 0.35},
    {.name = "casual",
     .reactionMedian = 0.22,
     .reactionSpread = 0.22,
     .timingMean = -0.04,
     .timingSpread = 0.06,
     .tapMedian = 0.10,
     .wrongSide = 0.0007,
     .wrongSideLying = 0.03,
     .hesitation = 0.015,
     .hesitationMedian = 0.25},
    {.name = "expert",
     .reactionMedian = 0.16,
     .reactionSpread = 0.18,
     .timingMean = -0.03,
     .timingSpread = 0.04,
     .tapMedian = 0.08,
     .wrongSide = 0.0002,
     .wrongSideLying = 0.01,
     .hesitation = 0.005,
     .hesitationMedian = 0.15},
}};

}  // namespace

std::optional<PlayerSkill> FindSkill(std::string_view name) {
  for (const PlayerSkill& skill : kSkills) {
    if (skill.name == name) return skill;
  }
  return std::nullopt;
}

}  // namespace app
