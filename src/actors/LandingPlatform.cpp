/*
 * Tries the laid kind of platform first and the pooled one second, so callers need not tell the
 * two apart; a component of neither kind counts as not falling and not lying.
 */
#include "actors/LandingPlatform.h"

#include "actors/Platform.h"
#include "actors/PlatformBase.h"
#include "platform/scene/Node.h"

BaseObjectScene* LandingPlatformOn(const platform::Node& node) {
  if (auto* laid = node.GetComponent<Platform>()) return laid;
  return node.GetComponent<PlatformBase>();
}

bool IsFalling(const BaseObjectScene& platform) {
  if (const auto* laid = platform.As<Platform>()) return laid->IsFall;
  const auto* pooled = platform.As<PlatformBase>();
  return pooled && pooled->IsFall;
}

bool IsLying(const BaseObjectScene& platform) {
  if (const auto* laid = platform.As<Platform>()) return laid->IsLie;
  const auto* pooled = platform.As<PlatformBase>();
  return pooled && pooled->IsLie;
}
