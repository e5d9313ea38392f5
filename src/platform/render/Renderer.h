#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/geometry/Bounds.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace platform {

/// Base of everything drawn: a box in its node's space that the visibility pass tests against the cameras, and
/// the renderer's own material list, in slot order.
class Renderer : public Component {
 public:
  using Kinds = KindList<Renderer>;
  Renderer() = default;
  Renderer(const Renderer&) = delete;  // the visibility pass keeps the address
  ~Renderer() override;

  /// The local box carried through the node's world matrix; worked out again only after the node or a parent moved.
  const Bounds& WorldBounds() const;
  /// In some camera's view at the last visibility pass.
  bool IsVisible() const { return visible_; }

  /// This renderer's own material instances: changing one changes this renderer only. A slot may be empty.
  const std::vector<std::shared_ptr<Material>>& Materials() const { return materials_; }
  /// Takes copies of the given materials, so that the caller's and other renderers' materials stay apart.
  void SetMaterials(const std::vector<std::shared_ptr<Material>>& materials);

  /// Joins the scene's visibility pass. A subclass that creates more must call this first.
  void OnCreate() override;

 protected:
  /// The box the renderer draws in, in its node's space.
  virtual Bounds LocalBounds() const = 0;
  /// To be called when what LocalBounds() gives changes.
  void LocalBoundsChanged();

 private:
  friend class Visibility;

  std::vector<std::shared_ptr<Material>> materials_;
  mutable Bounds worldBounds_;
  mutable std::uint64_t worldBoundsVersion_ = 0;  // of the node's world matrix they were worked out from
  mutable bool worldBoundsKnown_ = false;
  int visibilitySlot_ = -1;
  bool visible_ = false;
};

}  // namespace platform
