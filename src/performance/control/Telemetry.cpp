/*
 * Fills the telemetry record of one played song, then sends it or keeps it in the profile.
 * UpdateEventSingleMissionPlayed gathers note counts, score, discs, coins and the song's identity,
 * and both TrackMission and StoreInterruptedMission call it before they set the result. Discs and
 * coins are worked out against the stored record and balance, so the moment of the call matters.
 */
#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {

Tracking::Mode GameManager::GetTrackingMode() {
  using enum Tracking::Mode;
  // Tested before the tutorial's progress, so a demo counts as practice even while the tutorial is
  // unfinished.
  if (Game::Instance().isDemoTutorial != Define::TUTORIAL_TYPE::NORMAL_TUTORIAL)
    return TRACKING_MODE_PRACTICE;
  return TutorialManager::Tutorial() == Define::TUTORIAL::DONE ? TRACKING_MODE_NORMAL
                                                               : TRACKING_MODE_TUTORIAL;
}

void GameManager::UpdateEventSingleMissionPlayed(TrackingEventPlayedMission& event) const {
  using enum Define::NOTE_TYPE;
  const auto count = [this](Define::NOTE_TYPE kind, int& missed, int& cool, int& great, int& perfect) {
    // Missed LONG and DRAG notes are counted by a different method from the other kinds.
    missed = kind == LONG || kind == DRAG ? GetSpecNoteMiss(kind) : GetNoteMissedType(kind);
    cool = GetNoteSuccessType(kind, Define::TRIGGER::COOL);
    great = GetNoteSuccessType(kind, Define::TRIGGER::GREAT);
    perfect = GetNoteSuccessType(kind, Define::TRIGGER::PERFECT);
  };
  // The fields go in as missed, cool, great, perfect. They are all int references, so a swapped
  // pair would compile and report wrong figures.
  count(SHORT, event.tapMissed, event.tapCool, event.tapGreat, event.tapPerfect);
  count(LONG, event.longMissed, event.longCool, event.longGreat, event.longPerfect);
  count(DRAG, event.dragMissed, event.dragCool, event.dragGreat, event.dragPerfect);
  count(SWIPE, event.swipeMissed, event.swipeCool, event.swipeGreat, event.swipePerfect);
  count(MIGHTY_SWIPE, event.mightySwitchMissed, event.mightySwitchCool, event.mightySwitchGreat,
        event.mightySwitchPerfect);
  event.totalNode = GetAllNoteSpawn();

  event.score = ScoreManager::Instance()->GetScore();
  // The score is graded once, so that the three disc fields and the coins rest on the same disc.
  const Define::DISC_TYPE gained = GetDiscGained(event.score);
  event.discsEarnedPlatium = GetDiscEarned(gained, Define::DISC_TYPE::PLATINUM);
  event.discsEarnedGold = GetDiscEarned(gained, Define::DISC_TYPE::GOLD);
  event.discsEarnedSilver = GetDiscEarned(gained, Define::DISC_TYPE::SILVER);
  event.hardCurrencyEarned = GetCoinEarned(gained);
  // Expects that the earned coins are not yet in the profile. With 100 there and 20 earned it
  // reports 120; had they been paid in already, it would report 140.
  event.hardCurrencyBalance = Define::CareerSum(ProfileMgr::Instance().Coin(), event.hardCurrencyEarned);

  const Game& game = Game::Instance();
  event.mode = ToInt(GetTrackingMode());
  event.noIdlePopup = 0;
  // Without a game mode the difficulty keeps its default.
  if (game.gameMode != Define::GAME_MODE::NONE)
    event.difficulty = ToInt(PavixModule::GetSongDifficultyTracking(game.gameMode));
  event.songName = ToInt(PavixModule::GetSongNameTrackingBySongDifID(game.mCurSongDiffID));
  event.highestCombo = highestPerfect;
  event.totalSpecialMoveActivated = specialMoveActiveCount;
  event.specialMoveTriggered = specialMoveTriggerCount;
  // The cast cuts off any fraction, so 92.8 becomes 92.
  event.timeSpent = static_cast<int>(PavixModule::Instance().GetGamePlayTimeSpent());
}

void GameManager::TrackMission(Tracking::ResultGamePlay result, bool cancelled) const {
  Tracking::SingleMissionPlayedEvent event;
  UpdateEventSingleMissionPlayed(event);
  event.resultGamePlay = ToInt(result);
  // Has to come after the filling, which sets this field to 0.
  event.noIdlePopup = cancelled ? 1 : 0;
  PavixModule::SendSingleMissionPlayedEvent(event);
}

void GameManager::TrackingEndGame() const { TrackMission(Tracking::ResultGamePlay::TRACKING_RESULT_WIN); }

// Gathers the same figures as a sent event but saves them locally, with noIdlePopup left at 0.
void GameManager::StoreInterruptedMission() const {
  TrackingEventPlayedMission record;
  UpdateEventSingleMissionPlayed(record);
  record.resultGamePlay = ToInt(Tracking::ResultGamePlay::TRACKING_RESULT_INTERRUPT);
  ProfileMgr::Instance().SaveEventSingleMissionPlayedOnLocal(record);
}

}  // namespace zarvo
