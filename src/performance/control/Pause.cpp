#include "core/profile/ProfileMgr.h"
#include "flow/loading/LoadingManager.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/screens/ViewPauseMenu.h"

namespace zarvo {

using Define::GAME_STATE;

bool GameManager::CanPause() const {
  // The in-game screen is up for the rest of the frame in which the way out begins, and that needs time to
  // run.
  if (state == GAME_STATE::NONE && LoadingManager::Instance().IsBusy()) return false;
  return state != GAME_STATE::CANCEL && state != GAME_STATE::RESULT && state != GAME_STATE::REHEARSAL_RESULT;
}

bool GameManager::CanInterruptIngame() const { return state >= GAME_STATE::INGAME && HasSongToKeep(); }

// The tutorial's first song is left unfinished for its closing scene.
bool GameManager::HasSongToKeep() const {
  return !audioSources.empty() && TutorialManager::Tutorial() != Define::TUTORIAL::INGAME_SCENARIO_END;
}

// Before the notes set out there is no song time to keep.
bool GameManager::KeepsSongTime() const {
  return (state < GAME_STATE::INIT || state > GAME_STATE::INTRO) && HasSongToKeep();
}

void GameManager::OnPauseGameOnly() {
  if (isGamePaused) return;
  isGamePaused = true;
  Time::SetScale(0);
  if (KeepsSongTime()) BeginInterrupt();
}

void GameManager::OnPauseGame() {
  if (TutorialManager::IsNeedPause() || !CanPause()) return;
  OnPauseGameOnly();
  if (isStartGame) StoreInterruptedMission();
  ProfileMgr::Instance().SaveLocalTracking();
  GameEventMgr::SendEvent("ingame_pause");
}

void GameManager::OnResumeGame() {
  if (!isGamePaused) return;
  isGamePaused = false;
  Time::SetScale(1);
  // The play is no longer one that ended in a pause, whenever the pause began.
  ProfileMgr::Instance().ResetTrackingEventPlayedMission();
  if (KeepsSongTime()) EndInterrupt();
}

void GameManager::SetBackToGameCountdown() {
  Time::SetScale(1);
  viewPauseMenu->OnClickResume();
}

// Time runs again for the way out, and the song stays where it was.
void GameManager::AbandonPause() {
  if (!isGamePaused) return;
  isGamePaused = false;
  Time::SetScale(1);
  state = GAME_STATE::NONE;
}

}  // namespace zarvo
