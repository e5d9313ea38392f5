#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

/// Why a database file could not be used as the settings store.
struct OpenFailure {
  bool damaged = false;  // the file is there but is not a sound settings database (as opposed to out of reach)
  std::string reason;
};

/// One open settings database: the checked file and its prepared statements, kept for the life of the connection.
/// Keys and values are always bound as parameters.
class SqliteConnection {
 public:
  /// Opens `fileName` (created when missing; ":memory:" for a database that lives in memory), checks it, switches it
  /// to a WAL journal with synchronous=FULL and prepares the statements. Failure() says why it cannot be used.
  explicit SqliteConnection(const std::string& fileName);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  const std::optional<OpenFailure>& Failure() const { return failure; }

  /// What became of one operation: nothing when it worked, SQLite's text when it failed.
  using Error = std::optional<std::string>;

  /// Sets `value` to the stored value, or to nothing when the key is missing.
  Error Read(std::string_view key, std::optional<int>& value);
  /// Stores `value` under `key` in its own transaction, committed and synced before it returns.
  Error Write(std::string_view key, int value);
  /// Removes every key.
  Error Clear();

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* database) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using StatementHandle = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

  std::optional<OpenFailure> Open(const std::string& fileName);
  std::optional<OpenFailure> IntegrityCheck();
  std::optional<OpenFailure> CheckSchema();
  std::optional<OpenFailure> CheckNothingButOurs();
  std::optional<OpenFailure> CheckWritable();
  /// Writes a value and reads it back, inside the savepoint CheckWritable opens.
  std::optional<OpenFailure> TrialWrite();
  std::optional<OpenFailure> Prepare(const char* sql, StatementHandle& statement);
  std::string LastError() const;

  // The database is declared first so that the statements are finalized before it closes.
  std::unique_ptr<sqlite3, DatabaseCloser> database;
  StatementHandle selectValue;
  StatementHandle upsertValue;
  StatementHandle deleteAll;
  std::optional<OpenFailure> failure;
};

}  // namespace platform
