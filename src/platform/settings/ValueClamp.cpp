/*
 * Narrows stored 64-bit numbers to int, remembering which keys it has already warned about.
 */
#include "platform/settings/ValueClamp.h"

#include <algorithm>
#include <limits>

#include "platform/Log.h"

namespace platform {

int ValueClamp::operator()(std::string_view key, std::int64_t stored) {
  constexpr std::int64_t lowest = std::numeric_limits<int>::min();
  constexpr std::int64_t highest = std::numeric_limits<int>::max();
  const auto value = static_cast<int>(std::clamp(stored, lowest, highest));
  // Only a value the clamp changed reaches the set, and emplace reports false for a key already in
  // it, which keeps repeats quiet.
  if (value != stored && reported_.emplace(key).second) {
    Log::Warning("Settings store: \"" + std::string(key) + "\" holds " + std::to_string(stored) +
                 ", beyond the whole numbers the game counts in; it reads as " + std::to_string(value));
  }
  return value;
}

}  // namespace platform
