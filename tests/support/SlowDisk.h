#pragma once

#include <chrono>
#include <map>
#include <mutex>
#include <string>

#include <sqlite3.h>

namespace zarvo {

// SQLite's default way to files while it lives: it forwards to the one before, counts the syncs that
// SQLite asks of the disk by file name, and can take `delay` over each, as a slow disk does. Syncs may
// come from any thread.
class SlowDisk {
 public:
  explicit SlowDisk(std::chrono::milliseconds delay = {});
  ~SlowDisk();
  SlowDisk(const SlowDisk&) = delete;
  SlowDisk& operator=(const SlowDisk&) = delete;

  // Syncs of the file of this name (such as "store.db-journal"), in any folder.
  int SyncsOf(const std::string& name) const;

  struct File;  // an open file, with the real VFS's file after it

 private:
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* opened, int flags, int* outFlags);
  static void Forward(sqlite3_io_methods& methods);

  std::chrono::milliseconds delay_;
  sqlite3_vfs* real_;
  sqlite3_vfs slow_{};
  sqlite3_io_methods methods_{};
  mutable std::mutex mutex_;
  std::map<std::string, int> syncs_;
};

}  // namespace zarvo
