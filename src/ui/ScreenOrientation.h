#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Handle.h"

class GameInterface;

/// The base of the two layout listeners: each sits on a node whose rectangle follows the screen and tells the
/// interface controller when that rectangle changes size, and once before the first frame so the layout fits the
/// screen from the start.
class ScreenOrientation : public platform::Component {
 public:
  using Kinds = platform::KindList<ScreenOrientation>;
  /// What the listeners call on the interface controller.
  class IScreenOrientation {
   public:
    virtual ~IScreenOrientation() = default;
    /// The camera canvas changed size: backgrounds and the score's font size follow the screen's shape.
    virtual void OnScreenCameraTransformDimensionsChange() = 0;
    /// The overlay canvas changed size: its scaler matches the width or the height.
    virtual void OnScreenOverlayTransformDimensionsChange() = 0;
  };

  /// Finds the interface controller, then lays out once.
  void OnStart() override;
  /// Size changes reported before the controller is found are ignored.
  void OnRectSizeChanged() override;

 protected:
  virtual void OnScreenTransformDimensionsChange() = 0;

  platform::Handle<GameInterface> gameInterface;
};
