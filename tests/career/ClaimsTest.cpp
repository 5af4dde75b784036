/*
 * Taps through the achievements screen and follows the coins from a claim to the balance, the
 * header and the next launch. The first test instead hands one row chosen tier states and reads
 * back what it shows. Raising the tours from three to five makes two tiers claimable at once.
 */
#include "career/CareerScreensTest.h"
#include "career/achievements/AchievementItem.h"
#include "platform/ui/graphics/Image.h"

namespace zarvo {
namespace {

using ClaimsTest = CareerScreensTest;

TEST_F(ClaimsTest, ARowShowsTheTierThatIsToBeReachedOrClaimedNext) {
  const struct {
    ByTier<bool> complete, claimed;
    const char *look, *goal, *count, *reward;
    int stars;
    // The flags decide the look, not the count: the third case is complete at 3 / 5, so it offers
    // Claim and already has its second star. The fill is the count over the goal, stopped at 1 for
    // 3 / 2.
    float fill;
  } cases[] = {
      {{}, {}, "Waiting", "Unlock 2 tours", "3 / 2", "50", 0, 1},
      {{true}, {true}, "Waiting", "Unlock 5 tours", "3 / 5", "100", 1, 0.6f},
      {{true, true}, {true}, "Claim", "Unlock 5 tours", "3 / 5", "100", 2, 0.6f},
      {{true, true, true}, {true, true, true}, "Done", "Unlock 10 tours", "3 / 10", "200", 3, 0.3f},
  };
  Tap({"Achievements"});
  AchievementItem& row = *FindComponent<AchievementItem>();
  for (const auto& shown : cases) {
    AchievementItemInfo& tours = Database::GetListAchievement().front();
    tours.isComplete = shown.complete;
    tours.isClaimed = shown.claimed;
    row.SetItemData(tours);
    for (const std::string_view look : {"Waiting", "Claim", "Done"})
      EXPECT_EQ(row.Object().Find(look)->IsActive(), look == shown.look) << look << shown.stars;
    EXPECT_EQ(Label("Goal"), shown.goal);
    EXPECT_EQ(Label("Count"), shown.count);
    EXPECT_EQ(Label("Reward/Amount"), shown.reward);
    EXPECT_EQ(row.GetStar(), shown.stars);
    EXPECT_FLOAT_EQ(row.Object().Find("Fill")->Get<Image>()->amount, shown.fill);
  }
}

TEST_F(ClaimsTest, TwoQuickClaimsAreEachPaidOnceCountedInFullAndSaved) {
  UnlockVenues(5);
  Tap({"Achievements"});
  EXPECT_EQ(Label("Total"), "2 OF 30\nSTARS EARNED");
  Play("tap Claim\nwait 0.1\ntap Claim\nwait 0.5");
  // A third claim, made while coins still fly, must add nothing to 1000 + 50 + 100.
  FindComponent<AchievementItem>()->OnCompleteClick();
  EXPECT_EQ(Coins(), 1150);
  EXPECT_FALSE(Find("Flights").Children().empty());
  Play("wait 2.5");
  EXPECT_EQ(Label("Coins/Amount"), "1150");
  EXPECT_TRUE(Find("Flights").Children().empty());

  LaunchToMenu();
  Tap({"Achievements"});
  EXPECT_EQ(Coins(), 1150);
  EXPECT_FALSE(CanTap("Claim"));
}

TEST_F(ClaimsTest, AClaimNeverTakesTheCoinsPastTheCeiling) {
  UnlockVenues(5);
  Tap({"Achievements"});
  // Each round uses up one of the two open tiers. Ten below the largest int, a plain addition of
  // the reward would overflow before it could be compared with the ceiling.
  for (const int coins : {Define::kCareerCeiling - 10, std::numeric_limits<int>::max() - 10}) {
    Coins() = coins;
    Play("tap Claim\nwait 2.5");
    EXPECT_EQ(Coins(), Define::kCareerCeiling) << coins;
  }
}

}  // namespace
}  // namespace zarvo
