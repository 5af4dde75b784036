/*
 * Grades a score into a disc and works out the coins and achievements it brings for the song
 * difficulty that Game holds. GetDiscGained comes first, and its result feeds GetDiscEarned and
 * GetCoinEarned, which weigh it against the disc stored in the record. The Update methods hand
 * AchievementManager the old career figure with the new one, so they read the old figure before
 * they write the record. Without a record the earnings are 0 and the Update methods return early.
 */
#include "career/achievements/AchievementManager.h"
#include "core/catalogue/Database.h"
#include "flow/state/Game.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"

namespace zarvo {
namespace {

using Define::DISC_TYPE;
using enum Define::ACHIEVEMENT_TYPE;

SongDifficulty* PlayedRecord() {
  return Database::GetSongDifficultyByID(Game::Instance().GetSongDifficultyID());
}

// The record keeps its disc as a plain number, and the cast checks no range, so the number has to
// be a DISC_TYPE value.
DISC_TYPE BestDisc(const SongDifficulty& record) { return static_cast<DISC_TYPE>(record.dicsCollect); }

}  // namespace

DISC_TYPE GameManager::GetDiscGained(int score) const {
  const ScoreManager& scores = *ScoreManager::Instance();
  return DiscFor(score, {scores.GetScoreSilver(), scores.GetScoreGold(), scores.GetScorePlatinum()});
}

int GameManager::GetDiscEarned(DISC_TYPE gained, DISC_TYPE disc) const {
  const SongDifficulty* record = PlayedRecord();
  // The stored disc is read at the time of the call, so the answer depends on whether the record
  // has already taken this result.
  return record && IsNewDisc(disc, gained, BestDisc(*record)) ? 1 : 0;
}

int GameManager::GetCoinEarned(DISC_TYPE gained) const {
  const SongDifficulty* record = PlayedRecord();
  if (!record) return 0;
  const ByDisc rewards{record->coinsRewardOnSilver, record->coinsRewardOnGold, record->coinsRewardOnPlatinum};
  // The coins from the score manager are added whatever the disc reward comes to, so a song that
  // brings no new disc can still pay.
  return Define::CareerSum(RewardFor(gained, BestDisc(*record), rewards),
                           ScoreManager::Instance()->GetCoin(record->difficult));
}

void GameManager::UpdatePerformSpecialMoves() const {
  SongDifficulty* record = PlayedRecord();
  if (!record) return;
  AchievementManager& achievements = AchievementManager::Instance();
  // The old best has to be read before the record is raised below.
  achievements.CheckNewAchievement(PERFORM_SPECIAL_MOVES_ONE_SONG,
                                   achievements.GetHighestSpecialMovesInOneSong(), specialMoveTriggerCount);
  record->performSpecialMoves = std::max(record->performSpecialMoves, specialMoveTriggerCount);

  // The same getter gives the new total after the write, so the old one is kept here. A total of
  // 40 and a song with 3 moves should reach the check as 40 and 43.
  const int oldTotal = achievements.GetTotalSpecialMoves();
  record->TotalSpecialMoves = Define::CareerSum(record->TotalSpecialMoves, specialMoveTriggerCount);
  achievements.CheckNewAchievement(PERFORM_SPECIAL_MOVES_TOTAL, oldTotal,
                                   achievements.GetTotalSpecialMoves());
}

void GameManager::UpdatePerfectCombo() const {
  SongDifficulty* record = PlayedRecord();
  // Only a longer combo goes on: with 50 stored, another 50 returns here and 51 is recorded.
  if (!record || record->perfectCombo >= highestPerfect) return;
  AchievementManager& achievements = AchievementManager::Instance();
  achievements.CheckNewAchievement(REACH_PERFECT_COMBO, achievements.GetHighestPerfectComboInOneSong(),
                                   highestPerfect);
  record->perfectCombo = highestPerfect;
}

void GameManager::CheckNewAchievementDisc(int oldSilver, int oldGold, int oldPlatinum) {
  AchievementManager& achievements = AchievementManager::Instance();
  const int gold = Database::GetAllDiscType(DISC_TYPE::GOLD);
  achievements.CheckNewAchievement(GAIN_SILVER_DISCS, oldSilver, Database::GetAllDiscType(DISC_TYPE::SILVER));
  achievements.CheckNewAchievement(GAIN_GOLD_DISCS, oldGold, gold);
  achievements.CheckNewAchievement(GAIN_PLATINUM_DISCS, oldPlatinum,
                                   Database::GetAllDiscType(DISC_TYPE::PLATINUM));

  const SongDifficulty* record = PlayedRecord();
  // Archive memories are looked at only when the number of gold discs has just grown.
  if (gold <= oldGold || !record || !IsNeedCheckArchiveMemories(*record)) return;
  const int memories = achievements.GetDiscoverArchiveMemories();
  // No earlier count is passed in, so one less stands for it: 5 memories are checked as a step
  // from 4 to 5.
  achievements.CheckNewAchievement(DISCOVER_ARCHIVE_MEMORIES, memories - 1, memories);
}

bool GameManager::IsNeedCheckArchiveMemories(const SongDifficulty& record) {
  const auto isEarned = [&record](std::string_view factID) {
    const ArchiveFact* fact = Database::GetArchiveFact(factID);
    // The difficulty must match exactly, while a better disc than required also counts, which
    // relies on DISC_TYPE rising with the disc's worth.
    return fact && fact->DIFFICULTY_REQUIRED == record.difficult && BestDisc(record) >= fact->DISC_REQUIRED;
  };
  const ArchiveInfo* info = Database::GetArchiveInfoBySongID(record.songID);
  return info && (isEarned(info->ARF_ID_01) || isEarned(info->ARF_ID_02));
}

}  // namespace zarvo
