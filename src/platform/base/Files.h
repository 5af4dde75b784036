#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zarvo {

// An open file descriptor, closed with its owner.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor();
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }

  int Get() const { return fd_; }
  // Hands the descriptor over to the caller, who closes it.
  int Release() { return std::exchange(fd_, -1); }
  explicit operator bool() const { return fd_ >= 0; }

 private:
  int fd_;
};

// The bytes of a packaged file, or of one that a tool made. Throws ContentError when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

// Makes the folders on the way and replaces the file through a Draft, so that a reader finds the old
// bytes or the new ones and never a part. Throws ContentError when it cannot be written.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

// A file that the game keeps in a folder where others may put things too: the data folder, or a
// synchronised folder for the cloud copy. `folder` is the player's choice and is taken as given, a
// link included. No part of `name` below it is ever followed as a link, so nothing planted in the
// folder can send a read or a write elsewhere.
struct KeptFile {
  std::filesystem::path folder;
  std::filesystem::path name;  // relative and plain, such as "cloud/player.game_save_data"

  std::string Path() const { return (folder / name).string(); }
};

// Nothing when there is no such file. Throws ContentError when it is no regular file, when it holds
// more than `largest` bytes (known before anything is allocated), or when it cannot be read.
std::optional<std::string> ReadKept(const KeptFile& file, std::uint64_t largest);

// The regular file, open for reading, so that what is checked of it and what is read are the same file.
// Nothing when there is no such file. Throws ContentError when it is no regular file or cannot be opened.
std::optional<Descriptor> OpenKept(const KeptFile& file);

// The size of the regular file; nothing when it is missing or something else.
std::optional<std::uint64_t> SizeOfKept(const KeptFile& file);

// Replaces the file through a Draft. A durable write returns once the disk holds both the bytes and
// the name. Throws ContentError, and then the file is as it was.
void WriteKept(const KeptFile& file, std::string_view bytes, bool durable);

// Adds the bytes at the end of a journal. Once it holds more than `largest` bytes it takes the name
// `older` beside it, if there is one, and a new journal begins; where nothing can take that name, or
// without one, it starts over in place. So it never holds more than `largest` bytes and one addition.
// Throws ContentError.
void AppendKept(const KeptFile& file, std::string_view bytes, std::uint64_t largest,
                std::string_view older = {});

// False when there was no such file. Throws ContentError.
bool RemoveKept(const KeptFile& file);

// Takes the exclusive lock of a file that stands for its folder, making the file if it is missing. The
// lock lasts while the descriptor is open and never outlives the process, however that ends. Nothing
// while another open descriptor of the file holds it, in this process or another. Throws ContentError.
std::optional<Descriptor> LockKept(const KeptFile& file);

// Gives the file, whatever it is, the name `newName` in its own folder, in place of what had that name. A
// link is moved as itself and never followed. False when there was no such file. Throws ContentError.
bool MoveKept(const KeptFile& file, std::string_view newName);

// How often this process has waited for the disk to hold a kept file, its bytes or its folder's names.
std::uint64_t DiskFlushes();
// Those of the calling thread alone.
std::uint64_t DiskFlushesOfThisThread();

// The new bytes of a kept file, written beside it under a name that nobody can guess, created
// exclusively and readable by its owner alone. Commit puts it in the file's place in one step; a draft
// destroyed before that is removed. One thread at a time.
class Draft {
 public:
  // Makes the folders below `target.folder` on the way. Throws ContentError.
  explicit Draft(const KeptFile& target);
  ~Draft();
  Draft(const Draft&) = delete;
  Draft& operator=(const Draft&) = delete;

  // False, with errno telling why, when not all of the bytes could be written.
  bool Write(std::string_view bytes);
  // A durable commit flushes the draft, renames it and flushes the folder. Throws ContentError.
  void Commit(bool durable);

 private:
  std::string where_;  // for messages
  std::string draftName_, targetName_;
  Descriptor folder_, file_;
  bool committed_ = false;
};

}  // namespace zarvo
