/*
 * Lets a robot play each difficulty of the catalogue and compares its score with the thresholds of
 * the discs. A run without timing error gives the flawless score, and each threshold must lie near
 * a fixed share of it. Except on medium, a second run with an error of 100 then checks what a
 * sloppy player can reach.
 */
#include <cmath>

#include "core/catalogue/Database.h"
#include "performance/PerformanceTest.h"

namespace zarvo {
namespace {

// The discs' shares of a flawless score. scripts/fit-discs writes them into the catalogue.
constexpr double kSilverShare = 0.35, kGoldShare = 0.62, kPlatinumShare = 0.9;
// Relative, not in points: with a flawless score of 100000, gold may lie between 58280 and 65720.
constexpr double kTolerance = 0.06;

constexpr int kDifficultyCount = 60;

// By the difficulty's row in the catalogue.
class Discs : public PerformanceTest, public testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    Launch();
    Database::LoadData();
    difficulty = *Database::GetSongDifficultyBy(GetParam());
  }

  int ScoreWithTimingError(int milliseconds) {
    Play(fmt::format("robot touch {}", milliseconds));
    Start(difficulty.ID);
    // A cancelled concert ends the wait too, so a failed run does not use up the limit of 200.
    const auto isOver = [] {
      return Manager().GetState() == GAME_STATE::CANCEL ||
             (Manager().IsCheckEndGame() && !Manager().HasLiveNotes());
    };
    EXPECT_TRUE(driver->WaitUntil(isOver, 200));
    return Scores().GetScore();
  }

  SongDifficulty difficulty;
};

TEST_P(Discs, FitTheChart) {
  SCOPED_TRACE(difficulty.levelDesign);
  const int flawless = ScoreWithTimingError(0);
  EXPECT_EQ(Misses(), 0);
  EXPECT_GE(flawless, difficulty.scoreToGainPlatinum);

  // Only for the failure message, rounded to the nearest 500: 0.35 of 101300 is 35455, which gives
  // 35500.
  const auto fitted = [flawless](double share) { return 500 * std::lround(share * flawless / 500); };
  const auto fits = [flawless](int threshold, double share) {
    return std::abs(threshold / (share * flawless) - 1) < kTolerance;
  };
  EXPECT_TRUE(fits(difficulty.scoreToGainSilver, kSilverShare) &&
              fits(difficulty.scoreToGainGold, kGoldShare) &&
              fits(difficulty.scoreToGainPlatinum, kPlatinumShare))
      << fmt::format(R"({} wants "SS": {}, "SG": {}, "SP": {})", difficulty.ID, fitted(kSilverShare),
                     fitted(kGoldShare), fitted(kPlatinumShare));

  if (difficulty.difficult == Define::GAME_MODE::MEDIUM) return;
  const int sloppy = ScoreWithTimingError(100);
  if (difficulty.difficult == Define::GAME_MODE::EASY) {
    EXPECT_NE(Manager().GetState(), GAME_STATE::CANCEL);
    EXPECT_GE(sloppy, difficulty.scoreToGainSilver);
  } else {
    EXPECT_LT(sloppy, difficulty.scoreToGainPlatinum);
  }
}

// Range leaves out its end, so the rows run from 1 to 60.
INSTANTIATE_TEST_SUITE_P(Album, Discs, testing::Range(1, 1 + kDifficultyCount));

}  // namespace
}  // namespace zarvo
