/*
 * Reads, replaces, appends to, locks, moves and removes files beneath a given folder. OpenFolderOf
 * walks to the file's folder one part at a time, and the Kept functions and Draft then use the
 * last name relative to the descriptor it returns. A replacement is written to a Draft under a
 * random name beside its target; Commit renames it into place, and the destructor removes it if
 * that did not happen. Errors are thrown as ContentError, while a missing file comes back as
 * nothing or false.
 */
#include "platform/base/Files.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <system_error>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/base/Error.h"

namespace zarvo {
namespace {

namespace fs = std::filesystem;

std::atomic<std::uint64_t> diskFlushes = 0;
thread_local std::uint64_t diskFlushesOfThisThread = 0;

// Waits until the disk holds what was written through `fd`, a file's bytes or a folder's names.
bool FlushToDisk(int fd) {
  // Counted before the call, so a flush that fails counts as well.
  ++diskFlushes;
  ++diskFlushesOfThisThread;
  return fsync(fd) == 0;
}

std::string Cause(int error) { return std::generic_category().message(error); }

[[noreturn]] void Fail(const KeptFile& file, std::string_view what) { throw ContentError(file.Path(), what); }

// Call it straight after the call that failed, before anything else can change errno.
[[noreturn]] void FailWithErrno(const KeptFile& file) {
  // A link met with O_NOFOLLOW gives ELOOP, or ENOTDIR when a folder was asked for.
  if (errno == ELOOP || errno == ENOTDIR)
    Fail(file, "a part of it is a link or no folder, and is not followed");
  Fail(file, Cause(errno));
}

// The folder that holds `file`, reached without following any link below `file.folder`. Nothing when a
// part is missing and `make` is false.
std::optional<Descriptor> OpenFolderOf(const KeptFile& file, bool make) {
  // openat ignores its folder when the name is absolute, and a name such as "a/" has no last part
  // to open.
  if (file.name.is_absolute() || file.name.filename().empty()) Fail(file, "this is no name of a file");
  if (make) {
    std::error_code ignored;  // a folder that cannot be made fails to open below
    fs::create_directories(file.folder, ignored);
  }
  // The top folder may itself be a link; links are refused from the first part below it.
  Descriptor folder(open(file.folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!folder) {
    if (errno == ENOENT && !make) return std::nullopt;
    Fail(file, fmt::format("its folder cannot be opened: {}", Cause(errno)));
  }
  // For "a/b/c.txt" this opens a, and then b inside the a that is already open, so a change to the
  // path behind it does not redirect the walk.
  for (const fs::path& part : file.name.parent_path()) {
    if (part == "." || part == ".." || part.empty()) Fail(file, "this is no plain name of a file");
    const auto openPart = [&] {
      return Descriptor(openat(folder.Get(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    };
    Descriptor next = openPart();
    if (!next && errno == ENOENT) {
      if (!make) return std::nullopt;
      // EEXIST means that another process or thread made the folder in between, which serves as
      // well. The second open still refuses a link.
      if (mkdirat(folder.Get(), part.c_str(), 0700) != 0 && errno != EEXIST) FailWithErrno(file);
      next = openPart();
    }
    if (!next) FailWithErrno(file);
    folder = std::move(next);
  }
  return folder;
}

std::string Leaf(const KeptFile& file) { return file.name.filename().string(); }

// What `fd` is open on, refused unless it is a regular file.
struct stat RegularFile(const KeptFile& file, int fd) {
  struct stat facts {};
  // Asks the descriptor and not the name, so the answer is about the very file that is open.
  if (fstat(fd, &facts) != 0) FailWithErrno(file);
  if (!S_ISREG(facts.st_mode)) Fail(file, "this is no regular file, and is not read");
  return facts;
}

bool WriteAll(int fd, std::string_view bytes) {
  // write may take less than it is offered: if it takes 6 bytes of 10, the next turn offers the
  // last 4.
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write of 0 bytes sets no errno, yet callers report the failure through it.
      if (written == 0) errno = ENOSPC;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::uint64_t Unguessable() {
  std::uint64_t value = 0;
  if (getrandom(&value, sizeof value, 0) != sizeof value) throw ContentError("getrandom", Cause(errno));
  return value;
}

bool IsDraftOf(std::string_view name, std::string_view target) {
  constexpr std::size_t kDigits = 16;
  constexpr std::string_view kEnd = ".tmp";
  // For the target "save" the length must be 4 + 1 + 16 + 4 = 25. It is compared first, which
  // keeps the index and the substr below within the name.
  if (name.size() != target.size() + 1 + kDigits + kEnd.size() || !name.starts_with(target) ||
      name[target.size()] != '.' || !name.ends_with(kEnd))
    return false;
  const std::string_view digits = name.substr(target.size() + 1, kDigits);
  return digits.find_first_not_of("0123456789abcdef") == digits.npos;
}

// Removes the drafts of `target` that a run which was killed left behind. A draft that is still being
// written changes within the minute.
void RemoveStaleDrafts(int folder, std::string_view target) {
  constexpr time_t kStale = 60;
  // closedir also closes the descriptor under it, so the listing gets a copy and the caller's
  // folder stays open.
  const int listed = dup(folder);
  if (listed < 0) return;
  const std::unique_ptr<DIR, int (*)(DIR*)> entries(fdopendir(listed), closedir);
  if (!entries) {
    // fdopendir takes over the copy only when it succeeds.
    close(listed);
    return;
  }
  const time_t now = time(nullptr);
  while (const dirent* entry = readdir(entries.get())) {
    struct stat facts {};
    if (IsDraftOf(entry->d_name, target) &&
        fstatat(folder, entry->d_name, &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(facts.st_mode) &&
        facts.st_mtime < now - kStale)
      unlinkat(folder, entry->d_name, 0);
  }
}

}  // namespace

Descriptor::~Descriptor() {
  if (fd_ >= 0) close(fd_);
}

std::string ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) throw ContentError(path.string(), error.message());

  std::string bytes(size, '\0');
  // A file that shrank after it was measured makes the read fall short and throws; bytes added
  // since then are not read.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
    throw ContentError(path.string(), "cannot be read");
  }
  return bytes;
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  // A bare name has an empty parent, which cannot be opened as a folder, so "." takes its place.
  WriteKept({path.parent_path().empty() ? "." : path.parent_path(), path.filename()}, bytes,
            /*durable=*/false);
}

std::optional<Descriptor> OpenKept(const KeptFile& file) {
  const std::optional<Descriptor> folder = OpenFolderOf(file, /*make=*/false);
  if (!folder) return std::nullopt;
  // Without O_NONBLOCK a planted pipe would hold the open until someone writes to it.
  Descriptor fd(openat(folder->Get(), Leaf(file).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (!fd && errno == ENOENT) return std::nullopt;
  if (!fd) FailWithErrno(file);
  // Called for its refusal alone; the facts are not needed here.
  RegularFile(file, fd.Get());
  return fd;
}

std::optional<std::string> ReadKept(const KeptFile& file, std::uint64_t largest) {
  const std::optional<Descriptor> opened = OpenKept(file);
  if (!opened) return std::nullopt;
  const Descriptor& fd = *opened;
  const auto size = static_cast<std::uint64_t>(RegularFile(file, fd.Get()).st_size);
  // Checked before the buffer is made, so `largest` bounds the memory as well.
  if (size > largest)
    Fail(file, fmt::format("it holds {} bytes, more than the {} that it may", size, largest));
  std::string bytes(size, '\0');
  std::size_t got = 0;
  // Reads no further than the size measured above, so a file that grows meanwhile still keeps to
  // `largest`.
  while (got < bytes.size()) {
    const ssize_t count = pread(fd.Get(), bytes.data() + got, bytes.size() - got, static_cast<off_t>(got));
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) FailWithErrno(file);
    if (count == 0) break;  // it became shorter while it was read
    got += static_cast<std::size_t>(count);
  }
  bytes.resize(got);
  return bytes;
}

std::optional<std::uint64_t> SizeOfKept(const KeptFile& file) {
  try {
    const std::optional<Descriptor> folder = OpenFolderOf(file, /*make=*/false);
    if (!folder) return std::nullopt;
    struct stat facts {};
    if (fstatat(folder->Get(), Leaf(file).c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(facts.st_mode))
      return std::nullopt;
    return static_cast<std::uint64_t>(facts.st_size);
  } catch (const ContentError&) {
    // A path that is refused counts as having no file, so the caller learns no reason.
    return std::nullopt;
  }
}

void WriteKept(const KeptFile& file, std::string_view bytes, bool durable) {
  Draft draft(file);
  // Throwing here destroys the draft uncommitted, and the old file stays as it was.
  if (!draft.Write(bytes)) Fail(file, fmt::format("it cannot be written: {}", Cause(errno)));
  draft.Commit(durable);
}

void AppendKept(const KeptFile& file, std::string_view bytes, std::uint64_t largest, std::string_view older) {
  if (older.find('/') != older.npos || older == "." || older == "..")
    Fail(file, "the name of its older half is no plain name");
  // With `make` set, OpenFolderOf returns a folder or throws, so there is one to take out.
  const Descriptor folder = *OpenFolderOf(file, /*make=*/true);
  const std::string leaf = Leaf(file);
  const auto open = [&] {
    Descriptor fd(openat(folder.Get(), leaf.c_str(),
                         O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
    if (!fd) FailWithErrno(file);
    return fd;
  };
  Descriptor fd = open();
  // The size is looked at before the write, so one append may pass the limit: with `largest` 1000,
  // a file of 990 bytes takes 50 more, and the next call finds 1040 and starts afresh.
  if (static_cast<std::uint64_t>(RegularFile(file, fd.Get()).st_size) > largest) {
    // A rename puts the journal in place of a link or a pipe, never in what a link points to, and fails
    // on a folder or on what cannot be removed.
    if (!older.empty() &&
        renameat(folder.Get(), leaf.c_str(), folder.Get(), std::string(older).c_str()) == 0) {
      // The old descriptor follows the renamed file, so the name has to be opened again.
      fd = open();
      RegularFile(file, fd.Get());
    } else if (ftruncate(fd.Get(), 0) != 0) {
      FailWithErrno(file);
    }
  }
  if (!WriteAll(fd.Get(), bytes)) FailWithErrno(file);
}

bool RemoveKept(const KeptFile& file) {
  const std::optional<Descriptor> folder = OpenFolderOf(file, /*make=*/false);
  if (!folder) return false;
  // This removes a link itself, not what it points to, and fails on a folder.
  if (unlinkat(folder->Get(), Leaf(file).c_str(), 0) == 0) return true;
  if (errno == ENOENT) return false;
  FailWithErrno(file);
}

std::optional<Descriptor> LockKept(const KeptFile& file) {
  Descriptor fd(openat(OpenFolderOf(file, /*make=*/true)->Get(), Leaf(file).c_str(),
                       O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600));
  if (!fd) FailWithErrno(file);
  RegularFile(file, fd.Get());
  int locked = 0;
  do {
    // LOCK_NB returns at once with EWOULDBLOCK when the lock is held elsewhere. The lock belongs
    // to the open file, so it lasts while the returned descriptor is open.
    locked = flock(fd.Get(), LOCK_EX | LOCK_NB);
  } while (locked != 0 && errno == EINTR);
  if (locked == 0) return fd;
  if (errno == EWOULDBLOCK) return std::nullopt;
  FailWithErrno(file);
}

bool MoveKept(const KeptFile& file, std::string_view newName) {
  if (newName.empty() || newName.find('/') != newName.npos || newName == "." || newName == "..")
    Fail(file, fmt::format("{} is no plain name of a file", newName));
  const std::optional<Descriptor> folder = OpenFolderOf(file, /*make=*/false);
  if (!folder) return false;
  const std::string to(newName);
  // The file stays in its folder, and a file that already has the new name is replaced.
  if (renameat(folder->Get(), Leaf(file).c_str(), folder->Get(), to.c_str()) == 0) return true;
  if (errno == ENOENT) return false;
  FailWithErrno(file);
}

Draft::Draft(const KeptFile& target)
    : where_(target.Path()), targetName_(Leaf(target)), folder_(*OpenFolderOf(target, /*make=*/true)) {
  RemoveStaleDrafts(folder_.Get(), targetName_);
  // Another try only for a name that is taken, which a planted file could not arrange on purpose.
  for (int attempt = 0; attempt < 4 && !file_; ++attempt) {
    draftName_ = fmt::format("{}.{:016x}.tmp", targetName_, Unguessable());
    // O_EXCL fails on any name that exists, even a link, so the file opened here is new and empty.
    file_ = Descriptor(openat(folder_.Get(), draftName_.c_str(),
                              O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file_ && errno != EEXIST) break;
  }
  if (!file_) throw ContentError(where_, fmt::format("no draft can be made beside it: {}", Cause(errno)));
}

Draft::~Draft() {
  file_ = Descriptor();
  // After the rename the draft's name is gone, so there is nothing left to remove.
  if (!committed_) unlinkat(folder_.Get(), draftName_.c_str(), 0);
}

bool Draft::Write(std::string_view bytes) { return file_ && WriteAll(file_.Get(), bytes); }

std::uint64_t DiskFlushes() { return diskFlushes; }

std::uint64_t DiskFlushesOfThisThread() { return diskFlushesOfThisThread; }

void Draft::Commit(bool durable) {
  const auto fail = [this](std::string_view step) {
    throw ContentError(where_, fmt::format("it cannot be {}: {}", step, Cause(errno)));
  };
  // The bytes must reach the disk before the rename, or a power cut could leave the target's name
  // on an incomplete file.
  if (durable && !FlushToDisk(file_.Get())) fail("flushed to the disk");
  // Release gives the descriptor up, so the destructor does not close the same number again. close
  // can still report a write that failed late.
  if (close(file_.Release()) != 0) fail("written");
  if (renameat(folder_.Get(), draftName_.c_str(), folder_.Get(), targetName_.c_str()) != 0)
    fail("put in place");
  // Set before the last flush: if that one throws, the new file is already in place.
  committed_ = true;
  // The rename changes the folder, which needs a flush of its own to last.
  if (durable && !FlushToDisk(folder_.Get())) fail("flushed to the disk");
}

}  // namespace zarvo
