#include "platform/settings/SqliteConnection.h"

#include <chrono>
#include <thread>

#include "platform/settings/SettingsTable.h"

namespace platform {
namespace {

// Whatever the busy handler cannot wait for (a snapshot that another program's commit made stale, a journal being
// recovered) is tried again from the start, for as long as this.
constexpr std::chrono::milliseconds kOpenPatience{SqliteConnection::kBusyTimeoutMs};
constexpr std::chrono::milliseconds kRetryPause{5};

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL)";
constexpr const char* kSelectValue = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsertValue =
    "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDeleteAll = "DELETE FROM settings";
// The trial write made when a file is opened; it is rolled back and never stored.
constexpr std::string_view kWriteCheckKey = "write check";
constexpr int kWriteCheckValue = 1;

/// Damage means the file itself is bad. A lock, a permission or a full disk is not damage: that file is left alone.
/// While the schema is being set up or tried, a plain error, a refused constraint or a type mismatch means a
/// "settings" object that is not ours.
OpenFailure Classify(int result, std::string reason, bool settingUpSchema) {
  const int primary = result & 0xff;
  const bool notOurs = primary == SQLITE_ERROR || primary == SQLITE_CONSTRAINT || primary == SQLITE_MISMATCH;
  const bool damaged = primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || (settingUpSchema && notOurs);
  return {damaged, IsBusy(result), std::move(reason)};
}

/// Resets a statement and drops its bindings when an operation is done with it, whatever the outcome, so that it
/// holds no lock on the file afterwards.
class StatementUse {
 public:
  explicit StatementUse(SqliteStatement& statement) : statement_(statement) {}
  ~StatementUse() { statement_.Reset(); }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;

 private:
  SqliteStatement& statement_;
};

}  // namespace

void SqliteConnection::DatabaseCloser::operator()(sqlite3* opened) const { sqlite3_close(opened); }

SqliteConnection::SqliteConnection(const std::string& fileName) {
  const auto giveUp = std::chrono::steady_clock::now() + kOpenPatience;
  while ((failure_ = Open(fileName)) && failure_->busy && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(kRetryPause);
  }
}

SqliteConnection::~SqliteConnection() = default;

std::optional<OpenFailure> SqliteConnection::Open(const std::string& fileName) {
  selectValue_ = {};
  upsertValue_ = {};
  deleteAll_ = {};
  database_.reset();
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(fileName.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  database_.reset(opened);  // a handle comes back even when opening fails, and must be closed all the same
  if (result != SQLITE_OK) return Classify(result, LastError(), false);
  Configure();

  // Nothing is written before the checks pass, and closing must not fold a journal into the file or remove it:
  // a damaged file is kept exactly as it was found.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  if (auto damage = IntegrityCheck()) return damage;
  if (auto untrusted = CheckTable()) return untrusted;
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  for (const char* setUp : {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", kCreateTable}) {
    if (const int done = Exec(setUp); done != SQLITE_OK) return Classify(done, LastError(), setUp == kCreateTable);
  }
  if (auto failed = Prepare(kSelectValue, selectValue_)) return failed;
  if (auto failed = Prepare(kUpsertValue, upsertValue_)) return failed;
  return Prepare(kDeleteAll, deleteAll_);
}

void SqliteConnection::Configure() {
  sqlite3* opened = database_.get();
  sqlite3_extended_result_codes(opened, 1);
  sqlite3_busy_timeout(opened, kBusyTimeoutMs);
  // A function named in the file's schema runs only when it is harmless.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // A CHECK constraint or a foreign key in someone's copy of the table refuses none of the store's writes.
  Exec("PRAGMA ignore_check_constraints = ON");
  Exec("PRAGMA foreign_keys = OFF");
}

std::optional<OpenFailure> SqliteConnection::IntegrityCheck() {
  // The full check, not the quick one: a table whose key index misses a row loses every write to that key, and the
  // file is a few pages.
  SqliteStatement check;
  if (auto failed = Prepare("PRAGMA integrity_check(1)", check)) return failed;
  if (const int result = check.Step(); !Stepped(result)) return Classify(result, LastError(), false);
  const std::string verdict = check.ColumnText(0);
  if (verdict == "ok") return std::nullopt;
  return OpenFailure{true, false, "check failed: " + (verdict.empty() ? std::string("no verdict") : verdict)};
}

std::optional<OpenFailure> SqliteConnection::CheckTable() {
  const SettingsTableCheck table = CheckSettingsTable(database_.get());
  if (table.result != SQLITE_OK) return Classify(table.result, LastError(), false);
  if (!table.untrusted.empty()) return OpenFailure{true, false, table.untrusted};
  if (!table.exists) return std::nullopt;  // a new file
  return CheckWritable();
}

std::optional<OpenFailure> SqliteConnection::CheckWritable() {
  // A table that passes the checks may still take no write (a value SQLite cannot store there, say). The trial is
  // rolled back: the file is left as it was found. The write lock is taken first, so that another program's
  // transaction is waited for rather than run into.
  if (const int begun = Exec("BEGIN IMMEDIATE"); begun != SQLITE_OK) return Classify(begun, LastError(), false);
  std::optional<OpenFailure> failure = TrialWrite();
  Exec("ROLLBACK");
  return failure;
}

std::optional<OpenFailure> SqliteConnection::TrialWrite() {
  SqliteStatement write;
  SqliteStatement read;
  if (auto failed = Prepare(kUpsertValue, write)) return failed;
  if (auto failed = Prepare(kSelectValue, read)) return failed;
  write.BindText(1, kWriteCheckKey);
  write.BindInt64(2, kWriteCheckValue);
  if (const int result = write.Step(); !Stepped(result)) {
    return Classify(result, "it takes no write: " + LastError(), true);
  }
  read.BindText(1, kWriteCheckKey);
  const int result = read.Step();
  if (!Stepped(result)) return Classify(result, LastError(), true);
  if (result != SQLITE_ROW || read.ColumnInt64(0) != kWriteCheckValue) {
    return OpenFailure{true, false, "it does not keep what is written to it"};
  }
  return std::nullopt;
}

std::optional<OpenFailure> SqliteConnection::Prepare(const char* sql, SqliteStatement& statement) {
  statement = SqliteStatement(database_.get(), sql, SQLITE_PREPARE_PERSISTENT);
  if (!statement.Prepared()) return Classify(statement.PrepareResult(), LastError(), true);
  return std::nullopt;
}

int SqliteConnection::Exec(const char* sql) { return sqlite3_exec(database_.get(), sql, nullptr, nullptr, nullptr); }

SqliteConnection::Error SqliteConnection::Read(std::string_view key, std::optional<std::int64_t>& value) {
  const StatementUse use(selectValue_);
  value.reset();
  if (selectValue_.BindText(1, key) != SQLITE_OK) return LastError();
  const int result = selectValue_.Step();
  if (!Stepped(result)) return LastError();
  if (result == SQLITE_ROW) value = selectValue_.ColumnInt64(0);
  return std::nullopt;
}

SqliteConnection::Error SqliteConnection::Write(std::span<const StoredValue> values, int patienceMs) {
  sqlite3_busy_timeout(database_.get(), patienceMs);
  const int begun = Exec("BEGIN IMMEDIATE");
  sqlite3_busy_timeout(database_.get(), kBusyTimeoutMs);  // the commit, once begun, takes what it needs
  if (begun != SQLITE_OK) return LastError();
  for (const StoredValue& stored : values) {
    const StatementUse use(upsertValue_);
    if (upsertValue_.BindText(1, stored.key) != SQLITE_OK || upsertValue_.BindInt64(2, stored.value) != SQLITE_OK ||
        !Stepped(upsertValue_.Step())) {
      Error error = LastError();
      Exec("ROLLBACK");
      return error;
    }
  }
  if (Exec("COMMIT") == SQLITE_OK) return std::nullopt;
  Error error = LastError();
  Exec("ROLLBACK");
  return error;
}

SqliteConnection::Error SqliteConnection::Clear() {
  const StatementUse use(deleteAll_);
  if (!Stepped(deleteAll_.Step())) return LastError();
  return std::nullopt;
}

std::string SqliteConnection::LastError() const { return sqlite3_errmsg(database_.get()); }

}  // namespace platform
