#pragma once

#include <sqlite3.h>

#include <map>
#include <memory>

namespace platform::testing {

/// While it lives, every SQLite file is opened through the system's own VFS, with each sync of a file to the disk
/// counted: the only way to see from a test that a commit really waits for the disk.
class SyncCountingVfs {
 public:
  SyncCountingVfs() : system(sqlite3_vfs_find(nullptr)), vfs(*system) {
    vfs.zName = "hopway-sync-counting";
    vfs.pAppData = this;
    vfs.xOpen = &Open;
    sqlite3_vfs_register(&vfs, 1);
  }
  ~SyncCountingVfs() {
    sqlite3_vfs_unregister(&vfs);
    sqlite3_vfs_register(system, 1);
  }
  SyncCountingVfs(const SyncCountingVfs&) = delete;
  SyncCountingVfs& operator=(const SyncCountingVfs&) = delete;

  int Syncs() const { return syncs; }

 private:
  /// The system's methods for a kind of file, with the sync counted. It is the file's methods table, so a method
  /// finds its way back from the file alone.
  struct CountingMethods {
    sqlite3_io_methods methods;
    const sqlite3_io_methods* system;
    SyncCountingVfs* owner;
  };

  static int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<SyncCountingVfs*>(vfs->pAppData);
    const int result = self->system->xOpen(self->system, name, file, flags, outFlags);
    if (file->pMethods != nullptr) file->pMethods = &self->CountingFor(file->pMethods)->methods;
    return result;
  }

  static int Sync(sqlite3_file* file, int flags) {
    const auto* counting = reinterpret_cast<const CountingMethods*>(file->pMethods);
    ++counting->owner->syncs;
    return counting->system->xSync(file, flags);
  }

  CountingMethods* CountingFor(const sqlite3_io_methods* systemMethods) {
    auto& counting = countingBySystem[systemMethods];
    if (!counting) {
      counting = std::make_unique<CountingMethods>(CountingMethods{*systemMethods, systemMethods, this});
      counting->methods.xSync = &Sync;
    }
    return counting.get();
  }

  sqlite3_vfs* system;
  sqlite3_vfs vfs;
  std::map<const sqlite3_io_methods*, std::unique_ptr<CountingMethods>> countingBySystem;
  int syncs = 0;
};

}  // namespace platform::testing
