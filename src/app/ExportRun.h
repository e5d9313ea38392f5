#pragma once

#include <string>

#include "platform/engine/Engine.h"

namespace app {

/// The authoring command: writes "levels", "blocks" or "all" of the level data files from the templates in the
/// data folder, running the export tasks on game time in frames of their own (no window, no wall-clock wait).
/// With `check` it writes nothing and fails when a file is not what the templates give. Returns the exit code:
/// 1 when a file could not be written (the log names it) or is stale; throws LoadError for a broken template.
int RunExport(platform::Engine& engine, const std::string& lists, bool check);

}  // namespace app
