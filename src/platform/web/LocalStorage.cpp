#include "platform/web/LocalStorage.h"

#include <emscripten.h>

#include <cstdlib>
#include <sstream>

#include "platform/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/TextSettingsStore.h"

namespace platform {
namespace {

// A browser that turns storage off for the page throws at the first use of window.localStorage: each call catches.
// The body is JavaScript, which clang-format would break (=== into == =).
// clang-format off
EM_JS(int, StorageUsable, (), {
  try {
    // Tries a real write, since a store that can be read may still refuse to be written. The probe
    // key is removed again.
    const probe = "hopway:probe";
    window.localStorage.setItem(probe, "1");
    window.localStorage.removeItem(probe);
    return 1;
  } catch (error) {
    return 0;
  }
});
// clang-format on

/// A copy of a text on the C heap, for the caller to free; 0 for none.
// clang-format off
EM_JS(char*, StorageGet, (const char* key), {
  let text = null;
  try {
    // A missing key gives null, and a throw leaves the null set above, so both read as no text. An
    // empty stored text still gets a copy of one byte, its terminator, and stays distinct from
    // none.
    text = window.localStorage.getItem(UTF8ToString(key));
  } catch (error) {
  }
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// clang-format on

// clang-format off
EM_JS(int, StorageSet, (const char* key, const char* text), {
  try {
    // The browser throws here when the page's quota is used up; the caller sees that as 0.
    window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    return 1;
  } catch (error) {
    return 0;
  }
});
// clang-format on

// clang-format off
EM_JS(void, StorageRemove, (const char* key), {
  try {
    window.localStorage.removeItem(UTF8ToString(key));
  } catch (error) {
  }
});
// clang-format on

/// The keys that start with `prefix`, one a line, on the C heap for the caller to free.
// clang-format off
EM_JS(char*, StorageKeys, (const char* prefix), {
  const start = UTF8ToString(prefix);
  const keys = [];
  try {
    for (let i = 0; i < window.localStorage.length; ++i) {
      // The browser decides the order of the keys, so callers cannot count on one.
      const key = window.localStorage.key(i);
      if (key.startsWith(start)) keys.push(key);
    }
  } catch (error) {
  }
  const text = keys.join("\n");
  const size = lengthBytesUTF8(text) + 1;
  const copy = _malloc(size);
  stringToUTF8(text, copy, size);
  return copy;
});
// clang-format on

// Under storage pressure a browser may clear a site's storage, saves and all, unless the site's storage is
// persistent. The browser decides (an installed app, a bookmarked site, a granted permission) and may say no
// without asking the player; either way the saves stay in local storage, and the console says which it is.
// clang-format off
EM_JS(void, AskToKeepStorage, (), {
  if (!navigator.storage || typeof navigator.storage.persist !== "function") {
    console.log("Saves: this browser cannot be asked to keep them; it may clear them when it runs short of space");
    return;
  }
  navigator.storage.persisted()
      .then((kept) => kept || navigator.storage.persist())
      .then((kept) => console.log(kept ? "Saves: the browser keeps them for good (persistent storage)"
                                       : "Saves: the browser did not grant persistent storage; it may clear them " +
                                         "when it runs short of space"),
            (error) => console.log("Saves: asking to keep them failed (" + error.message + ")"));
});
// clang-format on

/// Takes over a text StorageGet or StorageKeys made.
std::optional<std::string> Adopt(char* text) {
  // Null means no text and there is nothing to free. Otherwise the text must be copied before the
  // free, and the pointer is dead afterwards.
  if (!text) return std::nullopt;
  std::string copy(text);
  std::free(text);
  return copy;
}

/// The settings in the page's local storage.
class LocalStorageSettings final : public SettingsStore {
 public:
  LocalStorageSettings(std::unique_ptr<LocalStorage> storage, std::string prefix)
      : storage_(std::move(storage)), store_(*storage_, std::move(prefix)) {}
  int GetInt(std::string_view key, int defaultValue) override { return store_.GetInt(key, defaultValue); }
  void SetInt(std::string_view key, int value) override { store_.SetInt(key, value); }
  void DeleteAll() override { store_.DeleteAll(); }
  bool KeepsWrites() const override { return store_.KeepsWrites(); }

 private:
  // Must stay declared before store_: members are built in this order and destroyed in reverse,
  // and store_ is constructed on *storage_.
  std::unique_ptr<LocalStorage> storage_;
  TextSettingsStore store_;
};

}  // namespace

std::unique_ptr<LocalStorage> LocalStorage::Open() {
  // Callers must check for nullptr, which means that the page cannot write to its storage.
  if (!StorageUsable()) return nullptr;
  return std::unique_ptr<LocalStorage>(new LocalStorage());
}

std::optional<std::string> LocalStorage::Get(const std::string& key) { return Adopt(StorageGet(key.c_str())); }

bool LocalStorage::Set(const std::string& key, const std::string& text) {
  return StorageSet(key.c_str(), text.c_str()) != 0;
}

void LocalStorage::Remove(const std::string& key) { StorageRemove(key.c_str()); }

std::vector<std::string> LocalStorage::KeysStartingWith(const std::string& prefix) {
  // With no matching key the text is empty and getline reads no line, so the result is an empty
  // list and not one empty key.
  std::istringstream lines(Adopt(StorageKeys(prefix.c_str())).value_or(""));
  std::vector<std::string> keys;
  for (std::string key; std::getline(lines, key);) keys.push_back(key);
  return keys;
}

std::unique_ptr<SettingsStore> OpenPlayerSettings(const std::filesystem::path& named) {
  if (std::unique_ptr<LocalStorage> storage = LocalStorage::Open()) {
    AskToKeepStorage();
    return std::make_unique<LocalStorageSettings>(
        std::move(storage),
        named.empty() ? TextSettingsStore::kPrefix : TextSettingsStore::NamedPrefix(named.string()));
  }
  Log::Error(
      "Settings store: the browser keeps no storage for this page; settings are kept in memory for this "
      "session only");
  return std::make_unique<MemorySettingsStore>();
}

}  // namespace platform
