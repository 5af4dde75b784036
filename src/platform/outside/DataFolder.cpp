#include "platform/outside/DataFolder.h"

#include <algorithm>

#include "platform/base/Error.h"
#include "platform/base/Files.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/engine/Log.h"

namespace zarvo {

std::string DataFolder::PathOf(std::string_view name) {
  return fmt::format("{}/{}", Global<EngineOptions>().dataFolder, name);
}

KeptFile DataFolder::Kept(std::string_view name) { return {Global<EngineOptions>().dataFolder, name}; }

std::optional<std::string> DataFolder::Read(std::string_view name, std::uint64_t largest) {
  try {
    return ReadKept(Kept(name), largest);
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    return std::nullopt;
  }
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  try {
    WriteKept(Kept(name), bytes, Global<EngineOptions>().WaitsForDisk());
    return true;
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    return false;
  }
}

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
  try {
    std::optional<Descriptor> held = LockKept({folder, "zarvo.lock"});
    if (!held) throw DataFolderInUse(fmt::format("Zarvo is already running on the data folder {}", folder));
    file_ = std::move(*held);
  } catch (const ContentError& error) {
    failure_ = fmt::format("{}, so no other run is kept off the data folder", error.what());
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
