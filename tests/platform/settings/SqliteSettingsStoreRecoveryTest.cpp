/*
 * Opens the settings store on SQLite files that are damaged, oddly made or out of reach, and
 * checks what becomes of the file, its values and the log. Helper functions build each bad file
 * through a raw connection or by writing bytes, and parameterised tests run the same steps over
 * every case. A file that would lose writes must be set aside and replaced, one that keeps them
 * must be used as it is, and one that cannot be reached must be left alone. Each store is closed
 * before its file is read or opened again, so the later checks see what reached the disk.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <map>
#include <regex>
#include <set>

#include "platform/settings/LogCapture.h"
#include "platform/settings/RawDatabase.h"
#include "platform/settings/SqliteSettingsStore.h"
#include "platform/settings/TempDirectory.h"

// A settings file that cannot be used must never stop the game, and must never cost the player the file itself.
namespace platform {
namespace {

namespace fs = std::filesystem;

// Gives names only, in a set, so two listings compare equal whatever order the folder is walked
// in. A change inside a file does not show here.
std::set<std::string> NamesIn(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

std::vector<fs::path> SetAsideFiles(const fs::path& folder) {
  // The whole name has to match, so "settings.db.corrupt-17" and "settings.db.corrupt-17-2" count,
  // while the side file "settings.db.corrupt-17-wal" does not.
  static const std::regex asideName(R"(settings\.db\.corrupt-\d+(-\d+)?)");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (std::regex_match(entry.path().filename().string(), asideName)) files.push_back(entry.path());
  }
  return files;
}

// Neither a key nor a value column exists here, so the row in it gives the fresh store nothing to
// start with.
void MakeForeignSettingsTable(const fs::path& file) {
  // The connection is a temporary that closes at the end of this statement, so the store never
  // meets it. The other helpers that use one rely on the same.
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (name TEXT, amount INTEGER); INSERT INTO settings VALUES ('x', 1)");
}

// The key and value columns are there, but no write the store makes can succeed.
void MakeSettingsTableWithAnotherRequiredColumn(const fs::path& file) {
  // The third column is NOT NULL and has no default, so an insert that names just key and value is
  // refused, while the row already there can still be read.
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL, changed INTEGER NOT NULL);"
      "INSERT INTO settings VALUES ('KEY_LEVEL', 4, 0)");
}

// RAISE(IGNORE) skips the insert without an error: the statement reports success and the row is
// not there. Only reading a write back, or looking at the schema, can tell.
void MakeSettingsTableThatDropsWrites(const fs::path& file) {
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
      "CREATE TRIGGER drop_writes BEFORE INSERT ON settings BEGIN SELECT RAISE(IGNORE); END");
}

// The table takes the trial write the store makes when it opens the file, and then drops or refuses other writes.
void MakeSettingsTableThatDropsUpdates(const fs::path& file) {
  // An UPDATE of the existing key ends without an error and leaves it at 0. That 0 is also a real
  // value to carry over, not a sign of a missing one.
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
      "INSERT INTO settings VALUES ('KEY_JUMPED', 0);"
      "CREATE TRIGGER drop_updates BEFORE UPDATE ON settings BEGIN SELECT RAISE(IGNORE); END");
}

// The table takes a value only while no other key has it: a second key at the same level would be refused.
void MakeSettingsTableWithAUniqueValue(const fs::path& file) {
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
      "CREATE UNIQUE INDEX u ON settings(value); INSERT INTO settings VALUES ('KEY_LEVEL', 2)");
}

// Only rows with a value above 0 enter this index. The table is empty, so the case expects no
// carried values; a plain index on the same column is accepted in the trusted cases below.
void MakeSettingsTableWithAPartialIndex(const fs::path& file) {
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
      "CREATE INDEX p ON settings(value) WHERE value > 0");
}

// SQLite works the expression out for each row it indexes: "KEY_DAY" with the value 2 gives 7 / 2,
// which is 3 in whole numbers.
void MakeSettingsTableWithAnIndexOnAnExpression(const fs::path& file) {
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
      "CREATE INDEX e ON settings(length(key) / value)");
}

void MakeSettingsTableWithAGeneratedColumn(const fs::path& file) {
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL, twice AS (value * 2))");
}

// The one value is a word, which is no int, so it must not be carried over as a number.
void MakeSettingsTableWithATextValue(const fs::path& file) {
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);"
      "INSERT INTO settings VALUES ('KEY_SOUND', 'off')");
}

// With both columns in the key, ('KEY_LEVEL', 6) and ('KEY_LEVEL', 7) can stand side by side, so
// the key alone no longer picks one row. Here there is a single row, and its 6 can be carried
// over.
void MakeSettingsTableKeyedOnBothColumns(const fs::path& file) {
  testing::RawDatabase(file).Exec(
      "CREATE TABLE settings (key TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (key, value));"
      "INSERT INTO settings VALUES ('KEY_LEVEL', 6)");
}

// Found by the settings fuzz target: a settings file whose key index misses the row of "KEY_LEVEL", so that a
// write to it is lost. The quick check passes it; the full one does not.
void CopyFileWithAKeyIndexThatMissesARow(const fs::path& file) {
  fs::copy_file(fs::path(HOPWAY_TEST_DATA) / "platform/settings/fixtures/key-index-misses-a-row", file);
}

// The table's name in upper case, which SQL finds all the same.
void MakeUpperCaseSettingsTableWithAnotherRequiredColumn(const fs::path& file) {
  // Text in SQLite's schema table compares by case unless told otherwise, so looking there for
  // exactly "settings" would miss this table.
  testing::RawDatabase(file).Exec(
      "CREATE TABLE SETTINGS (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL, changed INTEGER NOT NULL)");
}

// Reading from a view works as from a table, but SQLite refuses an insert into one that has no
// INSTEAD OF trigger.
void MakeSettingsView(const fs::path& file) {
  testing::RawDatabase(file).Exec(
      "CREATE TABLE kept (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
      "CREATE VIEW settings AS SELECT key, value FROM kept");
}

void MakeDamagedPage(const fs::path& file) {
  {
    SqliteSettingsStore store(file);
    // Enough rows to spread the table over several pages, which the size check below depends on.
    for (int key = 0; key < 500; ++key) store.SetInt("KEY_" + std::to_string(key), key);
  }  // closing folds the journal back into the file
  std::string bytes = testing::ReadFile(file);
  const size_t pageSize = 4096;
  ASSERT_GT(bytes.size(), 3 * pageSize);
  // Bytes 4096 to 8191 are overwritten. Page 1, with the file header and the schema, stays whole,
  // so the file still looks like a database until the table itself is read.
  std::fill(bytes.begin() + pageSize, bytes.begin() + 2 * pageSize, '\xAB');  // page 2: the table's root
  testing::WriteFile(file, bytes);
}

struct DamagedCase {
  const char* name;
  std::function<void(const fs::path&)> damage;
  bool withSideFiles;                        // stale "-wal" and "-shm" files lie beside it
  std::map<std::string, int> readable = {};  // the values the fresh store starts with, read from the damaged one
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes of
// the struct.
void PrintTo(const DamagedCase& c, std::ostream* out) { *out << c.name; }

class DamagedSettingsFile : public ::testing::TestWithParam<DamagedCase> {
 protected:
  // Declared before the path, whose initialiser uses it. Each test gets a folder of its own.
  testing::TempDirectory folder;
  const fs::path file = folder / "settings.db";
};

// Damages a file, opens the store on it, checks the report and the carried values, then checks the
// file set aside and opens the replacement again.
TEST_P(DamagedSettingsFile, IsReportedOnceSetAsideWholeAndReplacedByAFreshStoreWithItsReadableValues) {
  GetParam().damage(file);
  if (GetParam().withSideFiles) {
    // Written after the damage is done, so that no SQLite connection used to make the file can
    // pick them up or clear them away.
    testing::WriteFile(folder / "settings.db-wal", "stale journal");
    testing::WriteFile(folder / "settings.db-shm", "stale index");
  }
  // Read before the store opens the file, as the copy that the file set aside is held against.
  const std::string damagedBytes = testing::ReadFile(file);
  {
    // The capture has to exist before the store, because the warning is written while the store is
    // being constructed.
    testing::LogCapture log;
    SqliteSettingsStore store(file);

    // An assertion that stops the test, since the lines below read the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, "warning");
    EXPECT_NE(log.Lines()[0].text.find(file.string()), std::string::npos) << log.Lines()[0].text;
    // One readable value gives "starts with the 1 value". The text stops before any plural ending,
    // so it would also match a message about several values.
    const std::string carried = GetParam().readable.empty()
                                    ? "none of its values could be read"
                                    : "starts with the " + std::to_string(GetParam().readable.size()) + " value";
    EXPECT_NE(log.Lines()[0].text.find(carried), std::string::npos) << log.Lines()[0].text;
    EXPECT_TRUE(store.IsPersistent());
    // No case lists -1 as a value, so a key that was not carried over shows up as a mismatch.
    for (const auto& [key, value] : GetParam().readable) EXPECT_EQ(store.GetInt(key, -1), value) << key;
    if (GetParam().readable.empty()) {
      EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 1);
    }
    // Shows that the fresh store takes writes; the value is looked for again after reopening.
    store.SetInt("KEY_LEVEL", 5);
  }

  const auto aside = SetAsideFiles(folder.Path());
  ASSERT_EQ(aside.size(), 1u);
  // Compared inside EXPECT_TRUE so that a failure prints the message and not kilobytes of binary
  // data.
  EXPECT_TRUE(testing::ReadFile(aside[0]) == damagedBytes) << "the kept file is not the damaged file as it was";
  if (GetParam().withSideFiles) {
    // The journal must follow under the new name plus "-wal", because SQLite finds a journal by
    // the name of its database.
    EXPECT_EQ(testing::ReadFile(aside[0].string() + "-wal"), "stale journal");
    EXPECT_TRUE(fs::exists(aside[0].string() + "-shm"));  // only an index of the journal: SQLite may reset it
  }

  // The second opening must be silent: the replacement is a sound file, so the player's loss is
  // reported just once.
  testing::LogCapture log;
  SqliteSettingsStore reopened(file);
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(reopened.GetInt("KEY_LEVEL", 1), 5);
}

// A case without a map of readable values expects the message that none could be read, whether its
// table is empty or unreadable. The names become part of the test names, so they must be unique
// and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedSettingsFile,
    ::testing::Values(
        DamagedCase{"NotADatabase",
                    [](const fs::path& file) { testing::WriteFile(file, std::string(8192, 'x') + "not a database"); },
                    false},
        DamagedCase{"NotADatabaseWithSideFiles",
                    [](const fs::path& file) { testing::WriteFile(file, "SQLite format 3 but not really"); }, true},
        DamagedCase{"ForeignSettingsTable", MakeForeignSettingsTable, false},
        DamagedCase{"SettingsTableWithAnotherRequiredColumn",
                    MakeSettingsTableWithAnotherRequiredColumn,
                    false,
                    {{"KEY_LEVEL", 4}}},
        DamagedCase{"SettingsTableThatDropsWrites", MakeSettingsTableThatDropsWrites, false},
        DamagedCase{"SettingsTableThatDropsUpdates", MakeSettingsTableThatDropsUpdates, false, {{"KEY_JUMPED", 0}}},
        DamagedCase{"SettingsTableWithAUniqueValue", MakeSettingsTableWithAUniqueValue, false, {{"KEY_LEVEL", 2}}},
        DamagedCase{"SettingsTableWithAPartialIndex", MakeSettingsTableWithAPartialIndex, false},
        DamagedCase{"SettingsTableWithAnIndexOnAnExpression", MakeSettingsTableWithAnIndexOnAnExpression, false},
        DamagedCase{"SettingsTableWithAGeneratedColumn", MakeSettingsTableWithAGeneratedColumn, false},
        DamagedCase{"SettingsTableWithATextValue", MakeSettingsTableWithATextValue, false},
        DamagedCase{"SettingsTableKeyedOnBothColumns", MakeSettingsTableKeyedOnBothColumns, false, {{"KEY_LEVEL", 6}}},
        DamagedCase{"SettingsView", MakeSettingsView, false},
        DamagedCase{"UpperCaseSettingsTableWithAnotherRequiredColumn",
                    MakeUpperCaseSettingsTableWithAnotherRequiredColumn, false},
        DamagedCase{"KeyIndexThatMissesARow", CopyFileWithAKeyIndexThatMissesARow, false, {{"KEY_LEVEL", 4}}},
        DamagedCase{"DamagedPage", MakeDamagedPage, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Tables made otherwise than the game makes its own, which keep every write all the same: the store takes them as
// they are, whatever text they were created with.
struct TrustedCase {
  const char* name;
  // May hold several statements, which run in one call. The table must accept an insert that names
  // key and value, and the value 3 under two keys.
  const char* schema;
};

void PrintTo(const TrustedCase& c, std::ostream* out) { *out << c.name; }

class TrustedSettingsFile : public ::testing::TestWithParam<TrustedCase> {
 protected:
  testing::TempDirectory folder;
  const fs::path file = folder / "settings.db";
};

TEST_P(TrustedSettingsFile, IsKeptAndKeepsEveryWrite) {
  {
    testing::RawDatabase made(file);
    made.Exec(GetParam().schema);
    // Both values are 3, so they also pass the case whose check allows only values under 4.
    made.Exec("INSERT INTO settings (key, value) VALUES ('KEY_LEVEL', 3), ('KEY_BEST_SCORE', 3)");
  }
  {
    testing::LogCapture log;
    SqliteSettingsStore store(file);
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 3);
    // The key already holds 3, so this is an overwrite. Where the key is declared ON CONFLICT
    // IGNORE, a plain INSERT would quietly leave the 3 in place.
    store.SetInt("KEY_LEVEL", 4);
    store.SetInt("KEY_BEST_SCORE", 4);  // the same value under two keys
    // The largest int, under a key the table does not have yet. The test wants it and the 4s kept
    // even where the table's own check allows only values under 4.
    store.SetInt("KEY_TIME_USE_LIFE", INT_MAX);
    store.SetInt("KEY_DAY", 0);
  }
  // A new store on the same file, so the values come from disk. Each fallback below differs from
  // the expected value, so a lost write cannot pass as a kept one.
  SqliteSettingsStore reopened(file);
  EXPECT_EQ(reopened.GetInt("KEY_LEVEL", 1), 4);
  EXPECT_EQ(reopened.GetInt("KEY_BEST_SCORE", 0), 4);
  EXPECT_EQ(reopened.GetInt("KEY_TIME_USE_LIFE", 0), INT_MAX);
  EXPECT_EQ(reopened.GetInt("KEY_DAY", 1), 0);
  EXPECT_TRUE(SetAsideFiles(folder.Path()).empty());
}

// In each of these tables the key column is unique by itself, unlike the table keyed on both
// columns above. Names, quoting, types, extra indexes and constraints may differ.
INSTANTIATE_TEST_SUITE_P(
    Tables, TrustedSettingsFile,
    ::testing::Values(
        TrustedCase{"NoSpaceBeforeTheBracket",
                    "CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)"},
        TrustedCase{"LowerCaseAndQuoted",
                    "create table \"settings\" (\"key\" text primary key not null, \"value\" integer not null)"},
        TrustedCase{"OtherSpellingsOfTheTypes", "CREATE TABLE Settings (KEY VARCHAR(64) PRIMARY KEY, VALUE INT)"},
        TrustedCase{
            "WithoutRowid",
            "CREATE TABLE settings (key TEXT NOT NULL, value INTEGER NOT NULL, PRIMARY KEY (key)) WITHOUT ROWID"},
        TrustedCase{"Strict", "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) STRICT"},
        TrustedCase{"ACheckConstraint",
                    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL CHECK (value < 4))"},
        TrustedCase{"AConflictClauseOnTheKey",
                    "CREATE TABLE settings (key TEXT PRIMARY KEY ON CONFLICT IGNORE NOT NULL, value INTEGER NOT NULL)"},
        TrustedCase{"AForeignKey",
                    "CREATE TABLE settings (key TEXT PRIMARY KEY, value INTEGER REFERENCES missing (id))"},
        TrustedCase{"AnIndexOnTheValueAndAUniqueOneOnTheKey",
                    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                    "CREATE INDEX by_value ON settings (value); CREATE UNIQUE INDEX by_key ON settings (key)"},
        TrustedCase{"ATriggerOnAnotherTable",
                    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
                    "CREATE TABLE other (x); CREATE TRIGGER elsewhere AFTER INSERT ON other BEGIN SELECT 1; END"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DamagedSettingsFileTest, ALaterDamagedFileNeverOverwritesAnEarlierOne) {
  testing::TempDirectory folder;
  // Keeps the expected warnings out of the test output; its lines are not checked here.
  testing::LogCapture log;
  for (const char* bytes : {"first damaged file", "second damaged file"}) {
    testing::WriteFile(folder / "settings.db", bytes);
    // Opening is enough to have the file set aside. The store closes at the end of each pass,
    // before the next bad file is written under the same name.
    SqliteSettingsStore store(folder / "settings.db");
  }
  std::set<std::string> kept;
  // Collects contents, not names: had the second file replaced the first, only one text would be
  // left.
  for (const auto& file : SetAsideFiles(folder.Path())) kept.insert(testing::ReadFile(file));
  EXPECT_EQ(kept, (std::set<std::string>{"first damaged file", "second damaged file"}));
}

struct UnavailablePath {
  fs::path path;
  std::unique_ptr<testing::RawDatabase> lockHolder;  // another program's connection, held through the test
};

struct UnavailableCase {
  const char* name;
  std::function<UnavailablePath(const testing::TempDirectory&)> prepare;
};

void PrintTo(const UnavailableCase& c, std::ostream* out) { *out << c.name; }

class UnavailableSettingsFile : public ::testing::TestWithParam<UnavailableCase> {};

// Out of reach is not damaged: the file is left exactly as it was, and the session keeps its values in memory.
TEST_P(UnavailableSettingsFile, FallsBackToMemoryLoggedOnceAndTouchesNothing) {
  testing::TempDirectory folder;
  // Declared after the folder and so destroyed before it: a connection held here closes while its
  // file still exists.
  const UnavailablePath unavailable = GetParam().prepare(folder);
  // Listed after the case is prepared, so the files the case itself made are counted as already
  // there.
  const auto namesBefore = NamesIn(folder.Path());
  testing::LogCapture log;

  SqliteSettingsStore store(unavailable.path);
  // This write goes to memory and must not add a second line to the log.
  store.SetInt("KEY_LEVEL", 9);

  EXPECT_FALSE(store.IsPersistent());
  EXPECT_EQ(store.GetInt("KEY_LEVEL", 1), 9);
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_EQ(log.Lines()[0].level, "error");
  // Nothing was set aside, and no new database or journal was left behind.
  EXPECT_EQ(NamesIn(folder.Path()), namesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnavailableSettingsFile,
    ::testing::Values(UnavailableCase{"NoPath", [](const testing::TempDirectory&) { return UnavailablePath{}; }},
                      UnavailableCase{"FolderIsAFile",
                                      [](const testing::TempDirectory& folder) {
                                        // A plain file stands where the folder should be, so no
                                        // folder can be created there and no database opened below
                                        // it.
                                        testing::WriteFile(folder / "saves", "a file, not a folder");
                                        return UnavailablePath{folder / "saves" / "settings.db", nullptr};
                                      }},
                      UnavailableCase{"PathIsAFolder",
                                      [](const testing::TempDirectory& folder) {
                                        // The folder bears the database's own name, so SQLite has
                                        // no file to open.
                                        fs::create_directory(folder / "settings.db");
                                        return UnavailablePath{folder / "settings.db", nullptr};
                                      }},
                      UnavailableCase{
                          "LockedByAnotherProgram",
                          [](const testing::TempDirectory& folder) {
                            // A rollback journal, so that even switching the file to WAL needs the lock.
                            auto holder = std::make_unique<testing::RawDatabase>(folder / "settings.db");
                            holder->Exec(
                                "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)");
                            // The transaction is left open on purpose. In rollback mode its
                            // exclusive lock keeps other connections from reading as well as
                            // writing, even within the same process.
                            holder->Exec("BEGIN EXCLUSIVE");
                            // The connection is handed to the test with the path. If it closed
                            // when this function returns, the transaction would roll back and the
                            // lock would be gone before the store opens.
                            return UnavailablePath{folder / "settings.db", std::move(holder)};
                          }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace platform
