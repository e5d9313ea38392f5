/*
 * Opens the settings database and serves reads and writes through one connection. OpenFile tries
 * the path and, when the file is damaged, moves it away and tries once more; any other failure
 * leaves the file where it is. The constructor turns a null result into an in-memory database, so
 * GetInt, SetInt and DeleteAll use the connection without a null check.
 */
#include "platform/settings/SqliteSettingsStore.h"

#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "platform/settings/DamagedFile.h"
#include "platform/settings/DefaultSettingsPath.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SqliteConnection.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Ends each error after which OpenFile returns null, because the constructor then falls back to
// memory.
constexpr const char* IN_MEMORY_ONLY = "; settings are kept in memory for this session only";

std::string Quoted(const fs::path& path) {
  std::string quoted = path.string();
  quoted.insert(quoted.begin(), '"');
  quoted.push_back('"');
  return quoted;
}

/// Opens `path` as a connection, or returns nothing after logging, once, why it could not be used.
std::unique_ptr<SqliteConnection> OpenFile(const fs::path& path) {
  if (path.empty()) {
    Log::Error(std::string("Settings store has no file") + IN_MEMORY_ONLY);
    return nullptr;
  }
  std::error_code ignored;  // a folder that cannot be made shows up as a file that cannot be opened
  fs::create_directories(path.parent_path(), ignored);

  auto connection = std::make_unique<SqliteConnection>(path.string());
  if (!connection->Failure()) return connection;
  // Copied rather than referenced, since the failure lives inside the connection that is destroyed
  // next.
  const OpenFailure failure = *connection->Failure();
  connection.reset();  // the file must be closed before it is moved
  if (!failure.damaged) {
    Log::Error("Settings store " + Quoted(path) + " cannot be opened (" + failure.reason + ")" + IN_MEMORY_ONLY);
    return nullptr;
  }

  std::error_code moveError;
  const fs::path aside = SetAsideDamagedFile(path, moveError);
  if (moveError) {
    Log::Error("Settings store " + Quoted(path) + " is damaged (" + failure.reason + ") and could not be set aside (" +
               moveError.message() + ")" + IN_MEMORY_ONLY);
    return nullptr;
  }
  Log::Warning("Settings store " + Quoted(path) + " is damaged (" + failure.reason + "); it is kept as " +
               Quoted(aside) + " and a fresh one is started");

  // The old file has been moved, so this starts a new database. A second failure ends the attempt,
  // even if it is reported as damage.
  connection = std::make_unique<SqliteConnection>(path.string());
  if (!connection->Failure()) return connection;
  Log::Error("Settings store " + Quoted(path) + " cannot be created (" + connection->Failure()->reason + ")" +
             IN_MEMORY_ONLY);
  return nullptr;
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const fs::path& path) : connection(OpenFile(path)) {
  persistent = connection != nullptr;
  if (persistent) return;
  // The same table in a database that lives in memory: everything else works as with a file.
  connection = std::make_unique<SqliteConnection>(":memory:");
  if (connection->Failure()) throw std::runtime_error("Settings store: no memory for the settings");
}

// Defined here, where SqliteConnection is a complete type, because the unique_ptr member must be
// able to delete it.
SqliteSettingsStore::~SqliteSettingsStore() = default;

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) {
  // Stays empty for a missing key and for a failed read, so both give the default, but only the
  // failure is logged.
  std::optional<int> value;
  if (const auto error = connection->Read(key, value)) {
    Log::Error("Settings store cannot read \"" + std::string(key) + "\" (" + *error + ")");
  }
  return value.value_or(defaultValue);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  if (const auto error = connection->Write(key, value)) {
    Log::Error("Settings store cannot write \"" + std::string(key) + "\" (" + *error + ")");
  }
}

void SqliteSettingsStore::DeleteAll() {
  if (const auto error = connection->Clear()) Log::Error("Settings store cannot delete the settings (" + *error + ")");
}

std::unique_ptr<SettingsStore> OpenPlayerSettings(const fs::path& named) {
  return std::make_unique<SqliteSettingsStore>(named.empty() ? DefaultSettingsPath() : named);
}

}  // namespace platform
