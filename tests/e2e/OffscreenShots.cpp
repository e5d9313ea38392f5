/*
 * Draws a running engine's frames into an offscreen target and reads them back as pictures whose
 * colours a test can measure. Opening makes the shared context current, then hooks a draw callback
 * into the engine; each frame run after that passes through the callback, and taking a shot reads
 * the target, writes the PNG and hands the same pixels on. The engine is held by reference and has
 * to outlive the object.
 */
#include "OffscreenShots.h"

#include <SDL.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <tuple>

#include "platform/window/Window.h"

namespace testing_support {

int Rgb::Colourfulness() const { return std::max({r, g, b}) - std::min({r, g, b}); }

Rgb Shot::At(int x, int y) const {
  // Four bytes to a pixel, rows without padding. Nothing checks the coordinates, so callers keep
  // them inside the picture. At a width of 540, pixel (2, 1) starts at byte (540 + 2) * 4 = 2168.
  const std::uint8_t* p = rgba_.data() + (static_cast<std::size_t>(y) * size_.width + x) * 4;
  return {p[0], p[1], p[2]};
}

std::size_t Shot::CountColours() const {
  std::set<std::tuple<int, int, int>> colours;
  for (int y = 0; y < size_.height; y += 4) {
    for (int x = 0; x < size_.width; x += 4) {
      const Rgb pixel = At(x, y);
      colours.emplace(pixel.r, pixel.g, pixel.b);
    }
  }
  return colours.size();
}

platform::PixelRect Shot::Whole() const {
  return {0, 0, static_cast<float>(size_.width), static_cast<float>(size_.height)};
}

template <typename Keep>
Rgb Shot::Pick(const platform::PixelRect& rect, Keep keep) const {
  // The right and bottom edges are exclusive. A rectangle at x = -10 with width 30 is cut to
  // columns 0 to 19; one that lies wholly outside leaves no pixel and throws.
  const int left = std::clamp(static_cast<int>(rect.x), 0, size_.width);
  const int top = std::clamp(static_cast<int>(rect.y), 0, size_.height);
  const int right = std::clamp(static_cast<int>(rect.x + rect.width), 0, size_.width);
  const int bottom = std::clamp(static_cast<int>(rect.y + rect.height), 0, size_.height);
  if (left >= right || top >= bottom) throw std::out_of_range("the rectangle is off the picture");
  Rgb kept = At(left, top);
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) kept = keep(kept, At(x, y));
  }
  return kept;
}

Rgb Shot::Brightest(const platform::PixelRect& rect) const {
  return Pick(rect, [](Rgb kept, Rgb pixel) { return pixel.Brightness() > kept.Brightness() ? pixel : kept; });
}

Rgb Shot::Darkest(const platform::PixelRect& rect) const {
  return Pick(rect, [](Rgb kept, Rgb pixel) { return pixel.Brightness() < kept.Brightness() ? pixel : kept; });
}

Rgb Shot::Mean(const platform::PixelRect& rect) const {
  long long r = 0, g = 0, b = 0, count = 0;
  // Only the walk over the pixels is used here; the sums gather in the captured variables. The
  // count cannot be zero at the division, since an empty rectangle has thrown by then.
  Pick(rect, [&](Rgb kept, Rgb pixel) {
    r += pixel.r;
    g += pixel.g;
    b += pixel.b;
    ++count;
    return kept;
  });
  return {static_cast<int>(r / count), static_cast<int>(g / count), static_cast<int>(b / count)};
}

namespace {

/// The hidden window that carries the OpenGL context, made at the first call and never closed (see the class), and
/// made current again at each call: a test that opened and closed a window of its own leaves none current.
bool MakeSharedContextCurrent(std::string& why) {
  static platform::Window* window = nullptr;
  static SDL_Window* sdlWindow = nullptr;
  static SDL_GLContext context = nullptr;
  static std::string failure;
  // A failure is remembered too, so later calls give the same reason without trying to make a
  // window again.
  if (!window && failure.empty()) {
    try {
      window = new platform::Window(platform::WindowOptions{.width = 64, .height = 64, .hidden = true});
      // Both handles are read while the new window's context is current; later calls need them to
      // switch back to it.
      sdlWindow = SDL_GL_GetCurrentWindow();
      context = SDL_GL_GetCurrentContext();
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
  }
  if (!window) {
    why = failure;
    return false;
  }
  if (SDL_GL_MakeCurrent(sdlWindow, context) != 0) {
    why = SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<OffscreenShots> OffscreenShots::Open(platform::Engine& engine, std::filesystem::path folder,
                                                     std::string& why) {
  if (!MakeSharedContextCurrent(why)) return nullptr;
  try {
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<OffscreenShots>(new OffscreenShots(engine, std::move(folder)));
  } catch (const std::runtime_error& error) {
    why = error.what();
    return nullptr;
  }
}

OffscreenShots::OffscreenShots(platform::Engine& engine, std::filesystem::path folder)
    : engine_(engine), folder_(std::move(folder)), renderer_(engine.GetResources()) {
  std::filesystem::create_directories(folder_);
  engine_.SetDraw([this](platform::Scene& scene) { Draw(scene); });
}

// The callback holds this object's address, so it must be gone from the engine before the object
// is.
OffscreenShots::~OffscreenShots() { engine_.SetDraw(nullptr); }

void OffscreenShots::Draw(platform::Scene& scene) {
  if (!drawing_) return;
  const platform::PixelSize size = engine_.ScreenSize();
  if (!target_ || !(target_->Size() == size)) target_.emplace(size);
  target_->Bind();
  renderer_.DrawFrame(scene, size);
}

void OffscreenShots::Run(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine_.Frame(1.0f / 60);
}

Shot OffscreenShots::Take(const std::string& name) {
  // With no picture yet, or one of another size than the screen, a frame is run first, which also
  // moves the game on by 1/60 s.
  if (!target_ || !(target_->Size() == engine_.ScreenSize())) Run(1);
  std::vector<std::uint8_t> pixels = target_->ReadPixels();
  std::string error;
  if (!platform::gl::SavePng(folder_ / (name + ".png"), target_->Size(), pixels, error)) {
    throw std::runtime_error("cannot write " + name + ".png: " + error);
  }
  return Shot(target_->Size(), std::move(pixels));
}

}  // namespace testing_support
