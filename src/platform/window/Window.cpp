#include "platform/window/Window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "platform/Browser.h"
#include "platform/Log.h"
#include "platform/render/gl/GlApi.h"
#include "platform/render/gl/ImageFile.h"
#include "platform/window/WindowManager.h"
#include "platform/window/WindowSize.h"

namespace platform {
namespace {

void InitVideo(bool hidden) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  const std::string error = SDL_GetError();
  // A hidden window needs no display: try the driver that renders to memory before giving up.
  if (hidden && !SDL_getenv("SDL_VIDEODRIVER")) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return;
  }
  throw WindowError("no video: " + error);
}

void RequestContext(int samples) {
  constexpr gl::ContextVersion version = gl::kContextVersion;
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, version.major);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, version.minor);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                      version.es ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
}

/// The current context draws on the processor rather than a graphics chip (Mesa's llvmpipe and softpipe, SwiftShader).
bool DrawsInSoftware() {
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string name = renderer ? renderer : "";
  return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
         name.find("SwiftShader") != std::string::npos;
}

/// A window without its icon is still the game's window: a picture that cannot be read is only reported.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  std::string error;
  std::optional<PixelImage> image = gl::ReadImage(file, error);
  SDL_Surface* icon = image ? SDL_CreateRGBSurfaceWithFormatFrom(image->rgba.data(), image->width, image->height, 32,
                                                                 image->width * 4, SDL_PIXELFORMAT_RGBA32)
                            : nullptr;
  if (!icon) {
    Log::Warning(file.string() + ": cannot be read as the window icon: " + (image ? SDL_GetError() : error));
    return;
  }
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

/// The size the window opens at.
PixelSize OpeningSize(const WindowOptions& options) {
  const PixelSize asked{options.width, options.height};
  SDL_Rect usable;
  if (options.fitDisplay && SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    return FittedWindowSize({usable.w, usable.h}, asked, options.minimumSize);
  }
  return {std::max(asked.width, options.minimumSize.width), std::max(asked.height, options.minimumSize.height)};
}

/// The window stops being where the player looks: on the desktop it loses the focus or is minimised; in the browser,
/// whose window stands for the page's canvas, the tab is hidden (the page's focus comes and goes with every tap on
/// the browser's own bars, and the page runs on).
bool LosesThePlayer(Uint8 windowEvent) {
#ifdef __EMSCRIPTEN__
  return windowEvent == SDL_WINDOWEVENT_HIDDEN;
#else
  return windowEvent == SDL_WINDOWEVENT_FOCUS_LOST || windowEvent == SDL_WINDOWEVENT_MINIMIZED ||
         windowEvent == SDL_WINDOWEVENT_HIDDEN;
#endif
}

}  // namespace

Window::Window(const WindowOptions& options) {
  InitVideo(options.hidden);
  const PixelSize size = OpeningSize(options);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
  // Smooth edges where the driver offers them; a hidden window draws into its own multisampled target instead.
  const int attempts[] = {options.hidden ? 0 : 4, 0};
  // Shown once its context is known to be the one it keeps (see below), so that no window flashes.
  const bool showLater = !options.hidden && !kInBrowser;
  if (showLater) flags |= SDL_WINDOW_HIDDEN;
  const auto create = [&](int samples) {
    RequestContext(samples);
    return SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                            size.height, flags);
  };
  int samples = 0;
  for (const int each : attempts) {
    samples = each;
    window_ = create(samples);
    if (window_) break;
  }
  if (!window_) {
    const std::string error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("no window: " + error);
  }
  context_ = SDL_GL_CreateContext(window_);
  if (context_ && samples > 1 && showLater && DrawsInSoftware()) {
    // A software rasterizer pays for every sample of every pixel: 4x multisampling doubled a frame's time on Mesa's
    // llvmpipe. The window is made again without it. (A page keeps its canvas: the browser chooses its smoothing.)
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    window_ = create(0);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
  }
  if (!context_) {
    const std::string error = SDL_GetError();
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw WindowError("no OpenGL context: " + error);
  }
  if (!options.icon.empty()) SetIcon(window_, options.icon);
  if (options.minimumSize.width > 0 || options.minimumSize.height > 0) {
    SDL_SetWindowMinimumSize(window_, std::max(options.minimumSize.width, 1), std::max(options.minimumSize.height, 1));
  }
  if (showLater) SDL_ShowWindow(window_);
  // Made as a window first, so that leaving fullscreen has a window to go back to.
  if (options.fullscreen) SetFullscreen(true);
#ifndef __EMSCRIPTEN__
  // Frames are paced by the game loop; waiting for the display as well would halve the rate on a late frame. (In
  // the browser the page's animation frames pace them; asking would turn those off.)
  SDL_GL_SetSwapInterval(0);
#endif
}

Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Window::DrawableSize() const {
  PixelSize size;
  SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
  return size;
}

bool Window::IsFullscreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void Window::SetFullscreen(bool fullscreen) {
  if (fullscreen == IsFullscreen()) return;
  if (!fullscreen) {
    SDL_SetWindowFullscreen(window_, 0);
    if (std::exchange(fullscreenByHand_, false)) Place(windowed_);
    return;
  }
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.size.width, &windowed_.size.height);
  // Where nobody carries the request out, SDL would report the display's size as the window's while the window
  // stays as it was: it is laid over the display by hand first, as a window manager would.
  fullscreenByHand_ = !CarriesOutFullscreen(window_);
  if (fullscreenByHand_) Place(DisplayPlacement());
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

Window::Placement Window::DisplayPlacement() const {
  SDL_Rect display{0, 0, 0, 0};
  SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display);
  return {display.x, display.y, {display.w, display.h}};
}

void Window::Place(const Placement& placement) {
  SDL_SetWindowSize(window_, placement.size.width, placement.size.height);
  SDL_SetWindowPosition(window_, placement.x, placement.y);
}

bool Window::IsMinimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::PollEvents(const std::function<void(const SDL_Event&)>& forward) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    Handle(event);
    if (forward) forward(event);
  }
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) SetFullscreen(!IsFullscreen());
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      if (onFocusLost) onFocusLost();
      break;
    case SDL_WINDOWEVENT:
      if (LosesThePlayer(event.window.event) && onFocusLost) onFocusLost();
      break;
    default:
      break;
  }
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

}  // namespace platform
