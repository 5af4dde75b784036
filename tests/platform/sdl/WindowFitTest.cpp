/*
 * Checks where a 16:9 window goes on displays of many shapes, with a table of free areas and the
 * rectangles expected in them.
 */
#include <gtest/gtest.h>

#include "platform/sdl/WindowFit.h"

namespace zarvo {
namespace {

TEST(WindowFitTest, TheWindowIsTheLargestWideRectangleThatTheDisplayLeavesFreeCentredInIt) {
  // The window does not grow beyond this, however large the display is.
  constexpr glm::ivec2 kLargest(1280, 720);
  // Sizes and positions are rounded down. With 672 rows free, the width is 672 * 16 / 9 = 1194,
  // the height 1194 * 9 / 16 = 671 and the left edge (1280 - 1194) / 2 = 43. Positions include the
  // origin of the free area, and with nothing free the size is still 1 x 1.
  const struct {
    const char* display;
    DesktopRect usable, window;
  } kCases[] = {
      {"full HD", {{0, 0}, {1920, 1080}}, {{320, 180}, {1280, 720}}},
      {"full HD under a top panel", {{0, 27}, {1920, 1053}}, {{320, 193}, {1280, 720}}},
      {"4:3", {{0, 0}, {1024, 768}}, {{0, 96}, {1024, 576}}},
      {"small 4:3", {{0, 0}, {800, 600}}, {{0, 75}, {800, 450}}},
      {"exactly the window", {{0, 0}, {1280, 720}}, {{0, 0}, {1280, 720}}},
      {"720p with a dock at the bottom", {{0, 0}, {1280, 672}}, {{43, 0}, {1194, 671}}},
      {"portrait phone", {{0, 0}, {1080, 1920}}, {{0, 656}, {1080, 607}}},
      {"second display to the right", {{1920, 0}, {1024, 768}}, {{1920, 96}, {1024, 576}}},
      {"tiny", {{0, 0}, {320, 240}}, {{0, 30}, {320, 180}}},
      {"nothing left free", {{10, 10}, {0, 0}}, {{10, 10}, {1, 1}}},
  };
  for (const auto& [display, usable, window] : kCases) {
    const DesktopRect fitted = FitWindow(usable, kLargest);
    EXPECT_EQ(fitted, window) << display << ": " << fitted.size.x << "x" << fitted.size.y << " at "
                              << fitted.position.x << "," << fitted.position.y;
  }
}

}  // namespace
}  // namespace zarvo
