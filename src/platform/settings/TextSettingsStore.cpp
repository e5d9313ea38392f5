/*
 * Stores each integer as decimal text under the prefix plus the encoded key. Reads build the same
 * storage key and give the default when the text is missing or does not parse. DeleteAll finds its
 * keys by the prefix alone.
 */
#include "platform/settings/TextSettingsStore.h"

#include <charconv>
#include <optional>

#include "platform/Log.h"

namespace platform {
namespace {

bool KeptAsIs(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
         c == '.';
}

std::optional<int> ParseInt(const std::string& text) {
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first unusable character, so "12x" leaves `stop` short of `end` and is
  // refused, as is a number outside int.
  if (error != std::errc() || stop != end || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

// A colon in the name becomes "%3A", so no named prefix can be the start of another, which
// DeleteAll depends on.
std::string TextSettingsStore::NamedPrefix(std::string_view name) { return "hopway@" + Encoded(name) + ":"; }

std::string TextSettingsStore::Encoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string stored;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeptAsIs(byte)) {
      stored += c;
    } else {
      // The high four bits come first: a space, 0x20, gives digits 2 and 0, hence "%20".
      stored += {'%', kHex[byte >> 4], kHex[byte & 15]};
    }
  }
  return stored;
}

int TextSettingsStore::GetInt(std::string_view key, int defaultValue) {
  const std::optional<std::string> text = storage_.Get(StorageKey(key));
  if (!text) return defaultValue;
  if (const std::optional<int> value = ParseInt(*text)) return *value;
  if (reportedKeys_.emplace(key).second) {
    Log::Warning("Settings store: \"" + std::string(key) + "\" holds \"" + *text +
                 "\", which is no number; it reads as the default");
  }
  return defaultValue;
}

void TextSettingsStore::SetInt(std::string_view key, int value) {
  if (!storage_.Set(StorageKey(key), std::to_string(value))) {
    Log::Error("Settings store cannot write \"" + std::string(key) + "\" (the browser's storage refuses it)");
  }
}

void TextSettingsStore::DeleteAll() {
  for (const std::string& key : storage_.KeysStartingWith(prefix_)) storage_.Remove(key);
}

}  // namespace platform
