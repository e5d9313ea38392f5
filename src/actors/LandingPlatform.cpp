#include "actors/LandingPlatform.h"

#include "actors/Platform.h"
#include "actors/PlatformBase.h"
#include "platform/scene/Node.h"

BaseObjectScene* LandingPlatformOn(const platform::Node& node) {
  if (auto* laid = node.GetComponent<Platform>()) return laid;
  return node.GetComponent<PlatformBase>();
}

bool IsFalling(const BaseObjectScene& platform) {
  if (const auto* laid = dynamic_cast<const Platform*>(&platform)) return laid->IsFall;
  const auto* pooled = dynamic_cast<const PlatformBase*>(&platform);
  return pooled && pooled->IsFall;
}

bool IsLying(const BaseObjectScene& platform) {
  if (const auto* laid = dynamic_cast<const Platform*>(&platform)) return laid->IsLie;
  const auto* pooled = dynamic_cast<const PlatformBase*>(&platform);
  return pooled && pooled->IsLie;
}
