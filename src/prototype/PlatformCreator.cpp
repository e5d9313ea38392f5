#include "prototype/PlatformCreator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

PlatformCreator::PlatformCreator(int maxMutations, LaneDraws draws)
    : countMutationsMaxForObject(maxMutations), draws(std::move(draws)) {}

std::string PlatformCreator::createPlatform(int direction) { return getPlatformName(createMutationCode(direction)); }

int PlatformCreator::createMutationCode(int direction) {
  // "Greater than": a draw of exactly the chance still mutates.
  if (draws.value() > chanceToMutation) return MUTATION_CLEAR;

  std::vector<int> candidates;
  candidates.reserve(static_cast<std::size_t>(countMutations));
  for (int i = 0; i < countMutations; ++i) {
    candidates.push_back(static_cast<int>(std::pow(10.0f, static_cast<float>(i))));
  }
  // A platform never points back the way the lane came, and the error flag is never drawn.
  std::erase(candidates, direction == DIRECTION_LEFT ? MUTATION_RIGHT : MUTATION_LEFT);
  std::erase(candidates, MUTATION_ERROR);

  std::vector<int> shuffled;
  while (!candidates.empty()) {
    const int index = draws.range(0, static_cast<int>(candidates.size()));
    shuffled.push_back(candidates[index]);
    candidates.erase(candidates.begin() + index);
  }
  // More flags than candidates (a maximum above 3) take every candidate once: a flag is never counted twice.
  const int flags = std::min(CountFlags(draws.value()), static_cast<int>(shuffled.size()));
  return std::accumulate(shuffled.begin(), shuffled.begin() + flags, MUTATION_CLEAR);
}

int PlatformCreator::CountFlags(float v) const {
  for (int i = 1; i <= countMutationsMaxForObject; ++i) {
    if (v > 1.0f / std::pow(2.0f, static_cast<float>(i))) return i;
  }
  return 1;
}

std::string PlatformCreator::getPlatformName(int codeMutation) {
  const auto named = std::find_if(NAMED_CODES.begin(), NAMED_CODES.end(),
                                  [codeMutation](const NamedCode& each) { return each.code == codeMutation; });
  return std::string(named == NAMED_CODES.end() ? NAME_CLEAR : named->name);
}
