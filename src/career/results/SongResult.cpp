/*
 * Works out what a performance has earned and writes it into the career. The constructor takes a
 * snapshot of score, disc and coins; RecordDisc, RecordBests and PayOut then store them. Each
 * later step first calls the one before it and keeps its own flag, so calling PayOut alone does
 * everything still outstanding, and calling it twice pays once.
 */
#include "career/results/SongResult.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {
namespace {

using Define::DISC_TYPE;

constexpr auto kNoItem = Tracking::ItemName::TRACKING_ITEM_NAME_NONE;
constexpr auto kNoTour = Tracking::Tours::TRACKING_TOURS_NONE;

}  // namespace

SongResult::SongResult() : songDiff(Database::GetSongDifficultyByID(Game::Instance().GetSongDifficultyID())) {
  const GameManager& performance = GameManager::Instance();
  mScore = ScoreManager::Instance()->GetScore();
  discGained = performance.GetDiscGained(mScore);
  // Kept apart because CheckUnlockSong overwrites dicsCollect, while the screen and the archive
  // check still need the old best.
  currentDiscCollected = static_cast<DISC_TYPE>(songDiff->dicsCollect);
  // Tier 3 over an old best of 1 gives 2; a worse disc than before gives 0, not a negative count.
  mDiscCollect = std::max(ToInt(discGained) - songDiff->dicsCollect, 0);
  mCoin = performance.GetCoinEarned(discGained);
}

void SongResult::RecordDisc() {
  // The score is tested first, so a performance without points records nothing and does not set
  // the flag.
  if (mScore <= 0 || std::exchange(isDiscRecorded_, true)) return;
  opensFact = CheckUnlockArchive();
  opensDifficulty = CheckUnlockSong();
}

void SongResult::RecordBests() {
  RecordDisc();
  if (mScore <= 0 || std::exchange(areBestsRecorded_, true)) return;
  songDiff->bestScore = std::max(songDiff->bestScore, mScore);
  GameManager::Instance().UpdatePerformSpecialMoves();
  GameManager::Instance().UpdatePerfectCombo();
}

void SongResult::PayOut() {
  RecordBests();
  // Unlike the other steps, this one also runs for a score of 0.
  if (std::exchange(isPaid_, true)) return;
  ProfileMgr& profile = ProfileMgr::Instance();
  profile.Coin() = Define::CareerSum(profile.Coin(), mCoin);
  // Read after RecordBests, so that a newly stored disc is in the count.
  profile.Disc() = Database::GetCurrentDisc();
  TutorialManager::Instance()->UpdateState();
  // Tested after UpdateState, so what counts is where the tutorial stands after this song. Until
  // it is done, nothing is saved here.
  if (TutorialManager::Tutorial() == Define::TUTORIAL::DONE) {
    profile.Save();
    profile.FetchCloudData();
  }
  if (discGained >= DISC_TYPE::GOLD || Database::IsUnlockNextVenue())
    Game::Instance().isCheckShowRatingPopup = true;
}

bool SongResult::CheckUnlockArchive() const {
  const ArchiveInfo* info = Database::GetArchiveInfoBySongID(songDiff->songID);
  if (!info) return false;
  for (const ArchiveFact* fact :
       {Database::GetArchiveFact(info->ARF_ID_01), Database::GetArchiveFact(info->ARF_ID_02)}) {
    // A song has up to two facts, and one counts only on the difficulty that was played.
    if (!fact || fact->DIFFICULTY_REQUIRED != songDiff->difficult) continue;
    if (!IsNewDisc(fact->DISC_REQUIRED, discGained, currentDiscCollected)) continue;
    PavixModule::SendUnlockedEvent(kNoItem, Tracking::Difficulty::TRACKING_DIFFICULTY_NONE,
                                   PavixModule::GetItemNameTracking(fact->ID), kNoTour);
    // The first fact that opens ends the search, so one result reports at most one.
    return true;
  }
  return false;
}

bool SongResult::CheckUnlockSong() const {
  if (songDiff->dicsCollect >= ToInt(discGained)) return false;
  // The old counts must be read before dicsCollect changes, or they would already include the new
  // disc.
  const int oldSilver = Database::GetAllDiscType(DISC_TYPE::SILVER);
  const int oldGold = Database::GetAllDiscType(DISC_TYPE::GOLD);
  const int oldPlatinum = Database::GetAllDiscType(DISC_TYPE::PLATINUM);
  songDiff->dicsCollect = ToInt(discGained);
  GameManager::CheckNewAchievementDisc(oldSilver, oldGold, oldPlatinum);

  // An empty answer means that nothing was unlocked, so no event is sent.
  if (Database::UnlockNextSongDifficuty(*songDiff).empty()) return false;
  // Only a hard difficulty is ever locked.
  PavixModule::SendUnlockedEvent(PavixModule::GetSongNameTrackingBySongDifID(songDiff->ID),
                                 Tracking::Difficulty::TRACKING_DIFFICULTY_HARD, kNoItem, kNoTour);
  return true;
}

}  // namespace zarvo
