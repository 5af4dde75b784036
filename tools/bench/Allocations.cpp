/*
 * Plays the hard chart until song time 40, then takes the difference in the allocation counter
 * around each of 3600 frames and reports the median and the 99th percentile.
 */
#include "support/Allocations.h"

#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "drive/StartSong.h"

namespace zarvo::bench {

void MeasureAllocations(const DriveOptions& options, Figures& figures) {
  constexpr int kFrames = 3600;
  Driver driver(options);
  StartSong(driver, kHardChart);
  driver.Run("robot touch 0\nuntil songTime 40");

  // Sized before the loop, so that its own storage is not counted.
  std::vector<double> counts(kFrames);
  for (double& count : counts) {
    const std::size_t before = AllocationsSoFar();
    driver.Frame();
    count = static_cast<double>(AllocationsSoFar() - before);
  }
  figures["allocations_per_frame"] = static_cast<int>(Percentile(counts, 0.5));
  figures["allocations_per_frame_p99"] = static_cast<int>(Percentile(counts, 0.99));
}

}  // namespace zarvo::bench
