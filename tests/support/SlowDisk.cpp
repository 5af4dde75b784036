/*
 * Registers a SQLite VFS that wraps the default one. Each file it opens is a File with the real
 * VFS's file behind it, and a shared method table leads SQLite's calls through the wrapper to the
 * real file. Only closing and syncing do more than forward: a sync is counted, may wait on the
 * hold, then sleeps for the delay and reaches the real disk. One mutex guards the counts, the hold
 * and the making of the table.
 */
#include "support/SlowDisk.h"

#include <filesystem>
#include <new>
#include <thread>

namespace zarvo {

// SQLite knows this object just as a sqlite3_file pointer that is cast back, so `base` must stay
// the first member.
struct SlowDisk::File {
  sqlite3_file base;
  SlowDisk* owner;
  std::string name;
  // The real VFS's file follows this one, in the room that szOsFile gives.
  sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

namespace {

SlowDisk::File& Of(sqlite3_file* file) { return *reinterpret_cast<SlowDisk::File*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).Real(); }

}  // namespace

SlowDisk::SlowDisk(std::chrono::milliseconds delay) : delay_(delay), real_(sqlite3_vfs_find(nullptr)) {
  slow_ = *real_;
  // The copied link belongs to SQLite's list of registered VFSs, so the copy starts without it.
  slow_.pNext = nullptr;
  slow_.zName = "slow-disk";
  // SQLite allocates this many bytes for each open file: ours, then the real VFS's.
  slow_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  slow_.pAppData = this;
  slow_.xOpen = Open;
  // As the default, it serves the connections that are opened without naming a VFS.
  sqlite3_vfs_register(&slow_, /*makeDflt=*/1);
}

SlowDisk::~SlowDisk() {
  sqlite3_vfs_unregister(&slow_);
  sqlite3_vfs_register(real_, /*makeDflt=*/1);
}

int SlowDisk::SyncsOf(const std::string& name) const {
  const std::scoped_lock lock(mutex_);
  const auto found = syncs_.find(name);
  return found != syncs_.end() ? found->second : 0;
}

int SlowDisk::SyncsOnItsMakersThread() const {
  const std::scoped_lock lock(mutex_);
  return syncsOnMakersThread_;
}

void SlowDisk::Hold() {
  const std::scoped_lock lock(mutex_);
  held_ = true;
}

bool SlowDisk::WaitUntilASyncIsHeld() {
  std::unique_lock lock(mutex_);
  // The count is tested before waiting, so a sync that was held before this call is seen too.
  return changed_.wait_for(lock, std::chrono::minutes(1), [this] { return waitingOnHold_ > 0; });
}

void SlowDisk::LetGo() {
  {
    // The flag changes under the mutex, or a sync could test it, miss the notification and sleep
    // on.
    const std::scoped_lock lock(mutex_);
    held_ = false;
  }
  changed_.notify_all();
}

int SlowDisk::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* opened, int flags, int* outFlags) {
  auto* self = static_cast<SlowDisk*>(vfs->pAppData);
  // SQLite gives raw memory, so the File is constructed in place and its name must be destroyed by
  // hand. A file without a name, such as a temporary one, is counted under "".
  File* file =
      new (opened) File{{nullptr}, self, name ? std::filesystem::path(name).filename().string() : ""};
  const int result = self->real_->xOpen(self->real_, name, file->Real(), flags, outFlags);
  if (result != SQLITE_OK || !file->Real()->pMethods) {
    file->~File();
    // SQLite does not call xClose on a file without methods, which is why the File is destroyed
    // here.
    opened->pMethods = nullptr;
    return result;
  }
  {
    // The methods are made once, from the first file, since other threads call through them.
    const std::scoped_lock lock(self->mutex_);
    // A set xClose marks the table as filled.
    if (self->methods_.xClose) {
      file->base.pMethods = &self->methods_;
      return result;
    }
    self->methods_ = *file->Real()->pMethods;
    self->methods_.xClose = [](sqlite3_file* f) {
      const int closed = Real(f)->pMethods->xClose(Real(f));
      Of(f).~File();
      return closed;
    };
    self->methods_.xSync = [](sqlite3_file* f, int syncFlags) {
      SlowDisk& owner = *Of(f).owner;
      {
        std::unique_lock lock(owner.mutex_);
        ++owner.syncs_[Of(f).name];
        const bool makers = std::this_thread::get_id() == owner.maker_;
        if (makers) ++owner.syncsOnMakersThread_;
        // The maker's thread is never held, so it can sync and still go on to call LetGo.
        if (owner.held_ && !makers) {
          ++owner.waitingOnHold_;
          owner.changed_.notify_all();
          // Waiting releases the mutex, so that LetGo can take it and the counts stay readable.
          owner.changed_.wait(lock, [&owner] { return !owner.held_; });
          --owner.waitingOnHold_;
        }
      }
      // The sleep comes after the lock is released, so slow syncs on several threads overlap and
      // do not block the counters.
      std::this_thread::sleep_for(owner.delay_);
      return Real(f)->pMethods->xSync(Real(f), syncFlags);
    };
    Forward(self->methods_);
  }
  file->base.pMethods = &self->methods_;
  return result;
}

// Every other method passes the real file on.
void SlowDisk::Forward(sqlite3_io_methods& m) {
  // The call goes through the file's own real methods, not those the table was copied from, since
  // files of one VFS may have different ones.
  m.xRead = [](sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xRead(Real(f), b, n, o);
  };
  m.xWrite = [](sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    return Real(f)->pMethods->xWrite(Real(f), b, n, o);
  };
  m.xTruncate = [](sqlite3_file* f, sqlite3_int64 s) { return Real(f)->pMethods->xTruncate(Real(f), s); };
  m.xFileSize = [](sqlite3_file* f, sqlite3_int64* s) { return Real(f)->pMethods->xFileSize(Real(f), s); };
  m.xLock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xLock(Real(f), l); };
  m.xUnlock = [](sqlite3_file* f, int l) { return Real(f)->pMethods->xUnlock(Real(f), l); };
  m.xCheckReservedLock = [](sqlite3_file* f, int* r) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), r);
  };
  m.xFileControl = [](sqlite3_file* f, int o, void* a) {
    return Real(f)->pMethods->xFileControl(Real(f), o, a);
  };
  m.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
  m.xDeviceCharacteristics = [](sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
  };
  m.xShmMap = [](sqlite3_file* f, int i, int s, int e, void volatile** p) {
    return Real(f)->pMethods->xShmMap(Real(f), i, s, e, p);
  };
  m.xShmLock = [](sqlite3_file* f, int o, int n, int l) {
    return Real(f)->pMethods->xShmLock(Real(f), o, n, l);
  };
  m.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
  m.xShmUnmap = [](sqlite3_file* f, int d) { return Real(f)->pMethods->xShmUnmap(Real(f), d); };
  m.xFetch = [](sqlite3_file* f, sqlite3_int64 o, int n, void** p) {
    return Real(f)->pMethods->xFetch(Real(f), o, n, p);
  };
  m.xUnfetch = [](sqlite3_file* f, sqlite3_int64 o, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), o, p);
  };
}

}  // namespace zarvo
