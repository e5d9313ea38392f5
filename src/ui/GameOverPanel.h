#pragma once

#include <utility>

#include "platform/scene/Handle.h"
#include "ui/WallClock.h"

class Hero;
class IAdsController;

namespace platform {
class Button;
class Node;
class Text;
}  // namespace platform

/// The game-over menu with its two continues: the free one, which waits TIME_RESTORE_LIFE after the last one taken,
/// and the one a rewarded video pays for; each shows greyed out when it cannot be used now.
class GameOverPanel {
 public:
  /// Binds the menu under the screen overlay (throws LoadError naming a missing node).
  void Bind(const platform::Node& screenOverlay);

  /// The clock of the free continue's cooldown; the system's unless a test gives another.
  void SetClock(WallClock clock) { wallClock = std::move(clock); }
  /// The current wall-clock time cut to 32 bits, as the settings store keeps it.
  int Now() const;

  void Show(bool isShowing);
  bool IsShowing() const;
  /// Offers the continues the hero has left: the video one while a video is ready (asked only when one is left),
  /// the free one once its cooldown since `lastFreeContinue` (a time as Now gives it) has passed.
  void SetContinues(const Hero* hero, IAdsController* ads, int lastFreeContinue);

 private:
  /// Greys out a continue that cannot be used now; its texts show white or the disabled colour.
  static void SetContinue(platform::Button& button, platform::Text& text, platform::Text& detail, bool isAvailable);

  platform::Handle<platform::Node> gameOverMenu;
  platform::Handle<platform::Button> buttonContinueVideo;
  platform::Handle<platform::Button> buttonContinue;
  platform::Handle<platform::Text> textContinueVideo;
  platform::Handle<platform::Text> textContinue;
  platform::Handle<platform::Text> textContinueVideoDetail;
  platform::Handle<platform::Text> textContinueDetail;
  WallClock wallClock = SystemUnixSeconds;
};
