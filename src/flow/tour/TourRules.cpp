/*
 * Works out how far the disc bar is filled and how a carousel page is sized and scaled for the
 * screen.
 */
#include "flow/tour/TourRules.h"

namespace zarvo {

float DiscBarWidth(std::span<const int> requirements, int discs, float width) {
  if (requirements.empty()) return 0;
  if (discs > requirements.back()) return width;
  for (std::size_t i = 0; i + 1 < requirements.size(); ++i) {
    const int from = requirements[i];
    const int to = requirements[i + 1];
    if (discs <= from || discs > to) continue;
    // Requirements 0, 10, 30 with 20 discs and a width of 200 give 1 + 10 / 20 = 1.5 stretches,
    // thus 1.5 * 200 / 2 = 150.
    const float stretches =
        static_cast<float>(i) + static_cast<float>(discs - from) / static_cast<float>(to - from);
    return stretches * width / static_cast<float>(requirements.size() - 1);
  }
  return 0;
}

PageFit::PageFit(Vec2 safeArea) : size(safeArea.x * BASE_HEIGHT / safeArea.y, BASE_HEIGHT) {
  constexpr float kNarrowMargin = 0.98f;
  // A 4:3 area gives a width of 1440 and a scale of 1440 / 1920 * 0.98 = 0.735.
  if (size.x < BASE_WIDTH) scale = size.x / BASE_WIDTH * kNarrowMargin;
}

}  // namespace zarvo
