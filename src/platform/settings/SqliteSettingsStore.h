#pragma once

#include <filesystem>
#include <memory>

#include "platform/settings/SettingsStore.h"

namespace platform {

class SqliteConnection;

/// The game's settings store: one small SQLite database file, a table of (key, value).
///
/// Every write is its own transaction, committed and synced (WAL journal, synchronous=FULL) before SetInt returns,
/// so a crash or a kill loses nothing that was written. Constructing never fails and never throws for a bad file:
/// a damaged one (not a database, a broken page, or a "settings" table that is not ours or takes no write) is
/// reported once in the log, set aside (renamed, never deleted) and replaced by a fresh one; when
/// no file can be used at all, values are kept in memory for this session and that is logged once. Failed reads
/// and writes are logged too; a failed read gives the default.
class SqliteSettingsStore final : public SettingsStore {
 public:
  /// Opens the store at `path`, creating it and its folder when missing. An empty path keeps the values in memory.
  explicit SqliteSettingsStore(const std::filesystem::path& path);
  ~SqliteSettingsStore() override;

  int GetInt(std::string_view key, int defaultValue) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteAll() override;

  /// False when no file could be used and the values will not outlive this session.
  bool IsPersistent() const { return persistent; }

 private:
  std::unique_ptr<SqliteConnection> connection;
  bool persistent = false;
};

}  // namespace platform
