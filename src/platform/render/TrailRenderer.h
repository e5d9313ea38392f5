#pragma once

#include "platform/Color.h"
#include "platform/render/Renderer.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {

/// A ribbon left behind a moving node: it fades from the start colour at the node to the end colour at its tail,
/// and each point of it lasts `Time` seconds. For the visibility pass it is the head of the ribbon, a cube as wide
/// as the ribbon's start around the node.
class TrailRenderer : public Renderer {
 public:
  static void Describe(Fields<TrailRenderer>& fields);

  Color StartColor() const { return startColor_; }
  void SetStartColor(Color color) { startColor_ = color; }
  Color EndColor() const { return endColor_; }
  void SetEndColor(Color color) { endColor_ = color; }
  /// Seconds a point of the ribbon lasts.
  float Time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  /// Width at the node and at the tail, in the node's units.
  float StartWidth() const { return startWidth_; }
  float EndWidth() const { return endWidth_; }

 protected:
  Bounds LocalBounds() const override;

 private:
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  float time_ = 0.5f;
  float startWidth_ = 1;
  float endWidth_ = 0;
};

}  // namespace platform
