/*
 * Checks how SqliteSettingsStore behaves on a usable file: values last from one store to the next,
 * writes are committed and synced before returning, and a failed write is logged without throwing.
 * Several tests watch from outside the store, through a second SQLite connection or a file system
 * layer that counts syncs. The last test covers DefaultSettingsPath, which needs its environment
 * variable redirected for the call.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "platform/settings/DefaultSettingsPath.h"
#include "platform/settings/LogCapture.h"
#include "platform/settings/RawDatabase.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/SyncCountingVfs.h"
#include "platform/settings/TempDirectory.h"

namespace platform {
namespace {

class SqliteSettingsStoreTest : public ::testing::Test {
 protected:
  testing::TempDirectory folder;
  testing::LogCapture log;
  const std::filesystem::path file = folder / "settings.db";
};

TEST_F(SqliteSettingsStoreTest, ValuesAndDeletionsOutliveTheStore) {
  {
    SqliteSettingsStore store(file);
    EXPECT_TRUE(store.IsPersistent());
    store.SetInt("KEY_LEVEL", 7);
    store.SetInt("KEY_SOUND", 0);
  }
  {
    SqliteSettingsStore store(file);
    EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 7);
    // The stored value is 0 and the default 1, so a lost value cannot pass for a kept one.
    EXPECT_EQ(store.GetInt("KEY_SOUND", 1), 0);
    store.DeleteAll();
    // Written after the deletion in the same session; the third store must see both the deletion
    // and this value.
    store.SetInt("KEY_DAY", 0);
  }
  SqliteSettingsStore store(file);
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 1);
  EXPECT_EQ(store.GetInt("KEY_SOUND", 1), 1);
  EXPECT_EQ(store.GetInt("KEY_DAY", 1), 0);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SqliteSettingsStoreTest, CreatesAMissingFolder) {
  const auto nested = folder / "a" / "b" / "settings.db";
  // The temporary store is destroyed at the end of the statement, so the next line has to read the
  // value from disk.
  SqliteSettingsStore(nested).SetInt("KEY_LEVEL", 4);
  EXPECT_EQ(SqliteSettingsStore(nested).GetInt("KEY_LEVEL", 1), 4);
}

// Another connection sees each value as soon as SetInt returns: nothing waits in an open transaction.
TEST_F(SqliteSettingsStoreTest, EachWriteIsCommittedBeforeTheCallReturns) {
  SqliteSettingsStore store(file);
  testing::RawDatabase outside(file);
  EXPECT_EQ(outside.Query("PRAGMA journal_mode"), "wal");
  for (int level = 1; level <= 3; ++level) {
    store.SetInt("KEY_LEVEL", level);
    EXPECT_EQ(outside.Query("SELECT value FROM settings WHERE key = 'KEY_LEVEL'"), std::to_string(level));
  }
}

// A kill cannot tell a synced commit from one left in the system's cache; a power cut can. So count the syncs.
TEST_F(SqliteSettingsStoreTest, EachWriteWaitsForTheDiskBeforeTheCallReturns) {
  // Declared before the store so that it is in place when the file is opened and outlives the
  // connection.
  testing::SyncCountingVfs disk;
  SqliteSettingsStore store(file);
  for (int level = 1; level <= 3; ++level) {
    // Counted afresh for each write, which keeps syncs from opening the file or from earlier
    // writes out of the comparison.
    const int syncsBefore = disk.Syncs();
    store.SetInt("KEY_LEVEL", level);
    EXPECT_GE(disk.Syncs(), syncsBefore + 1) << "write " << level;
  }
  const int syncsBefore = disk.Syncs();
  store.DeleteAll();
  EXPECT_GE(disk.Syncs(), syncsBefore + 1) << "delete all";
}

TEST_F(SqliteSettingsStoreTest, FailedWriteIsLoggedAndTheStoreCarriesOn) {
  SqliteSettingsStore store(file);
  store.SetInt("KEY_LEVEL", 2);
  testing::RawDatabase other(file);
  other.Exec("BEGIN EXCLUSIVE");  // another program holds the write lock past the store's patience

  EXPECT_NO_THROW(store.SetInt("KEY_LEVEL", 3));
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, "error");
  EXPECT_NE(log.Lines()[0].text.find("\"KEY_LEVEL\""), std::string::npos) << log.Lines()[0].text;
  // In WAL mode readers are not blocked by another connection's write transaction, so the last
  // committed value, 2, is still readable.
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 2);

  other.Exec("COMMIT");
  store.SetInt("KEY_LEVEL", 3);
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 3);
  EXPECT_EQ(log.Lines().size(), 1u);
}

TEST(DefaultSettingsPathTest, IsSettingsDbInTheGamesPreferenceFolder) {
  testing::TempDirectory dataHome;
  const char* previous = getenv("XDG_DATA_HOME");
  // Copied into a string because the pointer from getenv may no longer be valid once setenv
  // changes the variable.
  const std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
  setenv("XDG_DATA_HOME", dataHome.Path().c_str(), 1);

  const auto path = DefaultSettingsPath();

  // Restored before the checks, and unset again if it was not set, so that later tests in the
  // process see the original environment.
  saved ? setenv("XDG_DATA_HOME", saved->c_str(), 1) : unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(path.lexically_normal(), (dataHome / "Hopway" / "Hopway" / "settings.db").lexically_normal());
  // The call must also have created the folder, since the test made only the data home itself.
  EXPECT_TRUE(std::filesystem::is_directory(path.parent_path()));
}

}  // namespace
}  // namespace platform
