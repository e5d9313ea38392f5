#include "world/Block.h"

#include <vector>

#include "actors/Platform.h"
#include "core/Main.h"
#include "platform/scene/Node.h"
#include "world/World.h"

void Block::Describe(platform::Fields<Block>& fields) {
  fields.Field("IsMutated", &Block::IsMutated)
      .Field("CountPlatforms", &Block::CountPlatforms, {0, MAX_COUNT_PLATFORMS});
}

int Block::Distance() const { return CountPlatforms * World::PLATFORM_WIDTH; }

void Block::OnStart() { UpdateThemePlatforms(); }

void Block::UpdateThemePlatforms() {
  const Main* main = Main::Instance();
  const bool day = !main || main->GetGameSettings()->IsDay();
  std::vector<Platform*> platforms;
  GetNode().GetComponentsInChildren(platforms);
  for (Platform* platform : platforms) {
    // Mutation first, so that the theme step sees the material a mutation chose as the day material.
    if (IsMutated) platform->Mutate();
    platform->SetDayTheme(day);
  }
}
