#pragma once

#include <cstdint>
#include <string>

namespace platform {

/// One value of a settings file under its key, at the width the file keeps it (64 bits, where the game counts in 32).
struct StoredValue {
  std::string key;
  std::int64_t value = 0;

  friend bool operator==(const StoredValue&, const StoredValue&) = default;
};

}  // namespace platform
