/*
 * Ends a performance, either by cancelling it after a long run of misses or by playing the song
 * out. Once the last note is due, CheckEndOfSong measures what remains, fades the board out and
 * waits for the stems to run down. A rehearsal goes from there to its result, while a concert
 * passes through ENDGAME, where UpdateEndGame waits before it moves on.
 */
#include "flow/loading/LoadingManager.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "performance/lanes/BoardGameManager.h"
#include "performance/sound/SFXManager.h"
#include "stage/band/CharactersController.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {

using Define::GAME_STATE;

bool GameManager::CheckConcertCancel() {
  if (!isMissingNote || TutorialManager::Tutorial() < Define::TUTORIAL::VENUE_POPUP) return false;
  missingTime += Time::Delta();
  // Close to the last note a run of misses no longer cancels, though missingTime keeps growing.
  const bool isNearTheEnd = isCheckEndGame || GameData::GetLastBeatTime() <=
                                                  currentTime + Define::LAST_DURATION_TO_SKIP_CONCERT_CANCEL;
  if (missingTime <= Define::MISSING_TIME || isNearTheEnd) return false;

  StopAudios();
  GameEventMgr::SendEvent("concert_cancelled");
  state = GAME_STATE::CANCEL;
  missingTime = 0;
  return true;
}

bool GameManager::CheckEndOfSong() {
  // The flag stays up until the song is over, so the lengths below are measured once, on the first
  // frame of the end phase.
  if (!isCheckEndGame) {
    if (currentTime < GameData::GetLastBeatTime()) return false;
    isCheckEndGame = true;
    timeControlEndGame = 0;
    durationOfSong = SongLength(GameData::GetLastBeatTime());
    AnimationTimelineManager* timelines = AnimationTimelineManager::Instance();
    durationTimelineOfSong = timelines ? timelines->GetDurationTimeline() : 0;
    if (timelines) Band()->needToResetPosition = timelines->IsTavoPlayingPiano(/*force=*/true);
  }

  timeControlEndGame += Time::Delta();
  const bool isTimelineOver =
      durationTimelineOfSong > 0 && durationTimelineOfSong <= currentTime + Define::SECOND_PER_FRAME;
  if (!isFadeOut && (!HasLiveNotes() || isTimelineOver)) {
    isFadeOut = true;
    if (!IsRehearsal()) SFXManager::Instance()->PlayCrowdEnd();
    BoardGameManager::Instance().FadeOut();
  }

  // Once the band has stopped, the last of the stems is only their ringing out.
  constexpr float kRingOut = 2 * Define::WAIT_FOR_SECOND;
  const bool hasBandStopped = Band() && Band()->IsEndSong();
  if (Band() && (timeControlEndGame >= kRingOut || isTimelineOver)) EndSongOnStage();
  // For a song of 200 seconds the end comes SECOND_PER_FRAME before 200, or kRingOut before it
  // once the band has stopped.
  if (durationOfSong > currentTime + (hasBandStopped ? kRingOut : Define::SECOND_PER_FRAME)) return false;

  isCheckEndGame = false;
  // UpdateEndGame counts its own delay on this field, so it has to start from 0.
  timeControlEndGame = 0;
  EndSongOnStage();
  if (IsRehearsal()) {
    RehearsalResult();
  } else {
    state = GAME_STATE::ENDGAME;
    PlayStageFireParticle();
  }
  return true;
}

void GameManager::RehearsalResult() {
  state = GAME_STATE::REHEARSAL_RESULT;
  StopAudios();
  GameEventMgr::SendEvent("rehearsal_result");
}

void GameManager::UpdateEndGame() {
  timeControlEndGame += Time::Delta();
  if (timeControlEndGame < Define::DELAY_END_GAME) return;

  SFXManager::Instance()->FadeOutBG();
  // Both branches leave ENDGAME, so the event and the tracking happen once for an ending.
  if (Game::Instance().isDemoTutorial == Define::TUTORIAL_TYPE::ADVANCED_TUTORIAL_REPLAY) {
    state = GAME_STATE::NONE;
    LoadingManager::Instance().StartLoadingToExitAP(Define::VIEW::SETTING);
    GameEventMgr::SendEvent("ingame_to_waiting");
  } else {
    GameEventMgr::SendEvent("end_game");
    state = GAME_STATE::RESULT;
  }
  TrackingEndGame();
}

void GameManager::CheatFinishGame() {
  OnResumeGame();
  // OnResumeGame returns early when nothing is paused, so the time scale is set here as well.
  Time::SetScale(1);
  CleanAllNote();
  SFXManager::Instance()->FadeVolumeOutBackGround(0, 0);
  GameEventMgr::SendEvent("end_game");
  state = GAME_STATE::RESULT;
  StopAudios();
  ResetStage();
}

}  // namespace zarvo
