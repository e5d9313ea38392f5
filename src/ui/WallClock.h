#pragma once

#include <cstdint>
#include <functional>

/// The wall clock in Unix seconds. The free continue's cooldown counts real time, not game time, so that it runs on
/// while the game is paused or closed; tests hand the interface a clock of their own.
using WallClock = std::function<std::int64_t()>;

/// The system's wall clock.
std::int64_t SystemUnixSeconds();
