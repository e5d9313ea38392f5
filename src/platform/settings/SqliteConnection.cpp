#include "platform/settings/SqliteConnection.h"

#include <sqlite3.h>

namespace platform {
namespace {

// Another copy of the game may be writing at the same moment; its transactions are short.
constexpr int BUSY_TIMEOUT_MS = 500;

constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
// Anything in the file that can change or drop a write the store makes: a trigger, or a "settings" table defined
// otherwise than the store defines it (a CHECK, a conflict clause, another type). SQLite keeps a table's definition as
// it was written, without "IF NOT EXISTS"; every settings file the game has made holds exactly this one.
constexpr const char* ANYTHING_BUT_OURS =
    "SELECT COUNT(*) FROM sqlite_master WHERE type = 'trigger' OR (type = 'table' AND lower(name) = 'settings' AND "
    "sql IS NOT 'CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)')";
// How many columns the table "settings" has, and how many of those it should have. The table is looked up as SQL
// finds it, whatever the case of its name or what the schema table says its name is.
constexpr const char* SCHEMA_CHECK =
    "SELECT COUNT(*), COUNT(*) FILTER (WHERE lower(name) IN ('key', 'value')) FROM pragma_table_info('settings')";
constexpr const char* SELECT_VALUE = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* UPSERT_VALUE =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* DELETE_ALL = "DELETE FROM settings";
// The trial write made when a file is opened; it is rolled back and never stored.
constexpr std::string_view WRITE_CHECK_KEY = "write check";
constexpr int WRITE_CHECK_VALUE = 1;

/// Damage means the file itself is bad. A lock, a permission or a full disk is not damage: that file is left alone.
/// While the schema is being set up or tried, a plain error, a refused constraint or a type mismatch means a
/// "settings" object that is not ours.
OpenFailure Classify(int result, std::string reason, bool settingUpSchema) {
  const int primary = result & 0xff;
  const bool notOurs = primary == SQLITE_ERROR || primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH;
  const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || (settingUpSchema && notOurs);
  return {damaged, std::move(reason)};
}

/// Resets a statement and drops its bindings when an operation is done with it, whatever the outcome.
class StatementUse {
 public:
  explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  sqlite3_stmt* statement;
};

bool Stepped(int result) { return result == SQLITE_ROW || result == SQLITE_DONE; }

int BindKey(sqlite3_stmt* statement, std::string_view key) {
  // The bytes are only read while the statement runs, and StatementUse unbinds them before the call returns.
  return sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace

void SqliteConnection::DatabaseCloser::operator()(sqlite3* opened) const { sqlite3_close(opened); }
void SqliteConnection::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteConnection::SqliteConnection(const std::string& fileName) { failure = Open(fileName); }

SqliteConnection::~SqliteConnection() = default;

std::optional<OpenFailure> SqliteConnection::Open(const std::string& fileName) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(fileName.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  database.reset(opened);  // a handle comes back even when opening fails, and must be closed all the same
  if (result != SQLITE_OK) return Classify(result, LastError(), false);
  sqlite3_extended_result_codes(opened, 1);
  sqlite3_busy_timeout(opened, BUSY_TIMEOUT_MS);

  // Nothing is written before the checks pass, and closing must not fold a journal into the file or remove it:
  // a damaged file is kept exactly as it was found.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (auto damage = IntegrityCheck()) return damage;
  if (auto foreign = CheckSchema()) return foreign;
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  for (const char* setUp : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", CREATE_TABLE}) {
    if (const int done = sqlite3_exec(opened, setUp, nullptr, nullptr, nullptr); done != SQLITE_OK) {
      return Classify(done, LastError(), setUp == CREATE_TABLE);
    }
  }
  if (auto failed = Prepare(SELECT_VALUE, selectValue)) return failed;
  if (auto failed = Prepare(UPSERT_VALUE, upsertValue)) return failed;
  return Prepare(DELETE_ALL, deleteAll);
}

std::optional<OpenFailure> SqliteConnection::IntegrityCheck() {
  // The full check, not the quick one: a table whose key index misses a row loses every write to that key, and the
  // file is a few pages.
  StatementHandle check;
  if (auto failed = Prepare("PRAGMA integrity_check(1)", check)) return failed;
  if (const int result = sqlite3_step(check.get()); !Stepped(result)) return Classify(result, LastError(), false);
  const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
  const std::string text = verdict ? verdict : "no verdict";
  if (text == "ok") return std::nullopt;
  return OpenFailure{true, "check failed: " + text};
}

std::optional<OpenFailure> SqliteConnection::CheckSchema() {
  StatementHandle check;
  if (auto failed = Prepare(SCHEMA_CHECK, check)) return failed;
  if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW) return Classify(result, LastError(), false);
  const int columns = sqlite3_column_int(check.get(), 0);
  const int ours = sqlite3_column_int(check.get(), 1);
  if (columns == 0) return std::nullopt;  // a new file
  if (ours != 2) return OpenFailure{true, "its \"settings\" table is not a settings table"};
  if (auto other = CheckNothingButOurs()) return other;
  return CheckWritable();
}

std::optional<OpenFailure> SqliteConnection::CheckNothingButOurs() {
  StatementHandle check;
  if (auto failed = Prepare(ANYTHING_BUT_OURS, check)) return failed;
  if (const int result = sqlite3_step(check.get()); result != SQLITE_ROW) return Classify(result, LastError(), false);
  if (sqlite3_column_int(check.get(), 0) == 0) return std::nullopt;
  return OpenFailure{true, "it holds a trigger, or a \"settings\" table defined otherwise than the game's, that may drop "
                           "writes"};
}

std::optional<OpenFailure> SqliteConnection::CheckWritable() {
  // A table that has the columns but takes no write (a view, another column that must be filled, a trigger that
  // refuses or drops it) would lose every later write. The trial is rolled back: the file is left as it was found.
  if (const int begun = sqlite3_exec(database.get(), "SAVEPOINT write_check", nullptr, nullptr, nullptr);
      begun != SQLITE_OK) {
    return Classify(begun, LastError(), false);
  }
  std::optional<OpenFailure> failure = TrialWrite();
  sqlite3_exec(database.get(), "ROLLBACK TO write_check; RELEASE write_check", nullptr, nullptr, nullptr);
  return failure;
}

std::optional<OpenFailure> SqliteConnection::TrialWrite() {
  StatementHandle write;
  StatementHandle read;
  if (auto failed = Prepare(UPSERT_VALUE, write)) return failed;
  if (auto failed = Prepare(SELECT_VALUE, read)) return failed;
  BindKey(write.get(), WRITE_CHECK_KEY);
  sqlite3_bind_int(write.get(), 2, WRITE_CHECK_VALUE);
  if (const int result = sqlite3_step(write.get()); !Stepped(result)) {
    return Classify(result, "it takes no write: " + LastError(), true);
  }
  BindKey(read.get(), WRITE_CHECK_KEY);
  const int result = sqlite3_step(read.get());
  if (!Stepped(result)) return Classify(result, LastError(), true);
  if (result != SQLITE_ROW || sqlite3_column_int(read.get(), 0) != WRITE_CHECK_VALUE) {
    return OpenFailure{true, "it does not keep what is written to it"};
  }
  return std::nullopt;
}

std::optional<OpenFailure> SqliteConnection::Prepare(const char* sql, StatementHandle& statement) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v3(database.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr);
  statement.reset(prepared);
  if (result != SQLITE_OK) return Classify(result, LastError(), true);
  return std::nullopt;
}

SqliteConnection::Error SqliteConnection::Read(std::string_view key, std::optional<int>& value) {
  sqlite3_stmt* statement = selectValue.get();
  const StatementUse use(statement);
  value.reset();
  if (BindKey(statement, key) != SQLITE_OK) return LastError();
  const int result = sqlite3_step(statement);
  if (!Stepped(result)) return LastError();
  if (result == SQLITE_ROW) value = sqlite3_column_int(statement, 0);
  return std::nullopt;
}

SqliteConnection::Error SqliteConnection::Write(std::string_view key, int value) {
  sqlite3_stmt* statement = upsertValue.get();
  const StatementUse use(statement);
  if (BindKey(statement, key) != SQLITE_OK || sqlite3_bind_int(statement, 2, value) != SQLITE_OK) return LastError();
  if (!Stepped(sqlite3_step(statement))) return LastError();
  return std::nullopt;
}

SqliteConnection::Error SqliteConnection::Clear() {
  const StatementUse use(deleteAll.get());
  if (!Stepped(sqlite3_step(deleteAll.get()))) return LastError();
  return std::nullopt;
}

std::string SqliteConnection::LastError() const { return sqlite3_errmsg(database.get()); }

}  // namespace platform
