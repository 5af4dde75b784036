#include <ctime>

#include <nlohmann/json.hpp>

#include "bench/Bench.h"
#include "drive/StartSong.h"
#include "platform/engine/Time.h"

namespace zarvo::bench {

// Seconds of the game for each second of processor time, with no picture or sound.
void MeasureSpeed(const DriveOptions& options, Figures& figures) {
  Driver driver(options);
  StartSong(driver, kHardChart);

  const double gameStart = Time::UnscaledNow();
  const std::clock_t start = std::clock();
  driver.Run("robot touch 0\nuntil performance ENDGAME");
  const double spent = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  figures["realtime_factor"] = Rounded((Time::UnscaledNow() - gameStart) / spent, 0);
}

}  // namespace zarvo::bench
