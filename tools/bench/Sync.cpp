/*
 * Plays a whole song with uneven frame lengths while a watcher looks at the notes before each
 * frame, then reports the 99th percentile of the timing error and how many notes it rests on.
 */
#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "drive/RingCrossings.h"
#include "drive/StartSong.h"
#include "drive/UnevenFrames.h"

namespace zarvo::bench {

void MeasureSync(const DriveOptions& options, Figures& figures) {
  Driver driver(options);
  driver.nextFrameSeconds = UnevenFrames(options.framesPerSecond);
  StartSong(driver, kHardChart);
  // It plays late, so that the notes are seen to cross their rings.
  driver.Run("robot touch 0 50");

  RingCrossings crossings;
  driver.BeforeEachFrame([&](double) { crossings.Watch(); });
  driver.Run("until performance ENDGAME");

  std::vector<double> milliseconds;
  // Without the sign, early and late errors cannot cancel out.
  for (const double error : crossings.Errors()) milliseconds.push_back(std::abs(error) * 1000);
  figures["sync_error_ms_p99"] = Rounded(Percentile(milliseconds, 0.99), 3);
  figures["sync_notes_measured"] = milliseconds.size();
}

}  // namespace zarvo::bench
