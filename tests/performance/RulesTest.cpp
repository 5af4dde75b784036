/*
 * Checks the rules for grades, lanes, scores, rewards and stems as plain functions, without
 * launching the game. The tables give inputs at limits and odd cases next to the results expected,
 * so a changed rule shows up here apart from any timing.
 */
#include <gtest/gtest.h>

#include "performance/judging/JudgingRules.h"
#include "performance/lanes/LaneRules.h"
#include "performance/score/ScoreRules.h"
#include "performance/stems/StemRules.h"

namespace zarvo {
namespace {

using namespace Define;

TEST(JudgingRules, GradesChangeAtFourAndEightTenthsOfTheWindow) {
  // With a window of 80 the limits are 32 and 64. A distance exactly on a limit gets the worse
  // grade, and 80 itself is already outside.
  const std::pair<float, TRIGGER> cases[] = {{31, TRIGGER::PERFECT}, {32, TRIGGER::GREAT},
                                             {63, TRIGGER::GREAT},   {64, TRIGGER::COOL},
                                             {79, TRIGGER::COOL},    {80, TRIGGER::NONE}};
  for (const auto& [distance, grade] : cases) EXPECT_EQ(GradeFor(distance, 80), grade) << distance;
}

TEST(LaneRules, AMightySwipeGoesTheWayOfItsChange) {
  constexpr auto L = INPUT_STATUS::SWIPE_LEFT, R = INPUT_STATUS::SWIPE_RIGHT, U = INPUT_STATUS::SWIPE_UP;
  // Changes number the lanes from 1; a negative number closes a lane and a positive one opens it.
  // Closing lane 1 sweeps right, towards the lanes that stay, while opening it sweeps left. The
  // aim's second value is true when the change is on the left swipe's own half. For a change on
  // the far half, as with -4, the left swipe mirrors the right one. An aim already forced keeps
  // its direction, and so does one whose lanes are open already, as with 1 and 6 here.
  const LaneSet all = 0b111111, middles = 0b010010;
  const struct {
    LaneSet visible;
    std::vector<int> change;
    bool wasForced;
    MightySwipeAim onLeft;
    INPUT_STATUS onRight;
  } cases[] = {
      {all, {-1}, false, {R, true}, L},     {middles, {3}, false, {R, true}, L},
      {middles, {1}, false, {L, true}, R},  {all, {-3}, false, {L, true}, R},
      {all, {-4}, false, {L, false}, R},    {middles, {6}, false, {L, false}, R},
      {middles, {4}, false, {R, false}, L}, {all, {-6}, false, {R, false}, L},
      {all, {-3, -1}, false, {R, true}, L}, {all, {-6}, true, {U, true}, L},
      {all, {1, 6}, false, {U, false}, U},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.change));
    EXPECT_EQ(AimMightySwipe({U, c.wasForced}, LANE_ON_SIDE::LEFT, c.visible, c.change), c.onLeft);
    EXPECT_EQ(AimMightySwipe({U, false}, LANE_ON_SIDE::RIGHT, c.visible, c.change).direction, c.onRight);
  }
}

TEST(ScoreRules, PriceHitsAndFillTheMeter) {
  // Fractions are dropped after each step: 101 at half is 50, and at one and a half 151. In a
  // special move 151 times 2.5 gives 377, where multiplying without rounding in between would give
  // 378, and the bonus of 7 becomes 14. A perfect tick of a hold pays 15 and 7. A mighty swipe has
  // no price of its own and earns only the bonus.
  const ScoreRules rules{.SCORE_SHORT_NOTE = 101,
                         .SCORE_LONG_NOTE = 200,
                         .SCORE_LONG_NOTE_HOLDING = 10,
                         .SCORE_PERFECT_COMBO = 7,
                         .COOL_MULTIPLIER = 0.5f,
                         .GREAT_MULTIPLIER = 1,
                         .PERFECT_MULTIPLIER = 1.5f,
                         .ROCK_METER_MULTIPLIER = 2.5f};
  const struct {
    ScoringEvent event;
    int score, rockPoints;
  } cases[] = {
      {{NOTE_TYPE::SHORT, TRIGGER::COOL}, 50, 1},
      {{NOTE_TYPE::SHORT, TRIGGER::PERFECT, false, 1, 1}, 151, 3},
      {{NOTE_TYPE::SHORT, TRIGGER::PERFECT, false, 2, 2}, 158, 6},
      {{NOTE_TYPE::SHORT, TRIGGER::PERFECT, false, 2, 2, true}, 377 + 14, 0},
      {{NOTE_TYPE::LONG, TRIGGER::GREAT, false, 9}, 200, 1},
      {{NOTE_TYPE::LONG, TRIGGER::PERFECT, true, 9, 9}, 22, 1},
      {{NOTE_TYPE::MIGHTY_SWIPE, TRIGGER::PERFECT, false, 2, 2}, 7, 6},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ScoreFor(rules, c.event), c.score);
    EXPECT_EQ(RockPointsFor(rules, c.event), c.rockPoints) << c.score;
  }
}

TEST(ScoreRules, DiscsAndCoinsArePaidOnce) {
  EXPECT_EQ(CoinsFor({}, 100'000, GAME_MODE::MEDIUM), 99);
  EXPECT_EQ(CoinsFor({}, 100'000, GAME_MODE::NONE), 0);
  // A price of 0 per coin must pay nothing instead of being divided by.
  EXPECT_EQ(CoinsFor({.BASE_SCORE_PER_COIN = 0}, 100'000, GAME_MODE::EASY), 0);
  // A disc's threshold belongs to that disc: 200 is already gold.
  EXPECT_EQ(DiscFor(199, {100, 200, 300}), DISC_TYPE::SILVER);
  EXPECT_EQ(DiscFor(200, {100, 200, 300}), DISC_TYPE::GOLD);
  // Only discs above the best one so far are paid: platinum from nothing gives 1 + 10 + 100, from
  // gold just the 100. A worse disc than before pays nothing.
  EXPECT_EQ(RewardFor(DISC_TYPE::PLATINUM, DISC_TYPE::NONE, {1, 10, 100}), 111);
  EXPECT_EQ(RewardFor(DISC_TYPE::PLATINUM, DISC_TYPE::GOLD, {1, 10, 100}), 100);
  EXPECT_EQ(RewardFor(DISC_TYPE::SILVER, DISC_TYPE::GOLD, {1, 10, 100}), 0);
}

TEST(ScoreRules, CoinsStopAtTheCareersCeiling) {
  // Three billion does not fit in an int, nor does twice its maximum, so the sums must be capped
  // without overflowing on the way. The last line checks the other end, where a sum below zero
  // becomes 0.
  constexpr int kBillion = 1'000'000'000, kMost = std::numeric_limits<int>::max();
  EXPECT_EQ(RewardFor(DISC_TYPE::PLATINUM, DISC_TYPE::NONE, {kBillion, kBillion, kBillion}),
            Define::kCareerCeiling);
  EXPECT_EQ(CoinsFor({.COIN_MULTI_HARD = 1e9f}, kMost, GAME_MODE::HARD), Define::kCareerCeiling);
  EXPECT_EQ(Define::CareerSum(Define::kCareerCeiling, 1), Define::kCareerCeiling);
  EXPECT_EQ(Define::CareerSum(kMost, kMost), Define::kCareerCeiling);
  EXPECT_EQ(Define::CareerSum(5, -10), 0);
}

TEST(StemRules, TheVoiceFollowsTheLeadSingerAndThePianoTheVocalist) {
  // The result is a mask with one bit per stem. With TAVO_VELMANE bit 2, the voice, goes with the
  // vocal stem's notes; with KELM_ORRIN it goes with the guitar's. Bit 4 stays with the vocal stem
  // in both cases, but not when the last argument is false.
  constexpr int kGuitar = 0, kDrums = 1;
  EXPECT_EQ(StemsFollowing(kGuitar, CHARACTERS::TAVO_VELMANE, true), 0b00001);
  EXPECT_EQ(StemsFollowing(kVocalStem, CHARACTERS::TAVO_VELMANE, true), 0b10100);
  EXPECT_EQ(StemsFollowing(kGuitar, CHARACTERS::KELM_ORRIN, true), 0b00101);
  EXPECT_EQ(StemsFollowing(kDrums, CHARACTERS::KELM_ORRIN, true), 0b00010);
  EXPECT_EQ(StemsFollowing(kVocalStem, CHARACTERS::KELM_ORRIN, true), 0b10000);
  EXPECT_EQ(StemsFollowing(kVocalStem, CHARACTERS::KELM_ORRIN, false), 0);
}

}  // namespace
}  // namespace zarvo
