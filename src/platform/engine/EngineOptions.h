#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Strings.h"

namespace zarvo {

// What a run is started with. While it runs, they are Global<EngineOptions>().
struct EngineOptions {
  // Folders laid out like the baked content; the first that has a file supplies it.
  std::vector<std::string> contentFolders;
  // Where saves and caches live.
  std::string dataFolder;
  std::uint64_t seed = 1;
  // Frames are stepped by a test or a tool and not by real time.
  bool virtualClock = false;
  // The `--set key=value` pairs.
  StringMap<std::string> settings;

  // Whether a save waits until the disk holds it: by default only off the virtual clock, since runs on
  // it are tests and tools, which no power cut can cost a career. The bench measures the waits there.
  std::optional<bool> waitForDisk;
  bool WaitsForDisk() const { return waitForDisk.value_or(!virtualClock); }

  std::string Setting(std::string_view key, std::string_view otherwise = "") const {
    const auto found = settings.find(key);
    return found != settings.end() ? found->second : std::string(otherwise);
  }
};

}  // namespace zarvo
