#include "app/ScreenshotRun.h"

#include <SDL.h>

#include <cstdio>
#include <optional>

#include "app/PlayedGame.h"
#include "app/WindowRun.h"
#include "platform/PreferenceFolder.h"
#include "platform/render/gl/GlRenderer.h"
#include "platform/render/gl/OverdrawCount.h"
#include "platform/render/gl/RenderTarget.h"
#include "platform/window/Window.h"

namespace app {
namespace {

/// The frames of the picture: as many as asked, or those until the opening has played.
void RunFrames(platform::Engine& engine, std::optional<std::uint64_t> frames) {
  if (frames == 0) {
    engine.Frame(0);
    return;
  }
  for (std::uint64_t frame = 0; frame < frames.value_or(kMaxOpeningFrames); ++frame) {
    engine.Frame(1.0f / 60);
    if (!frames && !played_game::OpeningCovers(engine)) return;
  }
}

}  // namespace

std::string FormatDrawStats(const platform::gl::DrawStats& stats) {
  char line[160];
  std::snprintf(line, sizeof line, "draws calls=%u triangles=%u texture_binds=%u program_switches=%u", stats.drawCalls,
                stats.triangles, stats.textureBinds, stats.programSwitches);
  return line;
}

int RunScreenshot(platform::Engine& engine, const std::filesystem::path& file, const ScreenshotOptions& options) {
  const platform::PixelSize size = engine.ScreenSize();
  std::optional<platform::Window> window;  // never shown: it only carries the OpenGL context
  std::optional<platform::gl::RenderTarget> target;
  const platform::gl::ProgramCache programs(platform::PreferenceFolder());
  std::optional<platform::gl::GlRenderer> renderer;
  // A picture has no window to close: SIGINT and SIGTERM end it as they end a headless run, rather than turning into
  // quit events that nothing reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  try {
    window.emplace(platform::WindowOptions{.width = 64, .height = 64, .hidden = true});
    target.emplace(size);
    renderer.emplace(
        engine.GetResources(), &programs,
        options.overdraw ? platform::gl::GlRenderer::Shading::kOverdraw : platform::gl::GlRenderer::Shading::kLook);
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
    target->Bind();
    renderer->Prepare(engine.CurrentScene(), size);
    RunFrames(engine, options.frames);
  }
  std::vector<std::uint8_t> pixels = target->ReadPixels();
  std::optional<platform::gl::OverdrawCount> overdraw;
  if (options.overdraw) {
    overdraw = platform::gl::CountOverdraw(pixels);
    pixels = std::move(overdraw->picture);
  }
  std::string error;
  if (!platform::gl::SavePng(file, size, pixels, error)) {
    std::fprintf(stderr, "hopway: cannot write %s: %s\n", file.string().c_str(), error.c_str());
    return 1;
  }
  if (options.stats) std::printf("%s\n", FormatDrawStats(renderer->LastFrameStats()).c_str());
  if (options.stats && overdraw) std::printf("overdraw fragments_per_pixel=%.2f\n", overdraw->fragmentsPerPixel);
  return 0;
}

}  // namespace app
