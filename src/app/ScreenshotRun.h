#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/Engine.h"

namespace app {

/// Renders `frames` frames of 1/60 s offscreen at the engine's screen size, as a window would show them, and
/// writes the last one to `file` as a PNG. Needs no display: without one SDL's "offscreen" driver is used.
/// Returns the exit code (kExitNoGraphics without an OpenGL context); throws LoadError when a scene cannot be
/// loaded.
int RunScreenshot(platform::Engine& engine, const std::filesystem::path& file, std::uint64_t frames);

}  // namespace app
