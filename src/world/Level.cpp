/*
 * Derives a level's length from its platform count, which CalculateDistance can build up from its
 * blocks.
 */
#include "world/Level.h"

#include <vector>

#include "platform/scene/Node.h"
#include "world/Block.h"
#include "world/World.h"

void Level::Describe(platform::Fields<Level>& fields) {
  fields.Field("CountPlatforms", &Level::CountPlatforms, {0, kMaxCountPlatforms});
}

int Level::Distance() const { return CountPlatforms * World::PLATFORM_WIDTH; }

void Level::CalculateDistance() {
  std::vector<Block*> blocks;
  GetNode().GetComponentsInChildren(blocks);
  // From 0, blocks of 2 and 3 give 5 and a distance of 25.
  for (const Block* block : blocks) CountPlatforms += block->CountPlatforms;
  SetDistance(CountPlatforms * World::PLATFORM_WIDTH);
}
