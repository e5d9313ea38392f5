#pragma once

#include <memory>
#include <string>

#include "platform/scene/EngineService.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/UiDrawList.h"

namespace app {

/// Tells the player on screen, not only in the log, while what they play is not being saved: a small line at the top
/// left, over everything, for as long as the save does not keep the game's writes (a file that could not be used,
/// or a write that waits for the file). Once a second it asks the save to make its waiting writes again, so that the
/// line goes as soon as the file takes them. It holds no frame and takes no touch.
class SaveNotice final : public platform::EngineService {
 public:
  static constexpr const char* kText = "Your progress is not being saved";

  explicit SaveNotice(platform::SettingsStore& store) : store_(store) {}

  bool OnFrameStart(platform::SceneHost& engine, float realSeconds) override;
  void DrawOverlay(platform::PixelSize screen, std::vector<platform::UiQuad>& quads) override;

  /// The line is on show.
  bool Showing() const { return showing_; }

 private:
  platform::SettingsStore& store_;
  float sinceRetry_ = 0;
  bool showing_ = false;
  int textPixels_ = 0;
  std::shared_ptr<const platform::PixelImage> text_;
};

}  // namespace app
