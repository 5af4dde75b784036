#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "bench/Bench.h"
#include "drive/StartSong.h"
#include "flow/loading/LoadingManager.h"
#include "flow/state/Game.h"
#include "platform/gl/GlRenderer.h"
#include "platform/headless/OffscreenDisplay.h"

namespace zarvo::bench {
namespace {

constexpr double kDisplayFrame = 1.0 / 60;
constexpr double kPatience = 60;

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// How long ago the process was started, to the kernel's tick.
double ProcessAge() {
  std::ifstream stat("/proc/self/stat");
  std::string line;
  std::getline(stat, line);
  // The command's name, in brackets, may hold spaces; the start is the 20th field after it.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  for (int i = 0; i < 20; ++i) fields >> field;
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

// The virtual clock makes a frame wait for the loading thread, which this leaves out.
double MainThreadSeconds() {
  timespec time{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

}  // namespace

// This comes first of all measurements, so that the first picture is timed from the launch of the process,
// as a player sees it: the first frame of the boot screen drawn with all that it shows.
void MeasureLoading(const DriveOptions& options, Figures& figures) {
  const double launch = WallSeconds() - ProcessAge();
  Driver driver(options);
  driver.Display().Draw().Finish();
  figures["first_picture_s"] = Rounded(WallSeconds() - launch, 2);

  ReachMainMenu(driver);
  driver.Display().Draw().Finish();
  ChooseSong(kHardChart);
  LoadingManager::Instance().StartLoadingToEnterAP();

  // Each frame lasts as long as the one before really took, or as a 60 Hz display would hold it.
  double total = 0, longestStep = 0, frame = kDisplayFrame;
  while (Game::Instance().GetViewState() != Define::VIEW::INGAME) {
    if (total > kPatience) throw DriveError("the song does not start");
    const double start = WallSeconds(), stepStart = MainThreadSeconds();
    driver.Frame(frame);
    longestStep = std::max(longestStep, MainThreadSeconds() - stepStart);
    driver.Display().Draw().Finish();
    frame = std::max(WallSeconds() - start, kDisplayFrame);
    total += frame;
  }
  figures["song_load_s"] = Rounded(total, 2);
  figures["loading_frame_ms_max"] = Rounded(longestStep * 1000, 1);
}

}  // namespace zarvo::bench
