#include "platform/device/StoreVfs.h"

#include <atomic>
#include <string>
#include <vector>

#include <sqlite3.h>
#include <sys/stat.h>

#include "platform/engine/Log.h"

namespace zarvo {

struct StoreVfs::State {
  sqlite3_vfs* base;
  sqlite3_vfs vfs{};
  std::string name;
  std::string store;    // as SQLite names it, after xFullPathname
  std::string journal;  // the store's name and "-journal"
};

namespace {

// Each VFS needs a name of its own; connections on several threads may be open at once.
std::atomic<unsigned> vfsCount{0};

// What SQLite would open there must be a regular file of its own, or nothing yet: never a link, a
// pipe, a folder or a device.
bool IsRegularOrAbsent(const char* name) {
  struct stat status {};
  if (lstat(name, &status) != 0) return errno == ENOENT;
  return S_ISREG(status.st_mode);
}

StoreVfs::State& Of(sqlite3_vfs* vfs) { return *static_cast<StoreVfs::State*>(vfs->pAppData); }

int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  const StoreVfs::State& self = Of(vfs);
  file->pMethods = nullptr;
  const bool own = name && !self.store.empty() &&
                   (((flags & SQLITE_OPEN_MAIN_DB) && name == self.store) ||
                    ((flags & SQLITE_OPEN_MAIN_JOURNAL) && name == self.journal));
  if (!own) {
    Log::Warning("{}: {} is not opened, since it is not the store's own", self.store,
                 name ? name : "a temporary file");
    return SQLITE_CANTOPEN;
  }
  if (!IsRegularOrAbsent(name)) return SQLITE_CANTOPEN;
  return self.base->xOpen(self.base, name, file, flags, outFlags);
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
  const StoreVfs::State& self = Of(vfs);
  if (self.journal.empty() || name != self.journal) {
    Log::Warning("{}: {} is not deleted, since it is not the store's own", self.store, name);
    return SQLITE_IOERR_DELETE;
  }
  return self.base->xDelete(self.base, name, syncFolder);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  const StoreVfs::State& self = Of(vfs);
  if (self.store.empty() || (name != self.store && name != self.journal)) {
    *result = 0;  // a super-journal, or a store's -wal, is never there
    return SQLITE_OK;
  }
  return self.base->xAccess(self.base, name, flags, result);
}

}  // namespace

StoreVfs::StoreVfs(const std::filesystem::path& file)
    : state_(std::make_unique<State>(
          State{.base = sqlite3_vfs_find(nullptr), .name = "zarvo-store-" + std::to_string(vfsCount++)})) {
  State& state = *state_;
  std::vector<char> full(static_cast<std::size_t>(state.base->mxPathname) + 1);
  if (state.base->xFullPathname(state.base, file.c_str(), state.base->mxPathname + 1, full.data()) ==
      SQLITE_OK) {
    state.store = full.data();
    state.journal = state.store + "-journal";
  }
  state.vfs = *state.base;
  state.vfs.pNext = nullptr;
  state.vfs.zName = state.name.c_str();
  state.vfs.pAppData = &state;
  state.vfs.xOpen = Open;
  state.vfs.xDelete = Delete;
  state.vfs.xAccess = Access;
  sqlite3_vfs_register(&state.vfs, /*makeDflt=*/0);
}

StoreVfs::~StoreVfs() { sqlite3_vfs_unregister(&state_->vfs); }

const char* StoreVfs::Name() const { return state_->name.c_str(); }

}  // namespace zarvo
