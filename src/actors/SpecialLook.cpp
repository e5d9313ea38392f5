#include "actors/SpecialLook.h"

#include "actors/BaseObjectScene.h"
#include "core/ColorUtils.h"
#include "platform/engine/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Node.h"

namespace {

constexpr const char* ALPHA_BACK = "alpha_back";
constexpr const char* MATERIAL_FALL = "Materials/fall";
constexpr const char* MATERIAL_LIE = "Materials/lie";

}  // namespace

std::shared_ptr<platform::Material> ApplySpecialLook(BaseObjectScene& platform, bool falling) {
  auto material = platform.GetEngine().GetMaterials().Load(falling ? MATERIAL_FALL : MATERIAL_LIE);
  if (platform::Node* back = platform.GetNode().Child(ALPHA_BACK)) {
    if (auto* sprite = back->GetComponent<platform::SpriteRenderer>()) {
      sprite->SetColor(falling ? ColorUtils::GetColorRed() : ColorUtils::GetColorOrange());
    }
  }
  platform.SetMaterials({material, material});
  return material;
}
