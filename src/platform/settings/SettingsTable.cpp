/*
 * Decides whether the "settings" table of an open SQLite database has the form the game expects: a
 * plain table with a text key and an integer value, without triggers or indexes that may refuse a
 * write. CheckSettingsTable looks at the kind of table, then its columns, indexes and triggers,
 * and stops at the first finding. SQLite's code travels in `result` and the reason for distrust in
 * `untrusted`, so a table passes when it exists, the code is SQLITE_OK and the reason is empty.
 */
#include "platform/settings/SettingsTable.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

#include "platform/settings/SqliteStatement.h"

namespace platform {
namespace {

// Table names ignore case in SQLite but comparing text does not, hence NOCASE: "Settings" is the
// same table. Naming the schema keeps out a temporary or attached table of that name.
constexpr const char* kKind =
    "SELECT type FROM pragma_table_list WHERE schema = 'main' AND name = 'settings' COLLATE NOCASE";
// The xinfo form also lists generated columns, which table_info leaves out.
constexpr const char* kColumns = "SELECT cid, name, type, pk, hidden FROM pragma_table_xinfo('settings')";
constexpr const char* kIndexes = "SELECT name, \"unique\", origin, partial FROM pragma_index_list('settings')";
// `WHERE key` drops the columns SQLite adds to an index by itself, such as the rowid with its cid
// of -1, which UntrustedIndex would take for an expression.
constexpr const char* kIndexKeys = "SELECT cid FROM pragma_index_xinfo(?1) WHERE key";
constexpr const char* kTriggers =
    "SELECT name FROM sqlite_master WHERE type = 'trigger' AND tbl_name = 'settings' COLLATE NOCASE";

struct Column {
  std::int64_t id = 0;
  std::string name;
  std::string type;
  bool primaryKey = false;
  bool hidden = false;  // generated, or hidden in a virtual table
};

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

/// SQLite's rules for the affinity of a declared type, in its order: what a column does with the values it is given.
enum class Affinity { kInteger, kText, kOther };
// The order decides: "CHARINT" holds both INT and CHAR and counts as integer, while "VARCHAR(20)"
// is text and an empty type is neither.
Affinity AffinityOf(std::string_view declared) {
  const std::string type = Upper(declared);
  if (Contains(type, "INT")) return Affinity::kInteger;
  if (Contains(type, "CHAR") || Contains(type, "CLOB") || Contains(type, "TEXT")) return Affinity::kText;
  return Affinity::kOther;
}

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

/// Runs a query to its end, handing each row to `row`; a `row` that returns false stops it. SQLite's code of a
/// failure, else SQLITE_OK.
template <class Row>
int EachRow(SqliteStatement& statement, Row row) {
  if (!statement.Prepared()) return statement.PrepareResult();
  for (;;) {
    const int result = statement.Step();
    if (result == SQLITE_DONE) break;
    if (result != SQLITE_ROW) {
      statement.Reset();
      return result;
    }
    if (!row()) break;
  }
  statement.Reset();  // a statement left running would hold the file's read lock
  return SQLITE_OK;
}

int ReadColumns(sqlite3* database, std::vector<Column>& columns) {
  SqliteStatement statement(database, kColumns);
  return EachRow(statement, [&] {
    columns.push_back({statement.ColumnInt64(0), statement.ColumnText(1), statement.ColumnText(2),
                       statement.ColumnInt64(3) != 0, statement.ColumnInt64(4) != 0});
    return true;
  });
}

/// Why the columns are not the game's, or nothing.
std::string UntrustedColumns(const std::vector<Column>& columns) {
  std::string names;
  for (const Column& column : columns) {
    // The kind was checked before, so a virtual table does not get this far and a hidden column is
    // a generated one.
    if (column.hidden) return "its \"settings\" table has a generated column " + Quoted(column.name);
    names += (names.empty() ? "" : ", ") + column.name;
  }
  const auto named = [&](std::string_view wanted) {
    return std::find_if(columns.begin(), columns.end(), [&](const Column& c) { return Upper(c.name) == wanted; });
  };
  const auto key = named("KEY");
  const auto value = named("VALUE");
  // Two columns with both names found leave room for no other; their order is free.
  if (columns.size() != 2 || key == columns.end() || value == columns.end()) {
    return "its \"settings\" table has the columns (" + names + "), not (key, value)";
  }
  // pk is the column's place in the primary key, 0 when it is outside. A primary key over (key,
  // value) would let one key have several rows.
  if (!key->primaryKey || value->primaryKey) return "the key of its \"settings\" table is not the column key alone";
  if (AffinityOf(key->type) != Affinity::kText) return "its column key is of type " + Quoted(key->type) + ", not TEXT";
  if (AffinityOf(value->type) != Affinity::kInteger) {
    return "its column value is of type " + Quoted(value->type) + ", not INTEGER";
  }
  return {};
}

/// Why an index other than the key's own may refuse a write, or nothing.
int UntrustedIndex(sqlite3* database, const std::string& name, bool unique, bool partial, std::int64_t keyColumn,
                   std::string& untrusted) {
  if (partial) {
    untrusted = "its index " + Quoted(name) + " is partial, so a write may be refused";
    return SQLITE_OK;
  }
  SqliteStatement statement(database, kIndexKeys);
  std::vector<std::int64_t> keys;
  if (statement.Prepared()) statement.BindText(1, name);
  const int result = EachRow(statement, [&] {
    keys.push_back(statement.ColumnInt64(0));
    return true;
  });
  // Real columns count from 0; a negative cid marks an expression, whose evaluation can fail and
  // the write with it.
  if (std::any_of(keys.begin(), keys.end(), [](std::int64_t column) { return column < 0; })) {
    untrusted = "its index " + Quoted(name) + " is on an expression, so a write may be refused";
  } else if (unique && keys != std::vector<std::int64_t>{keyColumn}) {
    // With the key in column 0, a unique index on {0} only repeats what the primary key demands
    // and passes. One on {1} would refuse a second setting with the value 1, so it does not.
    untrusted = "its unique index " + Quoted(name) + " refuses a value that another key has";
  }
  return result;
}

int CheckIndexes(sqlite3* database, std::int64_t keyColumn, std::string& untrusted) {
  struct Index {
    std::string name;
    bool unique;
    bool partial;
  };
  // The list is read to its end first, so its statement is reset before the queries for each index
  // run.
  std::vector<Index> indexes;
  SqliteStatement statement(database, kIndexes);
  const int listed = EachRow(statement, [&] {
    // The primary key's own index is the key.
    if (statement.ColumnText(2) != "pk") {
      indexes.push_back({statement.ColumnText(0), statement.ColumnInt64(1) != 0, statement.ColumnInt64(3) != 0});
    }
    return true;
  });
  if (listed != SQLITE_OK) return listed;
  for (const Index& index : indexes) {
    if (const int result = UntrustedIndex(database, index.name, index.unique, index.partial, keyColumn, untrusted);
        result != SQLITE_OK || !untrusted.empty()) {
      return result;
    }
  }
  return SQLITE_OK;
}

int CheckTriggers(sqlite3* database, std::string& untrusted) {
  SqliteStatement statement(database, kTriggers);
  return EachRow(statement, [&] {
    // One trigger is enough to decide; what it does is not looked into.
    untrusted = "its trigger " + Quoted(statement.ColumnText(0)) + " may change or drop a write";
    return false;
  });
}

}  // namespace

SettingsTableCheck CheckSettingsTable(sqlite3* database) {
  SettingsTableCheck check;
  std::string kind;
  SqliteStatement kindQuery(database, kKind);
  check.result = EachRow(kindQuery, [&] {
    kind = kindQuery.ColumnText(0);
    return false;
  });
  // No row means no such table, which is not a failure: `exists` stays false with SQLITE_OK.
  check.exists = !kind.empty();
  if (check.result != SQLITE_OK || !check.exists) return check;
  if (kind != "table") {
    check.untrusted = "its \"settings\" is a " + kind + ", not a table";
    return check;
  }
  std::vector<Column> columns;
  if ((check.result = ReadColumns(database, columns)) != SQLITE_OK) return check;
  if (!(check.untrusted = UntrustedColumns(columns)).empty()) return check;
  // Always found: UntrustedColumns has let through exactly one primary key column.
  const auto key = std::find_if(columns.begin(), columns.end(), [](const Column& c) { return c.primaryKey; });
  if ((check.result = CheckIndexes(database, key->id, check.untrusted)) != SQLITE_OK || !check.untrusted.empty()) {
    return check;
  }
  check.result = CheckTriggers(database, check.untrusted);
  return check;
}

}  // namespace platform
