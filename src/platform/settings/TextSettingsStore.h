#pragma once

#include <set>
#include <string>

#include "platform/settings/SettingsStore.h"
#include "platform/settings/TextStorage.h"

namespace platform {

/// The settings store of the browser: each value a decimal text in a text storage (the page's local storage), under
/// the settings key behind a prefix of the game's own, so that the other keys of the site are never read, written
/// or deleted. Keys are kept byte for byte: a byte outside letters, digits, "_", "-" and "." is written as "%XX".
///
/// A write is in the storage before SetInt returns; one the storage refuses is logged. A stored text that is not a
/// whole number in the range of an int (changed by hand) reads as the default and is reported once per key.
class TextSettingsStore final : public SettingsStore {
 public:
  /// The prefix of the game's keys.
  static constexpr const char* kPrefix = "hopway:";

  explicit TextSettingsStore(TextStorage& storage) : storage_(storage) {}

  int GetInt(std::string_view key, int defaultValue) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteAll() override;

  /// The storage key of a settings key: "KEY_LEVEL" is "hopway:KEY_LEVEL".
  static std::string StorageKey(std::string_view key);

 private:
  TextStorage& storage_;
  std::set<std::string, std::less<>> reportedKeys_;  // keys whose text was reported as no number
};

}  // namespace platform
