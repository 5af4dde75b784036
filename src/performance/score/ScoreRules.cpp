/*
 * Turns one scoring event into points or rock points, and a final score into coins. The functions
 * keep no state: their results depend only on the rules and the arguments, so calling them adds
 * nothing to any total.
 */
#include "performance/score/ScoreRules.h"

#include <algorithm>

#include "platform/data/Fields.h"

namespace zarvo {
namespace {

using Define::NOTE_TYPE;
using Define::TRIGGER;

// Drops the fraction: 1.5 times 5 is 7.5 and gives 7.
constexpr int Truncated(float factor, int amount) {
  return static_cast<int>(factor * static_cast<float>(amount));
}

constexpr bool IsOnStreak(const ScoringEvent& event) { return event.streakPerfect >= 2; }

// The grade's multiplier applies to the base of the note's kind, or to SCORE_LONG_NOTE_HOLDING for
// a hold tick. An event without a grade returns the kind's base unscaled. The tables are indexed
// by enum value, so their order must follow the enums.
int GradedScore(const ScoreRules& rules, const ScoringEvent& event) {
  // By NOTE_TYPE. A mighty swipe pays in lanes, not in points.
  const int bases[] = {
      0, rules.SCORE_SHORT_NOTE, rules.SCORE_LONG_NOTE, rules.SCORE_DRAG_NOTE, rules.SCORE_SWIPE_NOTE, 0};
  const int base = bases[Index(event.kind)];
  if (event.grade == TRIGGER::NONE) return base;

  const float factors[] = {0, rules.COOL_MULTIPLIER, rules.GREAT_MULTIPLIER, rules.PERFECT_MULTIPLIER};
  return Truncated(factors[Index(event.grade)], event.isHoldTick ? rules.SCORE_LONG_NOTE_HOLDING : base);
}

}  // namespace

// The streak bonus is flat and not scaled by the grade. In a special move the two parts are
// multiplied apart, the bonus by the whole part of the multiplier: with 2.5, a score of 5 and a
// bonus of 3 give 12 + 6 = 18.
int ScoreFor(const ScoreRules& rules, const ScoringEvent& event) {
  const int score = GradedScore(rules, event);
  const int bonus = IsOnStreak(event) ? rules.SCORE_PERFECT_COMBO : 0;
  if (!event.inSpecialMove) return score + bonus;
  return Truncated(rules.ROCK_METER_MULTIPLIER, score) +
         bonus * static_cast<int>(rules.ROCK_METER_MULTIPLIER);
}

// The meter does not charge during a special move. A LONG note earns a fixed amount whatever its
// grade, with no combo or streak extras; other kinds can collect both on top of the grade's
// points.
int RockPointsFor(const ScoreRules& rules, const ScoringEvent& event) {
  if (event.inSpecialMove) return 0;
  if (event.kind == NOTE_TYPE::LONG) return rules.ROCK_POINT_HOLD;

  const int byGrade[] = {0, rules.ROCK_POINT_COOL, rules.ROCK_POINT_GREAT, rules.ROCK_POINT_PERFECT};
  return byGrade[Index(event.grade)] + (event.combo > 1 ? rules.ROCK_POINT_COMBO : 0) +
         (IsOnStreak(event) ? rules.ROCK_POINT_EXTRA : 0);
}

int CoinsFor(const ScoreRules& rules, int score, Define::GAME_MODE mode) {
  const float factors[] = {rules.COIN_MULTI_EASY, rules.COIN_MULTI_MEDIUM, rules.COIN_MULTI_HARD};
  if (Index(mode) >= std::size(factors) || rules.BASE_SCORE_PER_COIN == 0) return 0;
  // The integer division comes first, so only full steps count: a score of 1999 at 1000 per coin
  // is 1, which a factor of 1.5 makes 1.5 and the cast makes 1.
  const float coins = factors[Index(mode)] * static_cast<float>(score / rules.BASE_SCORE_PER_COIN);
  // Clamped before the cast, because converting a float that does not fit an int is undefined; a
  // negative result becomes 0.
  return static_cast<int>(std::clamp(coins, 0.0f, static_cast<float>(Define::kCareerCeiling)));
}

// Each key repeats its member's name. A rule that is not listed here keeps its default as far as
// these fields are concerned.
void ScoreRules::Describe(Fields& fields) {
  fields("SCORE_SHORT_NOTE", SCORE_SHORT_NOTE);
  fields("SCORE_LONG_NOTE", SCORE_LONG_NOTE);
  fields("SCORE_DRAG_NOTE", SCORE_DRAG_NOTE);
  fields("SCORE_SWIPE_NOTE", SCORE_SWIPE_NOTE);
  fields("SCORE_LONG_NOTE_HOLDING", SCORE_LONG_NOTE_HOLDING);
  fields("SCORE_PERFECT_COMBO", SCORE_PERFECT_COMBO);
  fields("COOL_MULTIPLIER", COOL_MULTIPLIER);
  fields("GREAT_MULTIPLIER", GREAT_MULTIPLIER);
  fields("PERFECT_MULTIPLIER", PERFECT_MULTIPLIER);
  fields("ROCK_METER_MULTIPLIER", ROCK_METER_MULTIPLIER);
  fields("HOLD_TIME", HOLD_TIME);
  fields("NUMBER_PERFECT_CHEER", NUMBER_PERFECT_CHEER);
  fields("ROCK_POINT_COOL", ROCK_POINT_COOL);
  fields("ROCK_POINT_GREAT", ROCK_POINT_GREAT);
  fields("ROCK_POINT_PERFECT", ROCK_POINT_PERFECT);
  fields("ROCK_POINT_HOLD", ROCK_POINT_HOLD);
  fields("ROCK_POINT_COMBO", ROCK_POINT_COMBO);
  fields("ROCK_POINT_EXTRA", ROCK_POINT_EXTRA);
  fields("ROCK_FULL_EASY", ROCK_FULL_EASY);
  fields("ROCK_FULL_MEDIUM", ROCK_FULL_MEDIUM);
  fields("ROCK_FULL_HARD", ROCK_FULL_HARD);
  fields("BASE_SCORE_PER_COIN", BASE_SCORE_PER_COIN);
  fields("COIN_MULTI_EASY", COIN_MULTI_EASY);
  fields("COIN_MULTI_MEDIUM", COIN_MULTI_MEDIUM);
  fields("COIN_MULTI_HARD", COIN_MULTI_HARD);
}

}  // namespace zarvo
