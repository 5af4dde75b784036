/*
 * Runs the special move as a state that interrupts INGAME and returns to it. SetStateSpecialMove
 * enters it, sets the timer and, if enough of the song is left, counts the trigger and starts the
 * band's cameras. UpdateSpecialMove then advances the timer and goes back to INGAME when the time
 * is up and the band is no longer busy.
 */
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "performance/lanes/DynamicLinesManager.h"
#include "performance/screens/ViewInGame.h"
#include "platform/engine/Log.h"
#include "stage/band/CharactersController.h"
#include "stage/moves/SpecialMoveCameras.h"

namespace zarvo {

void GameManager::SetStateSpecialMove() {
  // A trigger during a running special move is ignored too, so it cannot restart the timer.
  if (state != Define::GAME_STATE::INGAME) return;
  state = Define::GAME_STATE::SPECIAL_MOVE;
  specialMoveTimer.SetDuration(Define::SPECIAL_MOVE_TIMER);

  // Too near the end the scores are still multiplied, but the band plays on as it was.
  if (CanPerformSpecialMove()) {
    IncreaseSpecialMoveTriggerCount();
    if (Band()) SpecialMoveCameras::Instance()->BeginSpecialMove();
    DynamicLinesManager::Instance().PlaySpecialMoveVFX();
  }
  PlayStageSMParticle(/*skipFireworkSound=*/false);
  subState = Define::GAME_SUB_STATE::FRENZY;
}

bool GameManager::CanPerformSpecialMove() const {
  const float end = currentTime + Define::SPECIAL_MOVE_TIMER;
  Log::Info(
      "CanPerformSpecialMove : currentTime + Define.SPECIAL_MOVE_TIMER = {} ; GameData.GetLastBeatTime() = "
      "{}",
      end, GameData::GetLastBeatTime());
  // The move must end before the last beat. If it took 10 seconds and the last beat were at 100, a
  // start at 89 would pass and one at 90 would not.
  return currentTime > 0 && GameData::GetLastBeatTime() > end;
}

void GameManager::UpdateSpecialMove(float seconds) {
  // The same frame may have ended or cancelled the concert.
  if (!isStartGame || !IsStateSpecialMove()) return;
  const bool isBandBusy = Band() && Band()->IsInSpecialMove();
  // Tested before the timer advances, so an end reached by the update below is acted on in a later
  // call.
  if (!isBandBusy && specialMoveTimer.JustFinished()) state = Define::GAME_STATE::INGAME;
  specialMoveTimer.Update(seconds);
  viewInGame->UpdateFillPercent(specialMoveTimer.GetTimePercent());
}

void GameManager::StopStageAndUI_SM_Effect() {
  viewInGame->EndSpecialMove();
  StopStageSMParticle(/*isStopImmediately=*/false);
}

}  // namespace zarvo
