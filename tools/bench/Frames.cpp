#include <chrono>

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include "bench/Bench.h"
#include "drive/StartSong.h"
#include "platform/gl/GlRenderer.h"
#include "platform/headless/OffscreenDisplay.h"

namespace zarvo::bench {
namespace {

// The first hard chart of the largest venue.
constexpr std::string_view kStadiumChart = "SD057";
constexpr double kSeconds = 75;

}  // namespace

// Whole frames of a concert in software rendering, from the intro through a special move, with the
// drawing finished inside each. The memory is the process's peak, so this is measured first.
void MeasureFrames(const DriveOptions& options, Figures& figures) {
  DriveOptions software = options;
  software.engine.settings["gpu"] = "llvmpipe";
  software.framesPerSecond = 30;
  Driver driver(software);
  driver.Display();
  StartSong(driver, kStadiumChart);
  driver.Run("robot touch 0");

  std::vector<double> milliseconds;
  int drawCalls = 0;
  while (milliseconds.size() < kSeconds * software.framesPerSecond) {
    const auto start = std::chrono::steady_clock::now();
    driver.Frame();
    GlRenderer& renderer = driver.Display().Draw();
    renderer.Finish();
    milliseconds.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    drawCalls = std::max(drawCalls, renderer.DrawCalls());
  }

  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  figures["frame_ms_p50"] = Rounded(Percentile(milliseconds, 0.5), 1);
  figures["frame_ms_p99"] = Rounded(Percentile(milliseconds, 0.99), 1);
  figures["draw_calls"] = drawCalls;
  figures["peak_rss_mib"] = usage.ru_maxrss / 1024;
}

}  // namespace zarvo::bench
