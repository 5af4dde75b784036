#include <algorithm>
#include <chrono>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "core/profile/ProfileMgr.h"
#include "drive/StartSong.h"
#include "platform/device/KeyValueStore.h"
#include "support/SlowDisk.h"

namespace zarvo::bench {
namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

// Saves in the main menu as the installed game makes them, waiting for the disk: the frame of each
// save and the frames after it, on the disk as it is and on one that takes 20 ms over every sync, and
// how long each save takes to reach the disk. The store's own thread waits, so the frames do not.
void MeasureSaves(const DriveOptions& options, Figures& figures) {
  constexpr int kSaves = 20;
  constexpr int kFramesAfter = 10;
  for (const int delay : {0, 20}) {
    const SlowDisk disk{std::chrono::milliseconds(delay)};
    DriveOptions durable = options;
    durable.engine.waitForDisk = true;
    Driver driver(durable);
    ReachMainMenu(driver);

    std::vector<double> frames, written;
    for (int save = 0; save < kSaves; ++save) {
      KeyValueStore::WaitForSaves();
      ++ProfileMgr::Instance().CounterPopupRating();  // a change, so that each save writes
      const Clock::time_point saved = Clock::now();
      ProfileMgr::Instance().Save();
      for (int frame = 0; frame <= kFramesAfter; ++frame) {
        const Clock::time_point start = frame == 0 ? saved : Clock::now();
        driver.Frame();
        frames.push_back(MillisecondsSince(start));
      }
      KeyValueStore::WaitForSaves();
      written.push_back(MillisecondsSince(saved));
    }
    figures[fmt::format("save_frame_ms_max_sync_{}ms", delay)] = Rounded(std::ranges::max(frames), 3);
    figures[fmt::format("save_frame_ms_p50_sync_{}ms", delay)] = Rounded(Percentile(frames, 0.5), 3);
    figures[fmt::format("save_on_disk_ms_p50_sync_{}ms", delay)] = Rounded(Percentile(written, 0.5), 1);
  }
}

}  // namespace zarvo::bench
