/*
 * Retries waiting writes about once a second and checks at each frame start whether the store
 * keeps them. The frame hook sets the flag that the drawing reads, and the drawing adds a dark box
 * with one line of text. The rendered text is kept between frames and made again only when its
 * pixel size changes.
 */
#include "app/SaveNotice.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/ui/TextRaster.h"

namespace app {
namespace {

constexpr float kRetrySeconds = 1;
constexpr platform::Color kBackColor{0.07f, 0.08f, 0.10f, 0.75f};
constexpr platform::Color kTextColor{1.0f, 0.86f, 0.55f, 1};

/// Sizes are set for a 540-pixel-wide phone screen and scaled by the screen's shorter side.
float UnitOf(platform::PixelSize screen) { return static_cast<float>(std::min(screen.width, screen.height)) / 540; }

}  // namespace

bool SaveNotice::OnFrameStart(platform::SceneHost&, float realSeconds) {
  sinceRetry_ += realSeconds;
  if (sinceRetry_ >= kRetrySeconds) {
    // Set to zero, not reduced by a second: a frame of 5 s causes one retry, not five.
    sinceRetry_ = 0;
    store_.RetryWrites();
  }
  // Read after the retry, so that a write which just succeeded can clear the line in this same
  // frame.
  showing_ = !store_.KeepsWrites();
  return false;
}

void SaveNotice::DrawOverlay(platform::PixelSize screen, std::vector<platform::UiQuad>& quads) {
  if (!showing_) return;
  const float unit = UnitOf(screen);
  // On a 1080 by 1920 screen the unit is 2 and the text 34 pixels; a tiny screen still gets 1.
  const int pixels = std::max(1, static_cast<int>(std::lround(17 * unit)));
  if (!text_ || pixels != textPixels_) {
    text_ = platform::RenderText(kText, {.pixelSize = pixels, .bold = true});
    textPixels_ = pixels;
  }
  if (!text_) return;
  const float margin = std::round(14 * unit);
  const float padding = std::round(8 * unit);
  const auto width = static_cast<float>(text_->width);
  const auto height = static_cast<float>(text_->height);
  // Filled in before the next emplace_back, which may reallocate the vector and leave this
  // reference dangling.
  platform::UiQuad& back = quads.emplace_back();
  back.rect = {margin, margin, width + 2 * padding, height + padding};
  back.color = kBackColor;
  platform::UiQuad& line = quads.emplace_back();
  line.rect = {margin + padding, margin + std::round(padding / 2), width, height};
  line.color = kTextColor;
  line.pixels = text_;
}

}  // namespace app
