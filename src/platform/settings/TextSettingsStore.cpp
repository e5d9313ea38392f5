/*
 * Turns integer settings into decimal texts and back, over a text storage held by reference, which
 * must outlive the store. Reads and writes build the same encoded key, so a value is found where
 * it was put. Text is parsed at 64 bits, then clamped per key.
 */
#include "platform/settings/TextSettingsStore.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/Log.h"

namespace platform {
namespace {

bool KeptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '.';
}

/// The whole number a text spells, at any width: one beyond 64 bits is taken as the nearest 64-bit one, since it
/// is clamped into the game's 32 afterwards all the same.
std::optional<std::int64_t> ParseWholeNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Trailing characters refuse the text, as in "12abc". An overflowing number still has all its
  // digits consumed, so it passes on to the range check.
  if (text.empty() || stop != end) return std::nullopt;
  if (error == std::errc::result_out_of_range) {
    return text.front() == '-' ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
  }
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace

// Encoding turns a colon in the name into "%3A", so the closing colon is unambiguous and no save's
// prefix begins another's.
std::string TextSettingsStore::NamedPrefix(std::string_view name) { return "hopway@" + Encoded(name) + ":"; }

std::string TextSettingsStore::Encoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string stored;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeptAsIs(byte)) {
      stored += c;
    } else {
      // High half first: a space (0x20) becomes "%20". "%" is itself encoded, so two different
      // keys never share a stored form.
      stored += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return stored;
}

int TextSettingsStore::GetInt(std::string_view key, int defaultValue) {
  const std::optional<std::string> text = storage_.Get(StorageKey(key));
  if (!text) return defaultValue;
  if (const std::optional<std::int64_t> value = ParseWholeNumber(*text)) return clamp_(key, *value);
  // emplace reports an insertion only the first time, which limits the warning to one per key.
  if (reportedKeys_.emplace(key).second) {
    Log::Warning("Settings store: \"" + std::string(key) + "\" holds \"" + *text +
                 "\", which is no number; it reads as the default");
  }
  return defaultValue;
}

void TextSettingsStore::SetInt(std::string_view key, int value) {
  // A refused value is not held for a retry.
  keepsWrites_ = storage_.Set(StorageKey(key), std::to_string(value));
  if (!keepsWrites_) {
    Log::Error("Settings store cannot write \"" + std::string(key) + "\" (the browser's storage refuses it)");
  }
}

void TextSettingsStore::DeleteAll() {
  for (const std::string& key : storage_.KeysStartingWith(prefix_)) storage_.Remove(key);
}

}  // namespace platform
