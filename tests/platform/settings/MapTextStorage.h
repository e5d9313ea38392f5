#pragma once

#include <map>
#include <string>

#include "platform/settings/TextStorage.h"

namespace platform::testing {

/// A browser's local storage as a map, shared by every key of the site; it can be told to refuse writes, as a full
/// or turned-off storage does.
class MapTextStorage final : public TextStorage {
 public:
  std::optional<std::string> Get(const std::string& key) override {
    const auto found = texts.find(key);
    return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
  }
  bool Set(const std::string& key, const std::string& text) override {
    if (refuseWrites) return false;
    texts[key] = text;
    return true;
  }
  void Remove(const std::string& key) override { texts.erase(key); }
  std::vector<std::string> KeysStartingWith(const std::string& prefix) override {
    std::vector<std::string> keys;
    for (const auto& [key, text] : texts) {
      if (key.starts_with(prefix)) keys.push_back(key);
    }
    return keys;
  }

  std::map<std::string, std::string> texts;
  bool refuseWrites = false;
};

}  // namespace platform::testing
