/*
 * Reads the system clock in whole seconds, dropping the fraction: 12.9 gives 12.
 */
#include "ui/WallClock.h"

#include <chrono>

std::int64_t SystemUnixSeconds() {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}
