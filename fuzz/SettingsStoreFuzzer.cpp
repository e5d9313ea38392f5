// Opens the settings store on a file of arbitrary bytes. The store must never crash or throw; and when it says its
// values outlive the session, a value it stored must read back, also after the store is opened again.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Log.h"
#include "platform/settings/SqliteSettingsStore.h"

namespace {

namespace fs = std::filesystem;

/// A folder of this process's own, in memory where the system has such a folder: every write is synced.
const fs::path& Folder() {
  static const fs::path folder = [] {
    const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("hopway-settings-fuzz-" + std::to_string(::getpid()));
  }();
  return folder;
}

constexpr const char* KEY = "KEY_LEVEL";
constexpr int VALUE = 7;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  platform::Log::SetSink([](std::string_view, std::string_view) {});  // every damaged file is logged
  std::atexit([] { fs::remove_all(Folder()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fs::remove_all(Folder());  // the files a damaged one was set aside as, too
  fs::create_directories(Folder());
  const fs::path file = Folder() / "settings.db";
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  bool persistent = false;
  {
    platform::SqliteSettingsStore store(file);
    store.GetInt("KEY_BEST_SCORE", 0);
    store.SetInt(KEY, VALUE);
    persistent = store.IsPersistent();
    if (store.GetInt(KEY, 1) != VALUE) std::abort();  // a write was lost at once
    store.SetInt("KEY_DAY", 0);
    store.DeleteAll();
    store.SetInt(KEY, VALUE);
  }
  if (persistent && platform::SqliteSettingsStore(file).GetInt(KEY, 1) != VALUE) std::abort();  // lost on closing
  return 0;
}
