#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "world/LevelObject.h"

/// A short stretch of platforms. Before its first frame it themes its platforms and, when marked as mutated, lets
/// each of them turn at random into a falling or a lying one.
class Block : public LevelObject {
 public:
  static constexpr int DEFAULT_COUNT_PLATFORMS = 2;

  /// Every platform of the block is asked to mutate before the block's first frame.
  bool IsMutated = false;
  /// Platform steps the block occupies along z.
  int CountPlatforms = DEFAULT_COUNT_PLATFORMS;

  static void Describe(platform::Fields<Block>& fields);

  /// The block's length along z: CountPlatforms × 5.
  int Distance() const;

  void OnStart() override;

 private:
  void UpdateThemePlatforms();
};
