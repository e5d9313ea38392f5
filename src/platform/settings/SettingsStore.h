#pragma once

#include <string_view>

namespace platform {

/// Integer values under text keys that outlive the application: the game's saved state.
/// Reads and writes never fail from the caller's point of view; a store reports its own trouble in the log.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;

  /// The value stored under `key`, or `defaultValue` when the key was never written.
  virtual int GetInt(std::string_view key, int defaultValue) = 0;
  /// Stores `value` under `key`; it is kept before the call returns.
  virtual void SetInt(std::string_view key, int value) = 0;
  /// Removes every key.
  virtual void DeleteAll() = 0;

  /// Whether every value written so far will outlive the session: false while a write the store could not make waits
  /// to be made, and for good in a store that keeps its values in memory.
  virtual bool KeepsWrites() const { return true; }
  /// Makes once more the writes that wait, if any; called now and then while the game runs.
  virtual void RetryWrites() {}
};

}  // namespace platform
