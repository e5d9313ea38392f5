#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/ui/UiDrawList.h"

namespace testing_support {

/// A colour of a picture, 8 bits to a channel.
struct Rgb {
  int r = 0, g = 0, b = 0;

  int Brightness() const { return r + g + b; }
  /// How far the channels stand apart: 0 for a grey.
  int Colourfulness() const;
};

/// One picture of the game as the player sees it: RGBA pixels, rows from the top.
class Shot {
 public:
  Shot(platform::PixelSize size, std::vector<std::uint8_t> rgba) : size_(size), rgba_(std::move(rgba)) {}

  platform::PixelSize Size() const { return size_; }
  Rgb At(int x, int y) const;
  /// Colours found on a grid of every fourth pixel.
  std::size_t CountColours() const;
  /// The average colour of a rectangle (screen pixels from the top left), cut to the picture.
  Rgb Mean(const platform::PixelRect& rect) const;
  /// The brightest and the darkest pixel of a rectangle, by the sum of their channels.
  Rgb Brightest(const platform::PixelRect& rect) const;
  Rgb Darkest(const platform::PixelRect& rect) const;
  /// The whole picture as a rectangle.
  platform::PixelRect Whole() const;

 private:
  template <typename Keep>
  Rgb Pick(const platform::PixelRect& rect, Keep keep) const;

  platform::PixelSize size_;
  std::vector<std::uint8_t> rgba_;
};

/// Draws a running engine's frames offscreen with the game's OpenGL renderer and keeps the pictures asked for as PNG
/// files. The OpenGL context is made once and kept for the rest of the test program: the driver cannot be unloaded
/// cleanly under the leak checker, and a context made again for each test would only cost time.
class OffscreenShots {
 public:
  /// Nothing when no OpenGL context can be made here; `why` then says why. The pictures go to `folder`.
  static std::unique_ptr<OffscreenShots> Open(platform::Engine& engine, std::filesystem::path folder, std::string& why);
  ~OffscreenShots();
  OffscreenShots(const OffscreenShots&) = delete;
  OffscreenShots& operator=(const OffscreenShots&) = delete;

  /// Runs `frames` frames of 1/60 s; each is drawn at the engine's current screen size.
  void Run(int frames);
  /// Runs frames until `done` holds, at most `limit` frames; whether it came to hold.
  template <typename Done>
  bool RunUntil(Done done, int limit) {
    for (int frame = 0; frame < limit && !done(); ++frame) Run(1);
    return done();
  }
  /// The same without drawing, for long waits: what the next pictures show does not depend on these frames.
  template <typename Done>
  bool SkipUntil(Done done, int limit) {
    const bool drawing = std::exchange(drawing_, false);
    const bool held = RunUntil(done, limit);
    drawing_ = drawing;
    return held;
  }
  /// The last frame drawn, also written to "<name>.png" in the folder.
  Shot Take(const std::string& name);

  const std::filesystem::path& Folder() const { return folder_; }

 private:
  OffscreenShots(platform::Engine& engine, std::filesystem::path folder);
  void Draw(platform::Scene& scene);

  platform::Engine& engine_;
  std::filesystem::path folder_;
  platform::gl::GlRenderer renderer_;
  std::optional<platform::gl::RenderTarget> target_;  // made again when the screen size changes
  bool drawing_ = true;
};

}  // namespace testing_support
