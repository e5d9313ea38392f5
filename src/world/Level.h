#pragma once

#include "platform/scene/ComponentRegistry.h"
#include "world/LevelObject.h"

/// A numbered level: a row of blocks laid one after another along z.
class Level : public LevelObject {
 public:
  /// Platform steps the level occupies along z; 0 when the template does not say.
  int CountPlatforms = 0;

  static void Describe(platform::Fields<Level>& fields);

  /// The level's length along z: CountPlatforms × 5.
  int Distance() const;
  /// Authoring: adds the CountPlatforms of every active block below the level to the level's own (not reset first).
  void CalculateDistance();

 private:
  void SetDistance(int value) { distance = value; }

  int distance = 0;  // kept for the authoring step; Distance() does not read it
};
