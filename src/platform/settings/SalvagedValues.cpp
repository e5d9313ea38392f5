#include "platform/settings/SalvagedValues.h"

#include <memory>

#include "platform/settings/SqliteStatement.h"

namespace platform {
namespace {

constexpr const char* kReadableValues =
    "SELECT key, value FROM settings WHERE typeof(key) = 'text' AND typeof(value) = 'integer'";

struct DatabaseCloser {
  void operator()(sqlite3* database) const { sqlite3_close(database); }
};

}  // namespace

std::vector<StoredValue> SalvageValues(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  const std::unique_ptr<sqlite3, DatabaseCloser> database(opened);
  std::vector<StoredValue> values;
  if (result != SQLITE_OK) return values;
  // What is in the file is read as it is: no trigger, view or function of the file's may run code of its choosing.
  sqlite3_db_config(opened, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  SqliteStatement rows(opened, kReadableValues);
  if (!rows.Prepared()) return values;
  while (values.size() < kMaxSalvagedValues && rows.Step() == SQLITE_ROW) {
    values.push_back({rows.ColumnText(0), rows.ColumnInt64(1)});
  }
  return values;
}

}  // namespace platform
