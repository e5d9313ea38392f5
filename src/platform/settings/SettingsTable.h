#pragma once

#include <sqlite3.h>

#include <string>

namespace platform {

/// What the store makes of the "settings" table of a file before it trusts the file with a write.
struct SettingsTableCheck {
  int result = SQLITE_OK;  // not SQLITE_OK: the file could not be read, and the rest says nothing
  bool exists = false;     // something named "settings" is there (else the file is new to the store)
  std::string untrusted;   // why a write to it could be changed, dropped or refused; empty when none could
};

/// Checks the "settings" table by what SQLite reports of it, never by the text it was created with: a table (not a
/// view, nor a virtual table), of exactly the columns key (TEXT, the primary key) and value (INTEGER), compared by
/// their types' affinity, no generated columns, no trigger on it, and no index that can refuse a write (unique on
/// anything but the key, partial, or on an expression). CHECK constraints do not count: the store's connection
/// ignores them.
SettingsTableCheck CheckSettingsTable(sqlite3* database);

}  // namespace platform
