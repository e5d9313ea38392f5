/*
 * Moves a rectangle sideways each frame and wraps it at the end of its band; without a rectangle
 * it does nothing.
 */
#include "ui/Cloud.h"

#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectTransform.h"

void Cloud::Describe(platform::Fields<Cloud>& fields) {
  fields.Field("speed", &Cloud::speed).Field("isInverseSpeed", &Cloud::isInverseSpeed);
}

void Cloud::OnStart() {
  rect_ = GetNode().GetComponent<platform::RectTransform>();
  if (!rect_) return;
  // A rectangle 400 wide at scale 1 gives 400 * 0.5 * 0.5 = 100, a band from -100 to 100.
  width = rect_->Rect().width * 0.5f * (GetNode().LocalScale().x * 0.5f);
  if (isInverseSpeed) speed = -speed;
}

void Cloud::OnUpdate() {
  if (!rect_) return;
  platform::Vec2 position = rect_->AnchoredPosition();
  position.x += speed * GetScene().DeltaTime();
  // Only the end of the band ahead of the drift wraps.
  if (position.x >= width && !isInverseSpeed) {
    position.x = -width;
  } else if (position.x <= -width && isInverseSpeed) {
    position.x = width;
  }
  rect_->SetAnchoredPosition(position);
}
