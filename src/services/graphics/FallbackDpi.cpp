/*
 * Guesses a density by looking up the sides of the screen in a table for its platform. Rows are
 * tried from the top, so narrower cases must stand before the broader ones of the same length.
 */
#include "services/graphics/FallbackDpi.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/base/Strings.h"

namespace zarvo::GraphicProfiler {
namespace {

// The first row that the screen fits holds.
struct Row {
  int longerFrom;
  float dpi;
  int shorterFrom = 0;
  int shorterUpTo = std::numeric_limits<int>::max();
  // Same as the desktop value unless a row names its own.
  float laptopDpi = dpi;
};

constexpr Row kAndroid[] = {{1280, 285, 800}, {1280, 312}, {1024, 171}, {960, 256}, {800, 240}, {0, 160}};
constexpr Row kIos[] = {{2048, 290}, {1136, 326}, {1024, 160}, {960, 326}, {0, 160}};
// Each table ends in a row that starts at 0, since FallbackDpi uses the row found without checking
// that there is one.
constexpr Row kOther[] = {{0, 160}};
// clang-format off
constexpr Row kDesktop[] = {
    {3840, 150, 0, 2160}, {3840, 200},
    {2880, 220, 1800, 1800},
    {.longerFrom = 2560, .dpi = 101, .shorterFrom = 1600, .laptopDpi = 226}, {2560, 109, 1440}, {2560, 0},
    {2048, 100, 0, 1152}, {2048, 171},
    {1920, 110, 1440}, {1920, 90, 1200}, {.longerFrom = 1920, .dpi = 92, .shorterFrom = 1080, .laptopDpi = 130}, {1920, 0},
    {1680, 129}, {1600, 140}, {1440, 125, 1050}, {1440, 110}, {1366, 125}, {1280, 110}, {0, 96},
};
// clang-format on

}  // namespace

float FallbackDpi(DevicePlatform platform, int longer, int shorter, bool isLaptop) {
  // In the order of DevicePlatform, whose value is the index. A desktop of 1920 x 1080 fails the
  // rows that need 1440 and 1200 on the shorter side and gets 92, or 130 as a laptop.
  const std::span<const Row> tables[] = {kAndroid, kIos, kDesktop, kOther};
  const Row& row = *std::ranges::find_if(tables[static_cast<int>(platform)], [=](const Row& one) {
    return longer >= one.longerFrom && shorter >= one.shorterFrom && shorter <= one.shorterUpTo;
  });
  return isLaptop ? row.laptopDpi : row.dpi;
}

bool IsLaptop(std::string_view gpu) {
  const std::string lower = ToLower(gpu);
  std::string_view name = lower;
  if (Contains(name, "mobile") || name.starts_with("intel hd graphics")) return true;
  // A model number that ends in "m", as in "840m series opengl engine".
  for (const std::string_view suffix : {"opengl engine", "series"}) {
    // "opengl engine" comes last in such names, so it is cut first, and the trim lets "series"
    // then match at the end.
    if (name.ends_with(suffix)) name.remove_suffix(suffix.size());
    name = Trim(name);
  }
  return name.ends_with('m');
}

}  // namespace zarvo::GraphicProfiler
