#include "platform/outside/DataFolder.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/engine/DiskThread.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo {
namespace {

// The bytes that writes handed to the disk thread and that are not on the disk yet, by name.
struct Pending {
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> bytes;
};

struct Writes {
  Pending pending;
  DiskThread thread;  // ends first, with the work that waits, which uses `pending`
};

// On the disk thread: the newest bytes of `name`, unless a write before this one took them already.
void WriteNewest(Pending& pending, const KeptFile& file, const std::string& name, bool durable) {
  std::string bytes;
  {
    const std::scoped_lock lock(pending.mutex);
    const auto found = pending.bytes.find(name);
    if (found == pending.bytes.end()) return;
    bytes = found->second;
  }
  try {
    WriteKept(file, bytes, durable);
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
  }
  const std::scoped_lock lock(pending.mutex);
  if (const auto found = pending.bytes.find(name); found != pending.bytes.end() && found->second == bytes)
    pending.bytes.erase(found);
}

}  // namespace

std::string DataFolder::PathOf(std::string_view name) {
  return fmt::format("{}/{}", Global<EngineOptions>().dataFolder, name);
}

KeptFile DataFolder::Kept(std::string_view name) { return {Global<EngineOptions>().dataFolder, name}; }

std::optional<std::string> DataFolder::Read(std::string_view name, std::uint64_t largest) {
  {
    Pending& pending = Global<Writes>().pending;
    const std::scoped_lock lock(pending.mutex);
    if (const auto found = pending.bytes.find(name); found != pending.bytes.end())
      return found->second.size() <= largest ? std::optional(found->second) : std::nullopt;
  }
  try {
    return ReadKept(Kept(name), largest);
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    return std::nullopt;
  }
}

void DataFolder::Write(std::string_view name, std::string_view bytes) {
  Writes& writes = Global<Writes>();
  {
    const std::scoped_lock lock(writes.pending.mutex);
    writes.pending.bytes.insert_or_assign(std::string(name), std::string(bytes));
  }
  writes.thread.Run(
      [pending = &writes.pending, file = Kept(name), name = std::string(name),
       durable = Global<EngineOptions>().WaitsForDisk()] { WriteNewest(*pending, file, name, durable); });
}

void DataFolder::WaitForWrites() { Global<Writes>().thread.Wait(); }

void DataFolder::StartWriting() { Global<Writes>(); }

void DataFolder::AppendLine(std::string_view name, std::string_view line) {
  // A journal holds a few hundred lines of about 100 bytes before it starts over.
  constexpr std::uint64_t kLargestJournal = 64 << 10;
  try {
    AppendKept(Kept(name), fmt::format("{}\n", line), kLargestJournal);
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
  }
}

DataFolderLock::DataFolderLock(const std::string& folder) {
  const KeptFile lock{folder, "zarvo.lock"};
  // Something planted in the lock's place (a folder, a pipe, a link) is moved aside, in place of what
  // was moved aside before, so that it can neither keep the game from starting nor let two runs share
  // the folder. Only a folder that cannot be written, where no run can save either, is played on
  // without a lock.
  for (int attempt = 0; attempt < 3 && !file_; ++attempt) {
    try {
      std::optional<Descriptor> held = LockKept(lock);
      if (!held) throw DataFolderInUse(fmt::format("Zarvo is already running on the data folder {}", folder));
      file_ = std::move(*held);
      failure_.clear();
    } catch (const ContentError& error) {
      failure_ = fmt::format("{}, so no other run is kept off the data folder", error.what());
      try {
        std::error_code ignored;  // a link goes as itself, and nothing inside a folder is followed
        std::filesystem::remove_all(std::filesystem::path(folder) / "zarvo.lock.damaged", ignored);
        // False when another launch moved it first; then the lock is tried again.
        MoveKept(lock, "zarvo.lock.damaged");
      } catch (const ContentError&) {
        return;
      }
    }
  }
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::size_t kLongest = 100;
  const auto isPlain = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           Contains("._-@", {&c, 1});
  };
  return !name.empty() && name.size() <= kLongest && name.front() != '.' &&
         std::ranges::all_of(name, isPlain);
}

}  // namespace zarvo
