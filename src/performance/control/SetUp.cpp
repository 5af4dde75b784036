/*
 * Prepares the performance for a song and clears it again for a restart or an exit. InitData calls
 * ResetData to wipe the last run, then builds the field, clock, counters, score, lines and stage,
 * and enters INTRO last. ResetAndInitData clears the notes at once and leaves the rest to a
 * routine that waits before it calls InitData. These paths share restart_, so a pending restart is
 * stopped before another begins.
 */
#include "core/catalogue/Database.h"
#include "flow/state/Game.h"
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "performance/judging/ActivatorsManager.h"
#include "performance/lanes/DynamicLinesManager.h"
#include "performance/notes/BeatManager.h"
#include "performance/score/ScoreManager.h"
#include "performance/screens/ViewInGame.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Screen.h"
#include "services/telemetry/PavixModule.h"
#include "stage/band/CharactersController.h"

namespace zarvo {
namespace {

constexpr float kReplayDelay = Define::WAIT_FOR_HALFSECOND;
// By Define::GAME_MODE.
constexpr float kNoteSpeeds[] = {3, 3, 3.5f};

}  // namespace

void GameManager::InitData(bool isReplay) {
  ResetData(isReplay);
  Game& game = Game::Instance();
  // ResetData leaves the view inactive, because StopAllIngameParticles switches it off, so this
  // has to come after that call.
  game.SetActiveGamView(true);

  SetUpField();
  const std::size_t stemCount = GameData::GetAudioInfo().size();
  ResetClock(stemCount);
  // -1 marks a stem that is not muted; UpdateMutedStems skips it. A value from 0 up is the time it
  // has been muted.
  arrTimeCounter.assign(stemCount, -1);

  ResetNoteCounters();
  specialMoveTriggerCount = highestPerfect = 0;
  if (const SongsInVenues* song = Database::GetSongByDifficultyID(game.GetSongDifficultyID()))
    mainVocal = song->mainVocal;

  ScoreManager::Instance()->Init();
  viewInGame->Init();
  InitializeLines();
  SetUpStage();
  SetState(Define::GAME_STATE::INTRO);
}

void GameManager::ResetData(bool isReplay) {
  StopRoutine(std::exchange(restart_, {}));
  // The flag stays up while notes, stage and sound are cleared, and drops with the others further
  // down.
  isReset = true;
  DestroyAllNotes();
  StopAllIngameParticles();
  ResetStage();

  StopAudios();
  ResetClock(/*stemCount=*/0);
  arrTimeCounter.clear();
  silentStems_.reset();
  PavixModule::Instance().ResetGamePlayTimeSpent();

  BeatManager::Instance().Reset();
  listTimeMissNote.clear();
  ClearField(/*keepChart=*/isReplay);

  // A mode beyond the table's three entries keeps the speed that was set before.
  if (const std::size_t mode = Index(Game::Instance().GetGameMode()); mode < std::size(kNoteSpeeds))
    speedNote = kNoteSpeeds[mode];
  // Must follow the choice of speed. With a maxDuration of 6, speed 3 gives 2 and speed 3.5 gives
  // about 1.7.
  duration = maxDuration / speedNote;
  canSpawnNote = isGamePaused = isStartGame = isReset = isCheckEndGame = isMissingNote = isFadeOut = false;
  timeControlEndGame = 0;
  missingTime = -1;
  subState = Define::GAME_SUB_STATE::NONE;
  specialMoveTimer.SetTimerDone();
}

void GameManager::ResetAndInitData() {
  SFXManager::Instance()->StopBG();
  // Stays set through the whole wait, until InitData reaches ResetData.
  isReset = true;
  DestroyAllNotes();
  StopRoutine(restart_);
  restart_ = StartRoutine(RestartAfterNotesClear());
}

Routine GameManager::RestartAfterNotesClear() {
  co_await Seconds(kReplayDelay);
  // The wait can still run out in the frame that pauses, and the player may leave from that pause.
  while (isGamePaused) co_await NextFrame();
  // Emptied before InitData, because ResetData stops whatever restart_ holds, and that would be
  // this very routine.
  restart_ = {};
  // The state may have changed during the wait, and then the restart is dropped.
  if (state == Define::GAME_STATE::RESET) InitData(/*isReplay=*/true);
}

// Clears the notes without a new start: a pending restart is cancelled, isReset stays set, and the
// screen may sleep again.
void GameManager::ResetAndDestroyNotes() {
  StopRoutine(std::exchange(restart_, {}));
  isReset = true;
  DestroyAllNotes();
  Screen::SetNeverSleep(false);
}

void GameManager::PreloadIngameParticles() {
  // The view is switched on before the effects are started, and this method leaves it on;
  // StopAllIngameParticles switches it off.
  Game::Instance().SetActiveGamView(true);
  FindStageParticles();
  PlayStageSMParticle(/*skipFireworkSound=*/true);
  ActivatorsManager::Instance().PreloadParticles();
  DynamicLinesManager::Instance().PlaySpecialMoveVFX();
  if (Band()) Band()->PreloadCharacterVFX();
  viewInGame->PreloadUIVFX();
}

void GameManager::StopAllIngameParticles() {
  StopAllIngameParticlesBasic();
  Game::Instance().SetActiveGamView(false);
}

// Leaves the game view as it is, so that EndSongOnStage can stop the effects without hiding the
// view.
void GameManager::StopAllIngameParticlesBasic() {
  StopStageSMParticle(/*isStopImmediately=*/true);
  ActivatorsManager::Instance().StopAllParticles();
  DynamicLinesManager::Instance().StoppAllVFX();
  if (Band()) Band()->StopCharacterVFX(/*immediately=*/true);
  viewInGame->StopAllUIVFX();
}

}  // namespace zarvo
