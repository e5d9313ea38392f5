#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/settings/SqliteStatement.h"
#include "platform/settings/StoredValue.h"

namespace platform {

/// Why a database file could not be used as the settings store.
struct OpenFailure {
  bool damaged = false;  // the file is there but is not a sound settings database (as opposed to out of reach)
  bool busy = false;     // another program held the file for longer than the store waits
  std::string reason;
};

/// One open settings database: the checked file and its prepared statements, kept for the life of the connection.
/// Keys and values are always bound as parameters. Another program's transaction on the file is waited for, up to
/// kBusyTimeoutMs at a time: a lock is never taken for damage.
class SqliteConnection {
 public:
  /// How long one step waits for another program's transaction on the file: many times the few milliseconds one
  /// takes, even with a slow disk syncing it.
  static constexpr int kBusyTimeoutMs = 2000;

  /// Opens `fileName` (created when missing; ":memory:" for a database that lives in memory), checks it, switches it
  /// to a WAL journal with synchronous=FULL and prepares the statements. Failure() says why it cannot be used.
  explicit SqliteConnection(const std::string& fileName);
  ~SqliteConnection();
  SqliteConnection(const SqliteConnection&) = delete;
  SqliteConnection& operator=(const SqliteConnection&) = delete;

  const std::optional<OpenFailure>& Failure() const { return failure_; }

  /// What became of one operation: nothing when it worked, SQLite's text when it failed.
  using Error = std::optional<std::string>;

  /// Sets `value` to the stored value, or to nothing when the key is missing.
  Error Read(std::string_view key, std::optional<std::int64_t>& value);
  /// Stores the values, in their order, in one transaction, committed and synced before it returns; on failure none
  /// of them is stored. Another program's transaction is waited for up to `patienceMs`.
  Error Write(std::span<const StoredValue> values, int patienceMs = kBusyTimeoutMs);
  /// Removes every key.
  Error Clear();

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* database) const;
  };

  std::optional<OpenFailure> Open(const std::string& fileName);
  /// Sets up the connection itself: how it waits, and what of a file's schema it lets act on its writes.
  void Configure();
  std::optional<OpenFailure> IntegrityCheck();
  std::optional<OpenFailure> CheckTable();
  std::optional<OpenFailure> CheckWritable();
  /// Writes a value and reads it back, inside the transaction CheckWritable opens.
  std::optional<OpenFailure> TrialWrite();
  std::optional<OpenFailure> Prepare(const char* sql, SqliteStatement& statement);
  /// Runs one statement without results; SQLite's code.
  int Exec(const char* sql);
  std::string LastError() const;

  // The database is declared first so that the statements are finalized before it closes.
  std::unique_ptr<sqlite3, DatabaseCloser> database_;
  SqliteStatement selectValue_;
  SqliteStatement upsertValue_;
  SqliteStatement deleteAll_;
  std::optional<OpenFailure> failure_;
};

}  // namespace platform
