/*
 * Runs a performance as a state machine: SetState carries out the entry action of a state, and
 * Update hands each frame to the step that belongs to the current one. INTRO counts down and then
 * gives way to INGAME, where GameUpdate opens the gate for notes, reads the song time and checks
 * for an ending before it spawns anything. Steps that assign `state` directly, as UpdateIntro
 * does, run no entry action.
 */
#include "performance/control/GameManager.h"

#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/chart/GameData.h"
#include "performance/lanes/BoardGameManager.h"
#include "performance/screens/ViewInGame.h"
#include "performance/screens/ViewPauseMenu.h"
#include "performance/sound/SFXManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "stage/cameras/CameraShake.h"
#include "stage/effects/Audience.h"

namespace zarvo {

using Define::GAME_STATE;
using Define::SFX;

void GameManager::SetState(GAME_STATE next) {
  state = next;
  switch (next) {
    case GAME_STATE::INIT:
      InitData(/*isReplay=*/false);
      InitAudioSources();
      if (CrowdManager* crowd = CrowdManager::Instance())
        IsRehearsal() ? crowd->HideAudience() : crowd->ShowAudience();
      break;
    case GAME_STATE::RESET:
      ResetAndInitData();
      break;
    case GAME_STATE::SCENARIO:
      isStartGame = true;
      break;
    case GAME_STATE::INTRO:
      BeginIntro();
      break;
    default:
      break;
  }
}

bool GameManager::IsBeingPlayed() const {
  return (state == GAME_STATE::INGAME || state == GAME_STATE::SPECIAL_MOVE) && !isGamePaused;
}

bool GameManager::IsRehearsal() { return Game::Instance().GetIngameMode() == Define::INGAME_MODE::REHEARSAL; }

Camera* GameManager::GetMainCamera() const { return mainCamera ? mainCamera.Get() : Camera::Main(); }

void GameManager::BeginIntro() {
  constexpr float kReplayFade = 1;
  BoardGameManager::Instance().FadeIn();
  // The intro and the first travel of a note together fill TIME_INTRO. With the default values a
  // note travels 20 / 3 = 6.67 seconds, which leaves an intro of 0.33.
  timerControl.SetDuration(TIME_INTRO - duration);
  isStartGame = true;

  SFXManager& sounds = *SFXManager::Instance();
  if (IsRehearsal()) {
    sounds.PlayBackGround(SFX::REHEARSAL_AMB_BED_LOOP, /*isLoop=*/true);
    sounds.Play(SFX::REHEARSAL_AMB_ADD_INTRO, /*loop=*/false);
  } else if (Game::Instance().isDemoTutorial == Define::TUTORIAL_TYPE::BASIC_TUTORIAL_REPLAY) {
    sounds.FadeInBG(SFX::CROWD_BED, kReplayFade, /*isLoop=*/true);
    sounds.FadeInCrowdCheer(kReplayFade);
  } else if (TutorialManager::Tutorial() >= Define::TUTORIAL::STUDIO_POPUP) {
    sounds.PlayBackGround(SFX::CROWD_BED, /*isLoop=*/true);
    sounds.PlayRandomCrowdCheer();
  }
  TutorialManager::Instance()->UpdateState();
}

void GameManager::Update() {
  if (!isStartGame || isGamePaused) return;
  switch (state) {
    case GAME_STATE::INTRO:
      UpdateIntro();
      break;
    case GAME_STATE::INGAME:
      GameUpdate();
      break;
    case GAME_STATE::SPECIAL_MOVE:
      GameUpdate();
      UpdateSpecialMove(Time::Delta());
      break;
    case GAME_STATE::ENDGAME:
      UpdateEndGame();
      RepeatFireworks();
      break;
    case GAME_STATE::RESULT:
    case GAME_STATE::REHEARSAL_RESULT:
      Game::Instance().SetActiveGamView(false);
      break;
    default:
      break;
  }
  if (Define::IsShowDebugInfo() && currentTime >= 0) viewInGame->UpdateSongTimerText(currentTime);
}

void GameManager::UpdateIntro() {
  if (TutorialManager::IsNeedPause()) return;
  timerControl.Update(Time::Delta());
  if (!timerControl.JustFinished()) return;
  Log::Info("*** UpdateIntro ***");
  state = GAME_STATE::INGAME;
  // Song time 0 lies one note's travel ahead, so song time starts at -duration and a note due at 0
  // sets out now.
  SetAudioPosition(duration);
}

void GameManager::GameUpdate() {
  if (!isStartGame) return;
  OpenSpawnGate();
  // currentTime still holds the last frame's value here, so the test is true on the frame in which
  // the vocal time first rises above 0. Assigning currentTime first would hide that step, and the
  // stage would not start.
  if (currentTime <= 0 && VocalTime() > 0) StartConcertOnStage();
  currentTime = VocalTime();

  // The order matters: a cancelled concert must not go on to the end check, and neither the end
  // check nor spawning runs until the gate is open. Misses count towards a cancel even before
  // that.
  if (CheckConcertCancel() || !canSpawnNote || CheckEndOfSong()) return;
  SpawnDueNotes(*this);
  UpdateMutedStems();
}

// An early first note sets out before the music, and its judge starts the stems. Before a late one
// the music starts at once, and the notes wait for it.
void GameManager::OpenSpawnGate() {
  // With a travel of 6 seconds, a first beat at 10 gives 4, so the music starts now and the notes
  // wait until the vocal time is 4. A first beat at 4 gives -2, and the gate opens at once.
  const float firstSpawnTime = GameData::GetFirstBeatTime() - duration;
  if (firstSpawnTime > 0 && !canSpawnNote && !WasAudioPlayed()) {
    Log::Info("0. Play song");
    // UpdateIntro had put song time 0 a note's travel ahead; music that starts at once needs it
    // now.
    SetAudioPosition(0);
    PlayAudio(0);
  }
  // A stall as long as its whole way drops the first note, which then starts nothing.
  if (GetSongPosition(kVocalStem) > GameData::GetFirstBeatTime()) PlayAudio(0);
  if (VocalTime() >= firstSpawnTime) canSpawnNote = true;
}

void GameManager::Describe(Fields& fields) {
  fields("gameCamera", gameCamera);
  // Update and SetBackToGameCountdown use these two views without a null check. mainCamera may
  // stay unset, since GetMainCamera falls back on Camera::Main().
  fields.Required("viewInGame", viewInGame);
  fields.Required("viewPauseMenu", viewPauseMenu);
  fields("mainCamera", mainCamera);
  fields("cameraShake", cameraShake);
  fields("PLAY_PARTICLE_LOOP_MAX", PLAY_PARTICLE_LOOP_MAX);
  fields("listAudioSource", listAudioSource);
  fields("maxDuration", maxDuration);
  fields("TIME_INTRO", TIME_INTRO);
  fields("TIME_DELAY_AUDIO_TRACK", TIME_DELAY_AUDIO_TRACK);
  fields("AUDIO_VOLUME_IN_AP", AUDIO_VOLUME_IN_AP);
  fields("HALF_VOLUME", HALF_VOLUME);
}

void GameManager::Awake() { InstanceSlot<GameManager>() = this; }

}  // namespace zarvo
