/*
 * Checks the tour's arithmetic on plain numbers, without launching the game: the disc bar's width,
 * the choice of a carousel page and the fit of a page to the screen.
 */
#include <vector>

#include <gtest/gtest.h>

#include "flow/tour/TourRules.h"

namespace zarvo {
namespace {

TEST(TourRulesTest, TheDiscBarReachesEachMarkerAtItsRequirement) {
  // The markers stand evenly, whatever their requirements. With 20 discs the count is halfway from
  // 10 to 30, so the bar is 450 + 225 = 675 of 900.
  const struct {
    std::vector<int> requirements;
    int discs;
    float width;
  } cases[] = {
      {{}, 5, 0},
      {{0, 10, 30}, 0, 0},
      {{0, 10, 30}, 10, 450},
      {{0, 10, 30}, 20, 675},
      {{0, 10, 30}, 30, 900},
      {{0, 10, 30}, 31, 900},
      {{4}, 4, 0},
      {{0, 10, 10}, 10, 450},
  };
  for (const auto& [requirements, discs, width] : cases) {
    EXPECT_FLOAT_EQ(DiscBarWidth(requirements, discs, 900), width) << discs << " of " << requirements.size();
  }
}

TEST(TourRulesTest, TheCarouselOpensOnTheVenueAndTurnsWithinItsPages) {
  // Venue 3 has pages 6 and 7: a page already among them is kept, any other gives 6.
  EXPECT_EQ(PageForVenue(3, 2), 6);
  EXPECT_EQ(PageForVenue(3, 7), 7);
  EXPECT_EQ(PageForVenue(3, 8), 6);

  EXPECT_EQ(PageAfterSwipe(1, 4, 0.001f), 2);
  EXPECT_EQ(PageAfterSwipe(1, 4, 0.0009f), 1);
  EXPECT_EQ(PageAfterSwipe(1, 4, -0.001f), 0);
  EXPECT_EQ(PageAfterSwipe(0, 4, -0.5f), 0);
  EXPECT_EQ(PageAfterSwipe(3, 4, 0.5f), 3);
}

TEST(TourRulesTest, APageIsAsWideAsTheScreenAndShrinksOnANarrowOne) {
  EXPECT_EQ(PageFit({1600, 720}).size, Vec2(2400, 1080));
  EXPECT_EQ(PageFit({1600, 720}).scale, 1);
  EXPECT_EQ(PageFit({1024, 768}).size, Vec2(1440, 1080));
  EXPECT_FLOAT_EQ(PageFit({1024, 768}).scale, 0.75f * 0.98f);
}

}  // namespace
}  // namespace zarvo
