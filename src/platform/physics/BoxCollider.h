#pragma once

#include "platform/physics/Collider.h"

namespace platform {

/// A box along its node's axes. Its faces are exactly where Size puts them: a 5 x 1 x 5 box at the origin has its top
/// at y = 0.5.
class BoxCollider : public Collider {
 public:
  static void Describe(Fields<BoxCollider>& fields);

  /// Edge lengths in the node's space, before the node's scale.
  Vec3 Size() const { return size_; }
  void SetSize(Vec3 size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

 private:
  Vec3 size_{1, 1, 1};
};

}  // namespace platform
