#pragma once

#include <cstdint>

#include "app/LaneAhead.h"
#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class BaseObjectScene;
class Hero;

namespace app {

/// A bot that plays the game through the touch screen, as a player would: it finds the platform the next hop must
/// reach (where a moving platform will be once it has moved), taps the half of the screen that sends the hero
/// there (the other half after a lying platform), waits while that platform is still dropping into place, and
/// leaves a falling platform at once. To keep up with the camera at full speed it puts the finger down just
/// before a landing, so that the hero jumps on as it lands, and lifts it once the hero is away.
class Autoplay : public platform::Component {
 public:
  /// The finger the bot touches with.
  static constexpr std::int64_t kFinger = 7;

  void OnUpdate() override;

 private:
  /// Chooses the next hop from the platform the hero stands on, or is about to land on, and presses for it.
  void Plan(const Hero& hero);
  /// The platform stands at `height`, and stood there in an earlier frame already.
  bool SeenInPlace(BaseObjectScene& platform, float height);
  void Press(int side);
  void Release();

  LaneAhead lane_;
  platform::Handle<BaseObjectScene> from_;     // the platform the hero stands on or flies to
  platform::Handle<BaseObjectScene> next_;     // the platform the press sends the hero to
  platform::Handle<BaseObjectScene> inPlace_;  // the platform last seen in place, and the frame it was first seen so
  std::uint64_t inPlaceSince_ = 0;
  bool pressed_ = false;
  int pressedFrames_ = 0;
};

}  // namespace app
