#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings/SettingsStore.h"
#include "platform/settings/StoredValue.h"
#include "platform/settings/ValueClamp.h"

namespace platform {

class SqliteConnection;

/// The game's settings store: one small SQLite database file, a table of (key, value).
///
/// Every write is its own transaction, committed and synced (WAL journal, synchronous=FULL) before SetInt returns,
/// so a crash or a kill loses nothing that was written. Another program's transaction on the file is waited for.
/// A write the file does not take (held past the store's patience, a full disk) is kept in memory, reads as
/// written, and is made again at the next write or RetryWrites, which wait for the file only briefly from then on;
/// KeepsWrites is false meanwhile.
///
/// Constructing never fails and never throws for a bad file: a damaged one (not a database, a broken page, or a
/// "settings" table that is not ours or takes no write) is reported once in the log, set aside (renamed, never
/// deleted) and replaced by a fresh one, which starts with every value that could still be read from it. When no
/// file can be used at all, values are kept in memory for this session and that is logged once. Failed reads are
/// logged too and give the default; values beyond 32 bits read as the nearest (ValueClamp).
class SqliteSettingsStore final : public SettingsStore {
 public:
  /// Opens the store at `path`, creating it and its folder when missing. An empty path keeps the values in memory.
  explicit SqliteSettingsStore(const std::filesystem::path& path);
  ~SqliteSettingsStore() override;

  int GetInt(std::string_view key, int defaultValue) override;
  void SetInt(std::string_view key, int value) override;
  void DeleteAll() override;
  bool KeepsWrites() const override { return persistent_ && unsaved_.empty(); }
  void RetryWrites() override;

  /// False when no file could be used and the values will not outlive this session.
  bool IsPersistent() const { return persistent_; }

 private:
  /// Makes the writes that wait, waiting up to `patienceMs` for the file; SQLite's text when it does not take them.
  std::optional<std::string> WriteUnsaved(int patienceMs);
  /// The write waiting under `key`, or the end.
  std::vector<StoredValue>::iterator Unsaved(std::string_view key);

  std::unique_ptr<SqliteConnection> connection_;
  bool persistent_ = false;
  std::vector<StoredValue> unsaved_;  // written by the game and not yet taken by the file, in the order written
  ValueClamp clamp_;
};

}  // namespace platform
