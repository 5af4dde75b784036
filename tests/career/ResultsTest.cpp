/*
 * Ends a song with a chosen score and follows the results screen to the coins, discs, best score
 * and difficulty that it leaves in the profile. FinishWith brings up the screen, RunTo lets it
 * play on to a given state, and a relaunch shows what was really saved. The expected balances
 * build on the 200 coins of a fresh profile.
 */
#include "career/results/ViewEndGame.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"
#include "platform/ui/layout/Box.h"
#include "platform/ui/screens/Popups.h"
#include "support/MenuScreenTest.h"

namespace zarvo {
namespace {

using enum ViewEndGame::END_STATE;
using testing::ElementsAre;
using testing::IsEmpty;

// The first song on medium, where gold opens a fact and the hard difficulty.
class ResultsTest : public MenuScreenTest {
 protected:
  void SetUp() override {
    options.framesPerSecond = 30;
    LaunchToMenu();
  }

  // Looked up at each call, so that it also serves after a relaunch.
  static SongDifficulty& Played() { return *Database::GetSongDifficultyByID("SD002"); }
  static int CoinsForScore(int score) {
    return CoinsFor(ScoreManager::Instance()->rules, score, Define::GAME_MODE::MEDIUM);
  }

  // The score is put in place before the song is ended, so no notes have to be played and the
  // result is exact.
  void FinishWith(int score) {
    StartSong(*driver, "SD002");
    ScoreManager::Instance()->SetScore(score);
    GameManager::Instance().CheatFinishGame();
    Play("until view RESULT 1");
  }

  // A timeout fails the test but returns only from this helper, so the caller still runs its next
  // lines.
  void RunTo(ViewEndGame::END_STATE state) {
    ASSERT_TRUE(driver->WaitUntil([state] { return FindComponent<ViewEndGame>()->GetState() == state; }, 15));
  }

  static std::vector<std::string> Tiles() {
    std::vector<std::string> names;
    for (const auto& tile : Find("Rewards").Children()) {
      // Tiles that were not earned stay among the children, only hidden.
      if (tile->IsActive()) names.push_back(tile->Name());
    }
    return names;
  }
};

TEST_F(ResultsTest, AFirstGoldShowsAndPaysAllThatItOpensAndASecondOnlyItsScore) {
  const int gold = Played().scoreToGainGold;
  // A first gold passes silver on the way, so it pays both rewards on top of the coins for the
  // score.
  const int coins = Played().coinsRewardOnSilver + Played().coinsRewardOnGold + CoinsForScore(gold);
  FinishWith(gold);
  EXPECT_THAT(State("buttons"), IsEmpty());
  RunTo(FINISHED);
  EXPECT_THAT(Tiles(), ElementsAre("rewardArchive", "rewardSong", "rewardCoin"));
  EXPECT_EQ(Label("Points"), std::to_string(gold));
  EXPECT_EQ(Label("rewardCoin/Caption"), fmt::format("{} COINS", coins));
  EXPECT_EQ(Label("Coins/Amount"), std::to_string(200 + coins));
  EXPECT_EQ(Label("Discs/Amount"), "2");
  EXPECT_TRUE(Find("Gold/Record").IsActive());
  EXPECT_FALSE(Find("Platinum/Record").IsActive());
  // A score exactly at the gold mark must fill the track to the middle of the gold disc.
  EXPECT_NEAR(Find("Track/Fill").Get<Box>()->ScreenRect().max.x,
              Find("Gold").Get<Box>()->ScreenRect().Center().x, 1);
  EXPECT_TRUE(Game::Instance().isCheckShowRatingPopup);

  LaunchToMenu();
  EXPECT_EQ(State("coins"), 200 + coins);
  EXPECT_TRUE(Database::GetSongDifficultyByID("SD003")->unlocked);
  // One point more is a new best score but reaches no new disc, so only the score itself pays.
  FinishWith(gold + 1);
  RunTo(FINISHED);
  EXPECT_THAT(Tiles(), ElementsAre("rewardCoin"));
  EXPECT_EQ(State("coins"), 200 + coins + CoinsForScore(gold + 1));
  EXPECT_EQ(State("discs"), 2);
  EXPECT_EQ(Played().bestScore, gold + 1);
}

TEST_F(ResultsTest, RewardsOfABillionADiscStopTheCoinsAtTheCeiling) {
  constexpr int kBillion = 1'000'000'000;
  // Together the three come to 3,000,000,000, more than a 32-bit int can hold, so the sum has to
  // be held back before it wraps, not after.
  Played().coinsRewardOnSilver = Played().coinsRewardOnGold = Played().coinsRewardOnPlatinum = kBillion;
  FinishWith(Played().scoreToGainPlatinum);
  RunTo(FINISHED);
  EXPECT_EQ(State("coins"), Define::kCareerCeiling);
  LaunchToMenu();
  EXPECT_EQ(State("coins"), Define::kCareerCeiling);
}

TEST_F(ResultsTest, TheBackKeyCommitsTheWholeResultOnceWheneverItComes) {
  const int score = Played().scoreToGainPlatinum;
  const int coins = Played().coinsRewardOnSilver + Played().coinsRewardOnGold +
                    Played().coinsRewardOnPlatinum + CoinsForScore(score);
  for (const auto state :
       {ANIM_SCORE_DISC, UNLOCK_ARCHIVE, HIDE_POPUP_ARCHIVE, UNLOCK_SONG, REWARD_COIN, FINISHED}) {
    SCOPED_TRACE(EnumName(state));
    // A data folder for each state gives each round a new profile. With a shared one, the second
    // round would find the discs already earned and pay only for the score.
    options.engine.dataFolder = folder / std::string(EnumName(state));
    LaunchToMenu();
    FinishWith(score);
    RunTo(state);
    // The second press comes while the first is being carried out and must not pay again.
    Play("key Escape\nkey Escape\nuntil view LOADING 0");
    EXPECT_FALSE(Popups::IsVisible(Define::POPUP_REWARD));
    // The wait leaves time for any reward still under way to be added twice before the coins are
    // counted.
    Play("until view MAIN_MENU 10\nwait 5");
    EXPECT_EQ(State("coins"), 200 + coins);

    LaunchToMenu();
    EXPECT_EQ(State("coins"), 200 + coins);
    EXPECT_EQ(State("discs"), 3);
    EXPECT_EQ(Played().bestScore, score);
    EXPECT_TRUE(Database::GetSongDifficultyByID("SD003")->unlocked);
  }
}

TEST_F(ResultsTest, AResultAfterOneThatWasLeftStartsAfresh) {
  FinishWith(Played().scoreToGainSilver);
  RunTo(REWARD_COIN);
  // Leaves half a second into the coin reward. The balance read next already holds the whole
  // result, so the zero score that follows must show the same amount.
  Play("wait 0.5\nkey Escape");
  const int coins = State("coins");

  FinishWith(0);
  Play("until buttons Next 0\nwait 3");
  EXPECT_THAT(Tiles(), IsEmpty());
  EXPECT_THAT(Find("Flights").Children(), IsEmpty());
  EXPECT_FALSE(Find("Silver/Record").IsActive());
  EXPECT_EQ(Label("Coins/Amount"), std::to_string(coins));
}

TEST_F(ResultsTest, TheTutorialsOwnSongCannotBeLeftByTheBackKey) {
  FinishWith(1000);
  // Set only once the result is up, so that the song itself starts and ends in the usual way. The
  // key then brings up a popup instead of leaving, and the tutorial moves on by itself.
  TutorialManager::Instance()->tutorial = Define::TUTORIAL::INGAME_FREE;
  Play("key Escape\nuntil popups PopupCannotBack 0\nuntil tutorial 15 10");
}

}  // namespace
}  // namespace zarvo
