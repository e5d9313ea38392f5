#pragma once

#include <filesystem>

#include "platform/FileDescriptor.h"

namespace platform {

/// Keeps a second copy of the game off a save while this one plays on it: an advisory lock on "<save>.lock" beside
/// the save. The system drops the lock when its holder ends, however it ends, so a crash or a kill never locks the
/// player out; the file itself stays, empty.
class SaveLock {
 public:
  enum class Outcome {
    kTaken,     // this game holds the save now
    kHeld,      // another running game holds it
    kUnlocked,  // no lock file can be made there: the game goes on unlocked, and the store says what it finds
  };

  /// Takes the lock of the save at `save` (its folder made when missing), never waiting for it.
  Outcome Take(const std::filesystem::path& save);

  /// The lock file of the save at `save`.
  static std::filesystem::path LockFile(const std::filesystem::path& save);

 private:
  FileDescriptor lockFile_;  // closing it drops the lock
};

}  // namespace platform
