#pragma once

#include <filesystem>
#include <string>

#include <sqlite3.h>

namespace zarvo {

// SQLite's way to files for one connection to a store file: it reaches that file and its rollback
// journal and nothing else. A journal may name a super-journal anywhere (SQLite would open it, read it
// whole and delete it), and a planted name may be a pipe that blocks an open for ever; through this
// VFS such a name cannot be opened, is never there, and cannot be deleted. It forwards to whatever VFS
// is SQLite's default when it is made, and is registered under a name of its own while it lives.
class StoreVfs {
 public:
  explicit StoreVfs(const std::filesystem::path& file);
  ~StoreVfs();
  StoreVfs(const StoreVfs&) = delete;
  StoreVfs& operator=(const StoreVfs&) = delete;

  // The name to open the store with.
  const char* Name() const { return name_.c_str(); }

 private:
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);
  static int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder);
  static int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result);

  sqlite3_vfs* base_;
  sqlite3_vfs vfs_{};
  std::string name_;
  std::string store_;    // as SQLite names it, after xFullPathname
  std::string journal_;  // the store's name and "-journal"
};

}  // namespace zarvo
