#pragma once

#include <string>
#include <string_view>

#include "platform/Color.h"
#include "platform/scene/Handle.h"

namespace platform {
class Image;
class Node;
class Text;
}  // namespace platform

/// What the screen overlay shows over the game: the score and title lines, the frame-rate line, the new-record
/// label, the notice after the last level, and the opening and closing transitions that cover the screen.
class PlayDisplay {
 public:
  /// Binds the lines and the transition under the screen overlay (throws LoadError naming a missing node).
  void Bind(const platform::Node& screenOverlay);

  void ShowScore(const std::string& text);
  void ShowTitle(const std::string& text);
  /// Over a panel the score and title show white.
  void SetTextColorWhite();
  /// Back in the game they take the theme's colour: the night colour by day, white by night.
  void SetTextColorTheme(bool isDay);
  /// The lines the theme colours: score, title and frame rate.
  void SetTextColor(platform::Color color);

  /// The new-record label shows.
  void ShowRecord();
  /// The label goes, if it shows.
  void HideRecord();

  /// Shows the notice; the caller hides it after a while.
  platform::Node& ShowMessage();
  /// Shows the transition and plays its clip `trigger` ("start" or "end").
  platform::Node& ShowTransition(std::string_view trigger);
  void HideTransition();
  bool IsTransitionShowing() const;

 private:
  platform::Handle<platform::Text> textScore;
  platform::Handle<platform::Text> textTitle;
  platform::Handle<platform::Text> textFPS;
  platform::Handle<platform::Text> textRecord;
  platform::Handle<platform::Node> textMessage;
  platform::Handle<platform::Image> transition;
};
