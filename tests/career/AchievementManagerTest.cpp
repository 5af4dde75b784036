/*
 * Checks how achievements are counted, kept and announced, on a launched game with its menu open.
 * Progress is either computed from the catalogue by SynDataAchievement or handed to
 * CheckNewAchievement as an old and a new count, and the popups are then watched as time passes.
 */
#include "career/achievements/AchievementManager.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using enum Define::ACHIEVEMENT_TYPE;
using Define::DISC_TYPE;
using testing::ElementsAre;

class AchievementManagerTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    LaunchToMenu();
    // Gives every achievement the same tiers, so that the counts below do not depend on the
    // catalogue's own figures.
    for (AchievementItemInfo& info : Database::GetListAchievement()) info.Requements = {2, 5, 10};
  }

  static AchievementManager& Manager() { return AchievementManager::Instance(); }
  static const std::string& Announced() { return WorldRoot().Find("Banner/Goal")->Get<Text>()->GetText(); }
};

TEST_F(AchievementManagerTest, ProgressIsCountedFromTheCatalogueAndAReachedTierStays) {
  UnlockVenues(5);
  GiveDisc("SD001", DISC_TYPE::PLATINUM);  // opens a fact
  GiveDisc("SD002", DISC_TYPE::SILVER);    // its fact asks for gold
  GiveDisc("SD004", DISC_TYPE::GOLD);      // opens a fact
  Database::GetCostume(Define::COSTUME_CHAR::TAVO, 1)->status = Define::ITEM_STATUS::UNLOCK;
  SongDifficulty& first = *Database::GetSongDifficultyByID("SD001");
  SongDifficulty& second = *Database::GetSongDifficultyByID("SD002");
  first.performSpecialMoves = 2;  // with no total, as in an old save
  second.performSpecialMoves = 1;
  second.TotalSpecialMoves = 4;
  second.perfectCombo = 9;
  Manager().SynDataAchievement();

  std::vector<int> progress;
  for (const AchievementItemInfo& info : Manager().GetAchievementItemList())
    progress.push_back(Manager().GetUnlockAchiement(info.mType));
  // In the order of the achievement list. The 6 is the 2 special moves of SD001, which has no
  // total, and the total of 4 of SD002, whose single performed move is not added. The 9 is the
  // perfect combo of SD002.
  EXPECT_THAT(progress, ElementsAre(5, 5, 4, 2, 3, 2, 1, 2, 6, 9));

  // Takes the venues back after 5 were counted. The tiers at 2 and 5 must stay complete through
  // the next count and launch, and the tier at 10 stays open.
  Database::SetUnlockAllConcertVenues(false);
  Manager().SynDataAchievement();
  LaunchToMenu();
  EXPECT_THAT(Manager().GetAchievementItemList()[0].isComplete, ElementsAre(true, true, false));
}

TEST_F(AchievementManagerTest, EventsTakeTurnsAndOneWithinATierShowsNothing) {
  // From 2 to 4 crosses no tier, as 2 was already reached and 5 is not, so this one must not take
  // a turn. The next two reach 2 and 5.
  Manager().CheckNewAchievement(GAIN_GOLD_DISCS, 2, 4);
  Manager().CheckNewAchievement(UNLOCK_TOURS, 1, 2);
  Manager().CheckNewAchievement(GAIN_SILVER_DISCS, 4, 5);
  Play("wait 0.1");
  EXPECT_THAT(State("popups"), ElementsAre("popupAchievementUNLOCK_TOURS"));
  Play("wait 2.3\nuntil popups [] 0\nwait 0.2");
  EXPECT_THAT(State("popups"), ElementsAre("popupAchievementGAIN_SILVER_DISCS"));
  EXPECT_EQ(Announced(), "Earn 5 silver discs");

  // The queue has emptied by then.
  Play("wait 3");
  // Now the step from 4 to 5 does reach a tier, and with nothing waiting its popup must come
  // within 0.1.
  Manager().CheckNewAchievement(GAIN_GOLD_DISCS, 4, 5);
  Play("until popups popupAchievementGAIN_GOLD_DISCS 0.1");
}

TEST_F(AchievementManagerTest, ThreeTiersAtOnceClimbInOnePopupAndEachIsReported) {
  // From 0 to 10 passes the tiers 2, 5 and 10 in a single call.
  Manager().CheckNewAchievement(UNLOCK_TOURS, 0, 10);
  Play("wait 0.1");
  for (const char* text : {"Unlock 2 tours", "Unlock 5 tours", "Unlock 10 tours"}) {
    // The same popup must still be the only one while its text moves on to the next tier, about
    // every 0.8.
    EXPECT_EQ(State("popups").size(), 1);
    EXPECT_EQ(Announced(), text);
    Play("wait 0.8");
  }
  Play("until popups [] 0.5");
  // The events are read after quitting, one for each tier and not one for the popup.
  EXPECT_EQ(QuitAndReadEventsWith("tierComplete").size(), 3);
}

}  // namespace
}  // namespace zarvo
