#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/ui/TextRaster.h"
#include "platform/ui/UiDrawList.h"

namespace platform {

struct AdPanel;
class LocalAds;
struct PixelSize;

/// The full-screen panel the local ads cover the game with: a dark cover, the caption "Advertisement", the whole
/// seconds left and, for an ad that can be left early, a "Close" button in the top-right corner. It draws as
/// interface quads over everything else, and a tap on its close button closes the ad.
class AdPanelView {
 public:
  static constexpr const char* kCaption = "Advertisement";
  static constexpr const char* kCloseCaption = "Close";

  /// Where the panel's parts lie on a screen, in pixels from the top left.
  struct Layout {
    PixelRect cover;
    float captionCentreY = 0;
    float countdownCentreY = 0;
    int captionPixels = 0;
    int countdownPixels = 0;
    std::optional<PixelRect> close;  // only for a closable ad
  };
  static Layout LayOut(const AdPanel& panel, PixelSize screen);

  /// The countdown's text: the seconds left rounded up, so it shows 5 for a fresh 5-second ad and 1 until the end.
  static std::string CountdownText(float secondsLeft);

  /// Appends the panel's quads to `quads` while an ad is on show; nothing otherwise.
  void Draw(const AdPanel& panel, PixelSize screen, std::vector<UiQuad>& quads);

  /// Reads the frame's touches while an ad is on show: one that begins on the close button and ends on it asks
  /// `ads` to close the ad. Touches elsewhere do nothing; touches that began before the panel showed count for
  /// nothing.
  void HandleTouches(const Input& input, LocalAds& ads, PixelSize screen);

 private:
  /// A line of text set once and kept while its text and size stay the same.
  struct CachedText {
    std::string text;
    TextStyle style;
    std::shared_ptr<const PixelImage> image;

    const std::shared_ptr<const PixelImage>& Get(const std::string& wanted, const TextStyle& wantedStyle);
  };

  CachedText caption_;
  CachedText countdown_;
  CachedText close_;
  std::set<std::int64_t> pressesOnClose_;  // fingers whose touch began on the close button
};

}  // namespace platform
