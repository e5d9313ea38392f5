#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// One prepared SQLite statement, finalized when it goes. The settings files' own code alone uses it: keys and
/// values are always bound as parameters, never written into the text of a statement.
class SqliteStatement {
 public:
  SqliteStatement() = default;
  /// Prepares `sql` on `database`; Prepared() says whether that worked.
  SqliteStatement(sqlite3* database, const char* sql, unsigned flags = 0) {
    sqlite3_stmt* prepared = nullptr;
    result_ = sqlite3_prepare_v3(database, sql, -1, flags, &prepared, nullptr);
    statement_.reset(prepared);
  }

  /// SQLITE_OK when the statement was prepared, else what SQLite said.
  int PrepareResult() const { return result_; }
  bool Prepared() const { return result_ == SQLITE_OK && statement_; }

  int BindText(int index, std::string_view text) {
    // The bytes are read only while the statement runs, and Reset unbinds them before the caller's text goes.
    return sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int BindInt64(int index, std::int64_t value) { return sqlite3_bind_int64(statement_.get(), index, value); }

  /// SQLITE_ROW, SQLITE_DONE or an error.
  int Step() { return sqlite3_step(statement_.get()); }
  /// Ends the run, so that the statement holds no read or write of the file, and drops the bindings.
  void Reset() {
    sqlite3_reset(statement_.get());
    sqlite3_clear_bindings(statement_.get());
  }

  int ColumnType(int column) const { return sqlite3_column_type(statement_.get(), column); }
  std::int64_t ColumnInt64(int column) const { return sqlite3_column_int64(statement_.get(), column); }
  /// The column as text: its bytes exactly, a zero byte inside included.
  std::string ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), column))) : "";
  }

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
  int result_ = SQLITE_MISUSE;
};

/// True for what a finished step gives: a row or the end.
inline bool Stepped(int result) { return result == SQLITE_ROW || result == SQLITE_DONE; }

/// True for a file another connection holds for now: it is worth trying again, and is no damage.
inline bool IsBusy(int result) {
  const int primary = result & 0xff;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

}  // namespace platform
