#pragma once

#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Handle.h"
#include "world/LevelObject.h"

class PlatformBase;
struct BlockInfo;

/// A short stretch of platforms. Before its first frame it themes its platforms and, when marked as mutated, lets
/// each of them turn at random into a falling or a lying one. A block of the endless world's pool instead keeps
/// its pooled platforms and lays them again from a stored block record each time the world reuses it.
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

  /// Makes the block one of the pool: collects its active pooled platforms in child order and deactivates them.
  /// From then on the block stays when it leaves the view.
  void Init();
  /// Restores pooled platform i from the record's platform i, for as many as both have; the others stay as they
  /// are.
  void Restore(const BlockInfo& info);
  /// The pooled platforms Init collected, in child order.
  const std::vector<platform::Handle<PlatformBase>>& Platforms() const { return platforms; }

  void OnStart() override;
  /// A pooled block is kept for its next use; any other removes itself, as every piece does.
  void OnBecameInvisible() override;

 private:
  void UpdateThemePlatforms();

  std::vector<platform::Handle<PlatformBase>> platforms;
  bool isPooled_ = false;
};
