#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/settings/SqliteSettingsStore.h"

// The settings store on a real file in the temp folder: each write waits for its sync to the disk.
namespace {

class SettingsFolder {
 public:
  SettingsFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "hopway-settings-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) path = pattern;
  }
  ~SettingsFolder() {
    std::error_code ignored;
    if (!path.empty()) std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path File() const { return path.empty() ? path : path / "settings.db"; }

 private:
  std::filesystem::path path;
};

void SettingsSetInt(benchmark::State& state) {
  SettingsFolder folder;
  platform::SqliteSettingsStore store(folder.File());
  if (!store.IsPersistent()) state.SkipWithError("no settings file in the temp folder");
  int value = 0;
  for (auto _ : state) store.SetInt("KEY_BEST_SCORE", ++value);
}
BENCHMARK(SettingsSetInt)->Unit(benchmark::kMicrosecond)->UseRealTime();  // the wait is for the disk

void SettingsGetInt(benchmark::State& state) {
  SettingsFolder folder;
  platform::SqliteSettingsStore store(folder.File());
  if (!store.IsPersistent()) state.SkipWithError("no settings file in the temp folder");
  store.SetInt("KEY_BEST_SCORE", 42);
  for (auto _ : state) benchmark::DoNotOptimize(store.GetInt("KEY_BEST_SCORE", 0));
}
BENCHMARK(SettingsGetInt);

}  // namespace
