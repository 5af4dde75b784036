#include "core/catalogue/Database.h"
#include "flow/state/Game.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"

namespace zarvo {
namespace {

using Define::DISC_TYPE;

SongDifficulty* PlayedRecord() {
  return Database::GetSongDifficultyByID(Game::Instance().GetSongDifficultyID());
}

DISC_TYPE BestDisc(const SongDifficulty& record) { return static_cast<DISC_TYPE>(record.dicsCollect); }

}  // namespace

DISC_TYPE GameManager::GetDiscGained(int score) const {
  const ScoreManager& scores = *ScoreManager::Instance();
  return DiscFor(score, {scores.GetScoreSilver(), scores.GetScoreGold(), scores.GetScorePlatinum()});
}

int GameManager::GetDiscEarned(DISC_TYPE gained, DISC_TYPE disc) const {
  const SongDifficulty* record = PlayedRecord();
  return record && IsNewDisc(disc, gained, BestDisc(*record)) ? 1 : 0;
}

int GameManager::GetCoinEarned(DISC_TYPE gained) const {
  const SongDifficulty* record = PlayedRecord();
  if (!record) return 0;
  const ByDisc rewards{record->coinsRewardOnSilver, record->coinsRewardOnGold, record->coinsRewardOnPlatinum};
  return RewardFor(gained, BestDisc(*record), rewards) + ScoreManager::Instance()->GetCoin(record->difficult);
}

void GameManager::UpdatePerformSpecialMoves() const {
  SongDifficulty* record = PlayedRecord();
  if (!record) return;
  record->performSpecialMoves = std::max(record->performSpecialMoves, specialMoveTriggerCount);
  record->TotalSpecialMoves += specialMoveTriggerCount;
}

void GameManager::UpdatePerfectCombo() const {
  SongDifficulty* record = PlayedRecord();
  if (!record || record->perfectCombo >= highestPerfect) return;
  record->perfectCombo = highestPerfect;
}

bool GameManager::IsNeedCheckArchiveMemories(const SongDifficulty& record) {
  const auto isEarned = [&record](std::string_view factID) {
    const ArchiveFact* fact = Database::GetArchiveFact(factID);
    return fact && fact->DIFFICULTY_REQUIRED == record.difficult && BestDisc(record) >= fact->DISC_REQUIRED;
  };
  const ArchiveInfo* info = Database::GetArchiveInfoBySongID(record.songID);
  return info && (isEarned(info->ARF_ID_01) || isEarned(info->ARF_ID_02));
}

}  // namespace zarvo
