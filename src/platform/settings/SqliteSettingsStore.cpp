#include "platform/settings/SqliteSettingsStore.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/Log.h"
#include "platform/OutsideFile.h"
#include "platform/settings/DamagedFile.h"
#include "platform/settings/DefaultSettingsPath.h"
#include "platform/settings/PlayerSettings.h"
#include "platform/settings/SalvagedValues.h"
#include "platform/settings/SqliteConnection.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInMemoryOnly = "; settings are kept in memory for this session only";
// Once the file has refused a write, the writes that follow and the retries wait for it only briefly: a program
// holding it for long must not hold up the game at every write.
constexpr int kRetryPatienceMs = 20;

std::string Quoted(const fs::path& path) {
  std::string quoted = path.string();
  quoted.insert(quoted.begin(), '"');
  quoted.push_back('"');
  return quoted;
}

/// Opens a fresh store where a damaged one was, starting it with what could be read from the damaged one.
std::unique_ptr<SqliteConnection> StartAfresh(const fs::path& path, const fs::path& aside, const std::string& reason) {
  const std::vector<StoredValue> salvaged = SalvageValues(aside);
  auto connection = std::make_unique<SqliteConnection>(path.string());
  if (connection->Failure()) {
    Log::Error("Settings store " + Quoted(path) + " is damaged (" + reason + ") and is kept as " + Quoted(aside) +
               ", but a fresh one cannot be created (" + connection->Failure()->reason + ")" + kInMemoryOnly);
    return nullptr;
  }
  std::string carried = "none of its values could be read";
  if (!salvaged.empty()) {
    const std::string values = std::to_string(salvaged.size()) + (salvaged.size() == 1 ? " value" : " values");
    const auto error = connection->Write(salvaged);
    carried = error ? "the " + values + " read from it could not be written (" + *error + ")"
                    : "it starts with the " + values + " that could still be read from it";
  }
  Log::Warning("Settings store " + Quoted(path) + " is damaged (" + reason + "); it is kept as " + Quoted(aside) +
               " and a fresh one is started: " + carried);
  return connection;
}

/// Opens `path` as a connection, or returns nothing after logging, once, why it could not be used.
std::unique_ptr<SqliteConnection> OpenFile(const fs::path& path) {
  if (path.empty()) {
    Log::Error(std::string("Settings store has no file") + kInMemoryOnly);
    return nullptr;
  }
  // SQLite would wait forever on a FIFO, and read a device without end.
  if (const std::string kind = NotARegularFile(path); !kind.empty()) {
    Log::Error("Settings store " + Quoted(path) + " cannot be opened (it is " + kind + ", not a file)" + kInMemoryOnly);
    return nullptr;
  }
  std::error_code ignored;  // a folder that cannot be made shows up as a file that cannot be opened
  fs::create_directories(path.parent_path(), ignored);

  auto connection = std::make_unique<SqliteConnection>(path.string());
  if (!connection->Failure()) return connection;
  const OpenFailure failure = *connection->Failure();
  connection.reset();  // the file must be closed before it is moved
  if (!failure.damaged) {
    Log::Error("Settings store " + Quoted(path) + " cannot be opened (" + failure.reason + ")" + kInMemoryOnly);
    return nullptr;
  }

  std::error_code moveError;
  const fs::path aside = SetAsideDamagedFile(path, moveError);
  if (moveError) {
    Log::Error("Settings store " + Quoted(path) + " is damaged (" + failure.reason + ") and could not be set aside (" +
               moveError.message() + ")" + kInMemoryOnly);
    return nullptr;
  }
  return StartAfresh(path, aside, failure.reason);
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(const fs::path& path) : connection_(OpenFile(path)) {
  persistent_ = connection_ != nullptr;
  if (persistent_) return;
  // The same table in a database that lives in memory: everything else works as with a file.
  connection_ = std::make_unique<SqliteConnection>(":memory:");
  if (connection_->Failure()) throw std::runtime_error("Settings store: no memory for the settings");
}

// Defined here, where SqliteConnection is a complete type, because the unique_ptr member must be
// able to delete it.
SqliteSettingsStore::~SqliteSettingsStore() = default;

std::vector<StoredValue>::iterator SqliteSettingsStore::Unsaved(std::string_view key) {
  return std::find_if(unsaved_.begin(), unsaved_.end(), [&](const StoredValue& waiting) { return waiting.key == key; });
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) {
  if (const auto waiting = Unsaved(key); waiting != unsaved_.end()) return clamp_(key, waiting->value);
  std::optional<std::int64_t> value;
  if (const auto error = connection_->Read(key, value)) {
    Log::Error("Settings store cannot read \"" + std::string(key) + "\" (" + *error + ")");
  }
  return value ? clamp_(key, *value) : defaultValue;
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  const int patienceMs = unsaved_.empty() ? SqliteConnection::kBusyTimeoutMs : kRetryPatienceMs;
  if (const auto waiting = Unsaved(key); waiting != unsaved_.end()) unsaved_.erase(waiting);
  unsaved_.push_back({std::string(key), value});
  if (const auto error = WriteUnsaved(patienceMs)) {
    Log::Error("Settings store cannot write \"" + std::string(key) + "\" (" + *error +
               "); it is kept and written as soon as the file takes it");
  }
}

void SqliteSettingsStore::RetryWrites() {
  if (unsaved_.empty()) return;
  const std::size_t waiting = unsaved_.size();
  if (!WriteUnsaved(kRetryPatienceMs)) {
    Log::Info("Settings store has written the " + std::to_string(waiting) + " values that waited");
  }
}

std::optional<std::string> SqliteSettingsStore::WriteUnsaved(int patienceMs) {
  auto error = connection_->Write(unsaved_, patienceMs);
  if (!error) unsaved_.clear();
  return error;
}

void SqliteSettingsStore::DeleteAll() {
  unsaved_.clear();
  if (const auto error = connection_->Clear()) Log::Error("Settings store cannot delete the settings (" + *error + ")");
}

std::unique_ptr<SettingsStore> OpenPlayerSettings(const fs::path& named) {
  return std::make_unique<SqliteSettingsStore>(named.empty() ? DefaultSettingsPath() : named);
}

}  // namespace platform
