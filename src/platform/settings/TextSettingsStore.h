#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "platform/settings/SettingsStore.h"
#include "platform/settings/TextStorage.h"
#include "platform/settings/ValueClamp.h"

namespace platform {

/// The settings store of the browser: each value a decimal text in a text storage (the page's local storage), under
/// the settings key behind a prefix ("hopway:" for the player's save, "hopway@NAME:" for a save of that name), so that
/// the site's other keys and the other saves are never read, written or deleted. Keys and names are kept byte for
/// byte: a byte outside letters, digits, "_", "-" and "." is written as "%XX".
///
/// A write is in the storage before SetInt returns; one the storage refuses is logged, and KeepsWrites is false until
/// a later write is taken. A stored text that is not a whole number (changed by hand) reads as the default and is
/// reported once per key; a whole number beyond 32 bits reads as the nearest (ValueClamp).
class TextSettingsStore final : public SettingsStore {
 public:
  /// The prefix of the player's own save.
  static constexpr const char* kPrefix = "hopway:";

  explicit TextSettingsStore(TextStorage& storage, std::string prefix = kPrefix)
      : storage_(storage), prefix_(std::move(prefix)) {}

  /// The prefix of the save named `name`: "hopway@demo:".
  static std::string NamedPrefix(std::string_view name);

  int GetInt(std::string_view key, int defaultValue) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteAll() override;
  bool KeepsWrites() const override { return keepsWrites_; }

 private:
  /// The storage key of a settings key: "KEY_LEVEL" is "hopway:KEY_LEVEL" in the player's save.
  std::string StorageKey(std::string_view key) const { return prefix_ + Encoded(key); }
  static std::string Encoded(std::string_view text);

  TextStorage& storage_;
  std::string prefix_;
  std::set<std::string, std::less<>> reportedKeys_;  // keys whose text was reported as no number
  ValueClamp clamp_;
  bool keepsWrites_ = true;  // the last write was taken
};

}  // namespace platform
