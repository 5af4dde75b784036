#pragma once

#include <utility>

#include "core/define/Career.h"
#include "core/define/Performance.h"

namespace zarvo {

class Fields;

// What playing is worth: in score, in rock points and in coins.
struct ScoreRules {
  int SCORE_SHORT_NOTE = 0;
  int SCORE_LONG_NOTE = 0;
  int SCORE_DRAG_NOTE = 0;
  int SCORE_SWIPE_NOTE = 0;
  int SCORE_LONG_NOTE_HOLDING = 0;
  int SCORE_PERFECT_COMBO = 0;
  float COOL_MULTIPLIER = 0;
  float GREAT_MULTIPLIER = 0;
  float PERFECT_MULTIPLIER = 0;
  float ROCK_METER_MULTIPLIER = 3;
  float HOLD_TIME = 0;  // seconds between the ticks of a hold
  int NUMBER_PERFECT_CHEER = 20;

  int ROCK_POINT_COOL = 1;
  int ROCK_POINT_GREAT = 2;
  int ROCK_POINT_PERFECT = 3;
  int ROCK_POINT_HOLD = 1;
  int ROCK_POINT_COMBO = 1;
  int ROCK_POINT_EXTRA = 2;
  int ROCK_FULL_EASY = 518;
  int ROCK_FULL_MEDIUM = 777;
  int ROCK_FULL_HARD = 1036;

  int BASE_SCORE_PER_COIN = 1500;
  float COIN_MULTI_EASY = 1;
  float COIN_MULTI_MEDIUM = 1.5f;
  float COIN_MULTI_HARD = 2;

  void Describe(Fields& fields);
};

// A hit, or a tick of a hold, and the run of play that it comes in.
struct ScoringEvent {
  Define::NOTE_TYPE kind;
  Define::TRIGGER grade;
  bool isHoldTick = false;
  int combo = 0;
  int streakPerfect = 0;
  bool inSpecialMove = false;
};

int ScoreFor(const ScoreRules& rules, const ScoringEvent& event);
int RockPointsFor(const ScoreRules& rules, const ScoringEvent& event);
int CoinsFor(const ScoreRules& rules, int score, Define::GAME_MODE mode);

// An amount for each disc, such as the score that it asks or the coins that it pays.
struct ByDisc {
  int silver = 0, gold = 0, platinum = 0;
};

constexpr Define::DISC_TYPE DiscFor(int score, ByDisc thresholds) {
  if (score >= thresholds.platinum) return Define::DISC_TYPE::PLATINUM;
  if (score >= thresholds.gold) return Define::DISC_TYPE::GOLD;
  return score >= thresholds.silver ? Define::DISC_TYPE::SILVER : Define::DISC_TYPE::NONE;
}

constexpr bool IsNewDisc(Define::DISC_TYPE disc, Define::DISC_TYPE gained, Define::DISC_TYPE bestBefore) {
  return gained >= disc && bestBefore < disc;
}

// Each disc pays once, when it is first reached or passed. The sum stops at the career's ceiling.
constexpr int RewardFor(Define::DISC_TYPE gained, Define::DISC_TYPE bestBefore, ByDisc rewards) {
  using Define::DISC_TYPE;
  long long coins = 0;
  for (const auto& [disc, reward] :
       {std::pair{DISC_TYPE::SILVER, rewards.silver}, std::pair{DISC_TYPE::GOLD, rewards.gold},
        std::pair{DISC_TYPE::PLATINUM, rewards.platinum}}) {
    if (IsNewDisc(disc, gained, bestBefore)) coins = Define::CareerSum(coins, reward);
  }
  return static_cast<int>(coins);
}

}  // namespace zarvo
