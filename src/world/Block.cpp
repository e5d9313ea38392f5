/*
 * Themes a block's platforms at the start and lets a pooled block be laid again from a record.
 * Init has to run before Restore, which can only fill the platforms Init collected. The theme step
 * ignores that list and gathers the Platform components afresh.
 */
#include "world/Block.h"

#include <algorithm>
#include <vector>

#include "actors/Platform.h"
#include "actors/PlatformBase.h"
#include "core/Main.h"
#include "platform/scene/Node.h"
#include "world/BlockInfo.h"
#include "world/World.h"

void Block::Describe(platform::Fields<Block>& fields) {
  fields.Field("IsMutated", &Block::IsMutated).Field("CountPlatforms", &Block::CountPlatforms, {0, kMaxCountPlatforms});
}

int Block::Distance() const { return CountPlatforms * World::PLATFORM_WIDTH; }

void Block::OnStart() { UpdateThemePlatforms(); }

void Block::OnBecameInvisible() {
  if (!isPooled_) LevelObject::OnBecameInvisible();
}

void Block::Init() {
  isPooled_ = true;
  std::vector<PlatformBase*> found;
  GetNode().GetComponentsInChildren(found);
  // Collected before the loop below deactivates them, because the search finds active platforms
  // only.
  platforms.assign(found.begin(), found.end());
  for (PlatformBase* platform : found) platform->SetIsActive(false);
}

void Block::Restore(const BlockInfo& info) {
  if (!info.Platforms) return;
  // With 3 platforms in the record and 2 in the pool, the first 2 are restored and the third is
  // dropped.
  const std::size_t count = std::min(info.Platforms->size(), platforms.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (PlatformBase* platform = platforms[i].Get()) platform->Restore((*info.Platforms)[i]);
  }
}

void Block::UpdateThemePlatforms() {
  const Main* main = Main::Instance();
  // Without a Main instance the day theme applies.
  const bool day = !main || main->GetGameSettings()->IsDay();
  std::vector<Platform*> platforms;
  GetNode().GetComponentsInChildren(platforms);
  for (Platform* platform : platforms) {
    // Mutation first, so that the theme step sees the material a mutation chose as the day material.
    if (IsMutated) platform->Mutate();
    platform->SetDayTheme(day);
  }
}
