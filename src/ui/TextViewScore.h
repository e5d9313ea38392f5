#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

namespace platform {
class Text;
}  // namespace platform

/// Marks the score line and can write it: the interface controller finds it to size the score's font.
class TextViewScore : public platform::Component {
 public:
  /// The score in decimal.
  void UpdateScore(int score);
  /// The percentage walked, followed by " %".
  void UpdateProgress(int value);

  void OnCreate() override;

 private:
  platform::Handle<platform::Text> text;
};
