#pragma once

#include <filesystem>
#include <system_error>

namespace platform {

/// Moves a damaged settings file out of the way without destroying it: "settings.db" becomes
/// "settings.db.corrupt-<unix time>" ("-2", "-3", ... are added when that name is taken, so an earlier copy is
/// never overwritten), and its "-wal", "-shm" and "-journal" side files follow under the new name, so the kept copy
/// can still be opened with them. Returns the new path; `error` is set when something could not be moved.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& file, std::error_code& error);

}  // namespace platform
