#include "app/ScreenshotRun.h"

#include <cstdio>
#include <optional>

#include "app/WindowRun.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/window/Window.h"

namespace app {

int RunScreenshot(platform::Engine& engine, const std::filesystem::path& file, std::uint64_t frames) {
  const platform::PixelSize size = engine.ScreenSize();
  std::optional<platform::Window> window;  // never shown: it only carries the OpenGL context
  std::optional<platform::gl::RenderTarget> target;
  std::optional<platform::gl::GlRenderer> renderer;
  try {
    window.emplace(platform::WindowOptions{.width = 64, .height = 64, .hidden = true});
    target.emplace(size);
    renderer.emplace(engine.GetResources());
  } catch (const std::runtime_error& error) {
    std::fprintf(stderr, "hopway: cannot render offscreen: %s\n", error.what());
    return kExitNoGraphics;
  }
  {
    const DrawHookGuard guard{engine};
    engine.SetDraw([&](platform::Scene& scene) {
      target->Bind();
      renderer->DrawFrame(scene, size);
    });
    engine.SetLoadsInLockstep(true);  // the same command draws the same picture
    for (std::uint64_t frame = 0; frame < frames; ++frame) engine.Frame(1.0f / 60);
  }
  std::string error;
  if (!platform::gl::SavePng(file, size, target->ReadPixels(), error)) {
    std::fprintf(stderr, "hopway: cannot write %s: %s\n", file.string().c_str(), error.c_str());
    return 1;
  }
  return 0;
}

}  // namespace app
