#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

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
  // Syncs that the thread which made this disk asked for itself.
  int SyncsOnItsMakersThread() const;

  // While held, every sync of another thread than the maker's waits until the disk is let go, as a
  // disk that does not answer.
  void Hold();
  // Whether a sync comes to wait on the hold within a minute.
  bool WaitUntilASyncIsHeld();
  void LetGo();

  struct File;  // an open file, with the real VFS's file after it

 private:
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* opened, int flags, int* outFlags);
  static void Forward(sqlite3_io_methods& methods);

  std::chrono::milliseconds delay_;
  sqlite3_vfs* real_;
  sqlite3_vfs slow_{};
  sqlite3_io_methods methods_{};
  std::thread::id maker_ = std::this_thread::get_id();
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::map<std::string, int> syncs_;
  int syncsOnMakersThread_ = 0;
  bool held_ = false;
  int waitingOnHold_ = 0;
};

}  // namespace zarvo
