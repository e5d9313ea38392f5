/*
 * Picks the falling or lying material, tints the back sprite to match and puts the material on the
 * platform.
 */
#include "actors/SpecialLook.h"

#include "actors/BaseObjectScene.h"
#include "core/ColorUtils.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"

namespace {

constexpr const char* kAlphaBack = "alpha_back";
constexpr const char* kMaterialFall = "Materials/fall";
constexpr const char* kMaterialLie = "Materials/lie";

}  // namespace

std::shared_ptr<platform::Material> ApplySpecialLook(BaseObjectScene& platform, bool falling) {
  auto material = platform.GetEngine().GetMaterials().Load(falling ? kMaterialFall : kMaterialLie);
  // Without this child, or without a sprite on it, only the tint is skipped.
  if (platform::Node* back = platform.GetNode().Child(kAlphaBack)) {
    if (auto* sprite = back->GetComponent<platform::SpriteRenderer>()) {
      sprite->SetColor(falling ? ColorUtils::GetColorRed() : ColorUtils::GetColorOrange());
    }
  }
  platform.SetMaterials({material, material});
  // Callers keep this as materialDay; otherwise the next switch to day would bring the old
  // material back.
  return material;
}
