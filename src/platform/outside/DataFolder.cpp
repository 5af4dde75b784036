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

std::optional<std::string> DataFolder::Read(std::string_view name) {
  try {
    return ReadFile(PathOf(name));
  } catch (const ContentError&) {
    return std::nullopt;
  }
}

bool DataFolder::Write(std::string_view name, std::string_view bytes) {
  try {
    WriteFile(PathOf(name), bytes);
    return true;
  } catch (const ContentError& error) {
    Log::Warning("{}", error.what());
    return false;
  }
}

void DataFolder::AppendLine(std::string_view name, std::string_view line) {
  constexpr std::size_t kLargestJournal = 64 << 10;
  std::string journal = Read(name).value_or("");
  if (journal.size() > kLargestJournal) journal.clear();
  Write(name, journal.append(line).append("\n"));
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
