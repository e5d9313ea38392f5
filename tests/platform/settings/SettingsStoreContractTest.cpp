/*
 * Runs one set of tests against four ways of keeping settings: memory, an SQLite file, SQLite
 * without a path, and text storage like a browser's. Each test gets a new folder and a store
 * opened by its parameter, then works through the SettingsStore interface alone. A new kind of
 * store joins by adding an entry to the list at the end.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>

#include "platform/settings/LogCapture.h"
#include "platform/settings/MapTextStorage.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TempDirectory.h"
#include "platform/settings/TextSettingsStore.h"

// What every settings store promises, whatever keeps the values.
namespace platform {
namespace {

struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<SettingsStore>(const testing::TempDirectory&)> open;
};

// GoogleTest finds this by argument-dependent lookup, so a failure shows the store's name instead
// of the bytes of the struct.
void PrintTo(const StoreKind& c, std::ostream* out) { *out << c.name; }

class SettingsStoreContract : public ::testing::TestWithParam<StoreKind> {
 protected:
  // Declared before the store, so the sink is in place when opening it logs something.
  testing::LogCapture log;  // the in-memory fallback reports itself; that is not what these tests are about
  testing::TempDirectory folder;
  // Declared last, so it is destroyed first and closes its file before the folder goes.
  std::unique_ptr<SettingsStore> store = GetParam().open(folder);
};

TEST_P(SettingsStoreContract, MissingKeyReadsAsTheDefaultGiven) {
  EXPECT_EQ(store->GetInt("KEY_LEVEL", 1), 1);
  // A second, different default shows that the first read did not store the default it returned.
  EXPECT_EQ(store->GetInt("KEY_LEVEL", -7), -7);
}

TEST_P(SettingsStoreContract, KeepsEveryValueUnderItsOwnKey) {
  const std::pair<std::string, int> values[] = {
      {"KEY_LEVEL", 20},
      {"KEY_BEST_SCORE", INT_MAX},
      {"KEY_TIME_USE_LIFE", INT_MIN},
      {"", 5},                                 // an empty key is a key like any other
      {"it's'); DROP TABLE settings; --", 6},  // keys are data, never part of a statement
      {std::string("nul\0inside", 10), 7},     // the whole key counts, not up to a zero byte
      {"nul", 8},
      {"clé ünïcode", 9},
  };
  // All writes come before the first read, so keys that collide show up. Were the ten-byte key cut
  // at its zero byte, the later write of 8 to "nul" would replace its 7.
  for (const auto& [key, value] : values) store->SetInt(key, value);
  for (const auto& [key, value] : values) EXPECT_EQ(store->GetInt(key, 0), value) << key;
}

TEST_P(SettingsStoreContract, LaterWriteReplacesTheValue) {
  store->SetInt("KEY_DAY", 1);
  // Zero must count as a stored value: a store that took it for missing would return the default,
  // 1.
  store->SetInt("KEY_DAY", 0);
  EXPECT_EQ(store->GetInt("KEY_DAY", 1), 0);
}

TEST_P(SettingsStoreContract, DeleteAllLeavesOnlyDefaultsAndTheStoreUsable) {
  store->SetInt("KEY_LEVEL", 12);
  store->SetInt("KEY_INFINITE", 1);
  store->DeleteAll();
  EXPECT_EQ(store->GetInt("KEY_LEVEL", 1), 1);
  EXPECT_EQ(store->GetInt("KEY_INFINITE", 0), 0);
  store->SetInt("KEY_LEVEL", 3);
  EXPECT_EQ(store->GetInt("KEY_LEVEL", 1), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, SettingsStoreContract,
    ::testing::Values(
        StoreKind{"Memory", [](const testing::TempDirectory&) { return std::make_unique<MemorySettingsStore>(); }},
        StoreKind{"SqliteFile",
                  [](const testing::TempDirectory& folder) {
                    return std::make_unique<SqliteSettingsStore>(folder / "settings.db");
                  }},
        StoreKind{"SqliteInMemoryFallback",
                  [](const testing::TempDirectory&) { return std::make_unique<SqliteSettingsStore>(""); }},
        StoreKind{"BrowserStorage",
                  [](const testing::TempDirectory&) -> std::unique_ptr<SettingsStore> {
                    // The store keeps its storage, as the browser's page does.
                    struct Kept final : SettingsStore {
                      // Must stay above the store, which is constructed from it and is destroyed
                      // before it.
                      testing::MapTextStorage storage;
                      TextSettingsStore store{storage};
                      int GetInt(std::string_view key, int value) override { return store.GetInt(key, value); }
                      void SetInt(std::string_view key, int value) override { store.SetInt(key, value); }
                      void DeleteAll() override { store.DeleteAll(); }
                    };
                    return std::make_unique<Kept>();
                  }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
