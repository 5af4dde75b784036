#include "platform/device/StoreVfs.h"

#include <atomic>
#include <vector>

#include <sys/stat.h>

#include "platform/engine/Log.h"

namespace zarvo {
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

StoreVfs& Of(sqlite3_vfs* vfs) { return *static_cast<StoreVfs*>(vfs->pAppData); }

}  // namespace

StoreVfs::StoreVfs(const std::filesystem::path& file)
    : base_(sqlite3_vfs_find(nullptr)), name_("zarvo-store-" + std::to_string(vfsCount++)) {
  std::vector<char> full(static_cast<std::size_t>(base_->mxPathname) + 1);
  if (base_->xFullPathname(base_, file.c_str(), base_->mxPathname + 1, full.data()) == SQLITE_OK) {
    store_ = full.data();
    journal_ = store_ + "-journal";
  }
  vfs_ = *base_;
  vfs_.pNext = nullptr;
  vfs_.zName = name_.c_str();
  vfs_.pAppData = this;
  vfs_.xOpen = Open;
  vfs_.xDelete = Delete;
  vfs_.xAccess = Access;
  sqlite3_vfs_register(&vfs_, /*makeDflt=*/0);
}

StoreVfs::~StoreVfs() { sqlite3_vfs_unregister(&vfs_); }

int StoreVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  const StoreVfs& self = Of(vfs);
  file->pMethods = nullptr;
  const bool own = name && !self.store_.empty() &&
                   (((flags & SQLITE_OPEN_MAIN_DB) && name == self.store_) ||
                    ((flags & SQLITE_OPEN_MAIN_JOURNAL) && name == self.journal_));
  if (!own) {
    Log::Warning("{}: {} is not opened, since it is not the store's own", self.store_,
                 name ? name : "a temporary file");
    return SQLITE_CANTOPEN;
  }
  if (!IsRegularOrAbsent(name)) return SQLITE_CANTOPEN;
  return self.base_->xOpen(self.base_, name, file, flags, outFlags);
}

int StoreVfs::Delete(sqlite3_vfs* vfs, const char* name, int syncFolder) {
  const StoreVfs& self = Of(vfs);
  if (self.journal_.empty() || name != self.journal_) {
    Log::Warning("{}: {} is not deleted, since it is not the store's own", self.store_, name);
    return SQLITE_IOERR_DELETE;
  }
  return self.base_->xDelete(self.base_, name, syncFolder);
}

int StoreVfs::Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
  const StoreVfs& self = Of(vfs);
  if (self.store_.empty() || (name != self.store_ && name != self.journal_)) {
    *result = 0;  // a super-journal, or a store's -wal, is never there
    return SQLITE_OK;
  }
  return self.base_->xAccess(self.base_, name, flags, result);
}

}  // namespace zarvo
