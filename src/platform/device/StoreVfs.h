#pragma once

#include <filesystem>
#include <memory>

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
  const char* Name() const;

  struct State;

 private:
  std::unique_ptr<State> state_;
};

}  // namespace zarvo
