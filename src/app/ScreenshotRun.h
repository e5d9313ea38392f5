#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/render/gl/DrawCounter.h"

namespace app {

/// Frames a picture waits at most for the scene's opening transition to end: ten seconds of game.
constexpr std::uint64_t kMaxOpeningFrames = 600;

/// What a picture is to show beside the frame itself.
struct ScreenshotOptions {
  /// The frame's number (0: the scene as loaded, drawn in a frame of no time), or by default the first frame the
  /// opening transition no longer covers.
  std::optional<std::uint64_t> frames;
  /// Then prints what the picture's frame drew (FormatDrawStats), and in the overdraw view its fragments per pixel.
  bool stats = false;
  /// Draws the overdraw view: each fragment adds a grey, and the picture shows how often each pixel was drawn.
  bool overdraw = false;
};

/// Renders frames of 1/60 s offscreen at the engine's screen size, as a window would show them, and writes the last
/// one to `file` as a PNG. Needs no display: without one SDL's "offscreen" driver is used. Returns the exit code
/// (kExitNoGraphics without an OpenGL context); throws LoadError when a scene cannot be loaded.
int RunScreenshot(platform::Engine& engine, const std::filesystem::path& file, const ScreenshotOptions& options);

/// "draws calls=N triangles=N texture_binds=N program_switches=N".
std::string FormatDrawStats(const platform::gl::DrawStats& stats);

}  // namespace app
