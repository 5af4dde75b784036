#pragma once

#include "core/runtime/Singleton.h"
#include "performance/score/ScoreRules.h"

namespace zarvo {

class ScoreFigure;

// The score, the streaks and the rock meter of the running song. They stay for the results screen
// until the next Init.
class ScoreManager final : public SceneSingleton<ScoreManager> {
 public:
  ScoreRules rules;

  // Starts from nothing, with the meter size and the disc thresholds of the chosen difficulty.
  void Init();
  void SetScoreDisc();
  // Takes the remote value "RockMeter"; its sizes apply from the next Init.
  void SetRockMeterConfig(std::string_view remoteConfig);

  int GetScore() const { return score; }
  void SetScore(int value) { score = value; }
  // Also raises the combo.
  void AddScore(int points);
  int GetScoreNote(Define::NOTE_TYPE type, Define::TRIGGER trigger, bool isHoldLongNode) const;
  int GetCoin(Define::GAME_MODE gameMode) const { return CoinsFor(rules, score, gameMode); }
  // A figure floats up from that point of the play field, for GREAT and PERFECT.
  void PlayScoreEffect(Define::TRIGGER trigger, Vec3 position, int points);

  int GetScoreSilver() const { return scoreSilver; }
  int GetScoreGold() const { return scoreGold; }
  int GetScorePlatinum() const { return scorePlatinum; }
  // For debugging: these set the score to that threshold.
  void SetScoreSilver() { score = scoreSilver; }
  void SetScoreGold() { score = scoreGold; }
  void SetScorePlatinum() { score = scorePlatinum; }

  void AddRockPointByType(Define::NOTE_TYPE type, Define::TRIGGER trigger);
  int GetRockPoint() const { return rockPoint; }
  void ResetRockPoint() { rockPoint = 0; }
  // 1 when the meter is full, which the last addition may overshoot.
  float GetRockPointPercent() const { return static_cast<float>(rockPoint) / static_cast<float>(rockFull); }
  bool IsRockFull() const { return rockPoint >= rockFull; }

  // Scoring events since the last miss or bad tap.
  int GetCombo() const { return combo; }
  void ResetCombo() { combo = 0; }

  int GetStreak() const { return streak; }
  void SetStreak(int value) { streak = value; }
  void AddStreak(int more) { streak += more; }
  void CounterStreak() { AddStreak(1); }
  void ResetStreak() { streak = 0; }

  int GetStreakMiss() const { return streakMiss; }
  void SetStreakMiss(int value) { streakMiss = value; }
  void AddStreakMiss(int more) { streakMiss += more; }
  void CounterStreakMiss() { AddStreakMiss(1); }
  void ResetStreakMiss() { streakMiss = 0; }

  int GetStreakPerfect() const { return streakPerfect; }
  void SetStreakPerfect(int value);
  void AddStreakPerfect(int more) { SetStreakPerfect(streakPerfect + more); }
  // The crowd cheers a long streak.
  void CounterStreakPerfect();
  void ResetStreakPerfect() { streakPerfect = 0; }

  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  // The figures of one grade; an inactive one is free.
  struct FigurePool {
    Handle<ScoreFigure> model;
    std::vector<Handle<ScoreFigure>> figures;

    ScoreFigure& Grow();
    ScoreFigure& Take();
  };

  ScoringEvent EventOf(Define::NOTE_TYPE type, Define::TRIGGER trigger, bool isHoldTick) const;

  int score = 0;
  int combo = 0;
  int streak = 0;
  int streakMiss = 0;
  int streakPerfect = 0;
  int rockPoint = 0;
  int rockFull = rules.ROCK_FULL_EASY;
  int scoreSilver = 0, scoreGold = 0, scorePlatinum = 0;
  FigurePool listPerfectEffect, listGreatEffect;
};

}  // namespace zarvo
