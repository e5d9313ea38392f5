#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "platform/settings/StoredValue.h"

namespace platform {

/// Rows read at most from a damaged file: many times what the game ever keeps, few enough to copy at once.
constexpr std::size_t kMaxSalvagedValues = 10'000;

/// What can still be read from a settings file that was set aside as damaged: every row of its "settings" table (or
/// whatever goes by that name) whose key is text and whose value a whole number, in the file's order, until a page
/// cannot be read or kMaxSalvagedValues are read. The file is opened read only and left as it is.
std::vector<StoredValue> SalvageValues(const std::filesystem::path& file);

}  // namespace platform
