#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/Engine.h"
#include "platform/render/gl/DrawCounter.h"

namespace app {

/// Frames a picture waits at most for the scene's opening transition to end: ten seconds of game.
constexpr std::uint64_t kMaxOpeningFrames = 600;

/// Renders frames of 1/60 s offscreen at the engine's screen size, as a window would show them, and writes the last
/// one to `file` as a PNG: `frames` frames (0: the scene as loaded, drawn in a frame of no time), or by default the
/// frames up to the first one the opening transition no longer covers. Needs no display: without one SDL's
/// "offscreen" driver is used. Returns the exit code (kExitNoGraphics without an OpenGL context); throws LoadError
/// when a scene cannot be loaded. With `stats`, then prints what the picture's frame drew (FormatDrawStats).
int RunScreenshot(platform::Engine& engine, const std::filesystem::path& file, std::optional<std::uint64_t> frames,
                  bool stats = false);

/// "draws calls=N triangles=N texture_binds=N program_switches=N".
std::string FormatDrawStats(const platform::gl::DrawStats& stats);

}  // namespace app
