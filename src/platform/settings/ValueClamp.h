#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace platform {

/// Brings a stored value into the game's 32 bits. A value beyond them (written by hand, or by another program) reads
/// as the nearest one there is, never wrapped into another, and is reported in the log once for each key: a best
/// score of 4294967301 reads as 2147483647, not as 5 for the next game over to overwrite.
class ValueClamp {
 public:
  int operator()(std::string_view key, std::int64_t stored);

 private:
  std::set<std::string, std::less<>> reported_;
};

}  // namespace platform
