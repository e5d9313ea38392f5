/*
 * Keeps integers in a map by key: reading looks up the view without making a string, and only
 * writing copies the key.
 */
#include "platform/settings/MemorySettingsStore.h"

namespace platform {

int MemorySettingsStore::GetInt(std::string_view key, int defaultValue) {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void MemorySettingsStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void MemorySettingsStore::DeleteAll() { values_.clear(); }

}  // namespace platform
