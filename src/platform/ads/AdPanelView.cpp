/*
 * Draws the ad panel and turns touches on its button into a close request. Drawing and touch
 * handling both take their positions from LayOut, so the button is pressed exactly where it is
 * drawn. Rendered text is cached between frames, and the fingers that went down on the button are
 * remembered until they lift, are cancelled or the panel goes. The view does not end an ad itself:
 * it calls ClickClose and leaves the rest to LocalAds.
 */
#include "platform/ads/AdPanelView.h"

#include <algorithm>
#include <cmath>

#include "platform/PixelSize.h"
#include "platform/ads/LocalAds.h"

namespace platform {
namespace {

constexpr Color kCoverColor{0.07f, 0.08f, 0.10f, 1};
constexpr Color kCaptionColor{0.80f, 0.82f, 0.86f, 1};
constexpr Color kCloseColor{0.26f, 0.28f, 0.32f, 1};

/// The panel is drawn for a 540-pixel-wide phone screen and scaled by the screen's shorter side.
float UnitOf(PixelSize screen) { return static_cast<float>(std::min(screen.width, screen.height)) / 540; }

// The right and bottom edges are outside: a rectangle at x 732 and 300 wide holds 732 but not
// 1032.
bool Contains(const PixelRect& rect, float x, float y) {
  return x >= rect.x && x < rect.x + rect.width && y >= rect.y && y < rect.y + rect.height;
}

/// `image` centred on (`centreX`, `centreY`), on whole pixels so that the glyphs stay sharp.
UiQuad TextQuad(const std::shared_ptr<const PixelImage>& image, float centreX, float centreY, Color color) {
  UiQuad quad;
  const auto width = static_cast<float>(image->width);
  const auto height = static_cast<float>(image->height);
  quad.rect = {std::round(centreX - width / 2), std::round(centreY - height / 2), width, height};
  quad.color = color;
  quad.pixels = image;
  return quad;
}

}  // namespace

// On a 1080 by 1920 screen the unit is 2, so the caption is 88 pixels high, the countdown 144, and
// the close button is 300 by 128 at (732, 48). The text sizes are kept to at least 1 for very
// small screens.
AdPanelView::Layout AdPanelView::LayOut(const AdPanel& panel, PixelSize screen) {
  const float unit = UnitOf(screen);
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  Layout layout;
  layout.cover = {0, 0, width, height};
  layout.captionCentreY = height * 0.42f;
  layout.countdownCentreY = layout.captionCentreY + 90 * unit;
  layout.captionPixels = std::max(1, static_cast<int>(std::lround(44 * unit)));
  layout.countdownPixels = std::max(1, static_cast<int>(std::lround(72 * unit)));
  if (panel.closable) {
    const float closeWidth = 150 * unit;
    const float margin = 24 * unit;
    layout.close = PixelRect{width - margin - closeWidth, margin, closeWidth, 64 * unit};
  }
  return layout;
}

std::string AdPanelView::CountdownText(float secondsLeft) {
  // 4.2 gives "5"; a time at or below zero gives "0".
  return std::to_string(static_cast<int>(std::ceil(std::max(secondsLeft, 0.0f))));
}

const std::shared_ptr<const PixelImage>& AdPanelView::CachedText::Get(const std::string& wanted,
                                                                      const TextStyle& wantedStyle) {
  // A missing image is also a reason to render, so a text that gave none is tried again on the
  // next call.
  if (!image || text != wanted || style != wantedStyle) {
    text = wanted;
    style = wantedStyle;
    image = RenderText(text, style);
  }
  return image;
}

void AdPanelView::Draw(const AdPanel& panel, PixelSize screen, std::vector<UiQuad>& quads) {
  if (!panel.showing) return;
  const Layout layout = LayOut(panel, screen);
  const float centreX = layout.cover.width / 2;
  // This reference points into the vector and may dangle once another quad is appended, so the
  // cover is filled in completely before the text is added. The button below follows the same
  // rule.
  UiQuad& cover = quads.emplace_back();
  cover.rect = layout.cover;
  cover.color = kCoverColor;

  const TextStyle captionStyle{.pixelSize = layout.captionPixels};
  if (const auto& image = caption_.Get(kCaption, captionStyle)) {
    quads.push_back(TextQuad(image, centreX, layout.captionCentreY, kCaptionColor));
  }
  const TextStyle countdownStyle{.pixelSize = layout.countdownPixels, .bold = true};
  // The text changes only when the rounded-up second does, so most frames reuse the cached image.
  if (const auto& image = countdown_.Get(CountdownText(panel.secondsLeft), countdownStyle)) {
    quads.push_back(TextQuad(image, centreX, layout.countdownCentreY, Color::White()));
  }
  if (!layout.close) return;
  // Refers to the local layout, not to the quad list, so it stays valid for placing the caption
  // after the list grows.
  const PixelRect& close = *layout.close;
  UiQuad& button = quads.emplace_back();
  button.rect = close;
  button.color = kCloseColor;
  const TextStyle closeStyle{.pixelSize = std::max(1, static_cast<int>(std::lround(close.height * 0.5f)))};
  if (const auto& image = close_.Get(kCloseCaption, closeStyle)) {
    quads.push_back(TextQuad(image, close.x + close.width / 2, close.y + close.height / 2, Color::White()));
  }
}

void AdPanelView::HandleTouches(const Input& input, LocalAds& ads, PixelSize screen) {
  if (!ads.CoversGame()) {
    // Forgets unfinished presses, so that one begun on this ad cannot close the next.
    pressesOnClose_.clear();
    return;
  }
  // Worked out once for all touches: ClickClose only sets a flag, so the panel does not change
  // during the loop.
  const std::optional<PixelRect> close = LayOut(ads.Panel(), screen).close;
  for (int i = 0; i < input.TouchCount(); ++i) {
    const Touch& touch = input.GetTouch(i);
    // Touches count from the bottom of the screen, the layout from the top.
    const bool onClose =
        close && Contains(*close, touch.position.x, static_cast<float>(screen.height) - touch.position.y);
    switch (touch.phase) {
      case TouchPhase::kBegan:
        if (onClose) pressesOnClose_.insert(touch.fingerId);
        break;
      case TouchPhase::kEnded:
        // The erase comes first so that the press is forgotten even when the finger lifts off the
        // button. A finger that slid onto the button from elsewhere was never in the set and
        // closes nothing.
        if (pressesOnClose_.erase(touch.fingerId) && onClose) ads.ClickClose();
        break;
      case TouchPhase::kCanceled:
        pressesOnClose_.erase(touch.fingerId);
        break;
      case TouchPhase::kMoved:
      case TouchPhase::kStationary:
        break;
    }
  }
}

}  // namespace platform
