#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/settings/SettingsStore.h"

namespace platform {

/// A settings store that lives only as long as the object: for tests and for a game that could not open its file.
class MemorySettingsStore final : public SettingsStore {
 public:
  int GetInt(std::string_view key, int defaultValue) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteAll() override;
  /// Nothing outlives the session.
  bool KeepsWrites() const override { return false; }

 private:
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace platform
