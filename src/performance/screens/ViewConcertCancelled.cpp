/*
 * Runs the screen that covers a cancelled concert. OnEnable fills in the song's name, pauses the
 * sound effects and shows the buttons that WaysOutOfCancelled allows; OnDisable lets the effects
 * go on. Each button hands the leaving or restarting to GameManager, and a restart may also set
 * the tutorial back.
 */
#include "performance/screens/ViewConcertCancelled.h"

#include "flow/loading/LoadingManager.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Input.h"
#include "platform/ui/graphics/Text.h"
#include "services/telemetry/Dimensions.h"

namespace zarvo {

void ViewConcertCancelled::OnHome() { GameManager::Instance().GoHomeFromConcertCancelled(); }

void ViewConcertCancelled::OnSongSelection() {
  GameManager& manager = GameManager::Instance();
  manager.TrackMission(Tracking::ResultGamePlay::TRACKING_RESULT_QUIT_TO_SONG_SELECTION, /*cancelled=*/true);
  manager.SongSelectionFromConcertCancelled();
}

void ViewConcertCancelled::OnRestart() {
  GameManager& manager = GameManager::Instance();
  manager.TrackMission(Tracking::ResultGamePlay::TRACKING_RESULT_RESTART, /*cancelled=*/true);
  manager.OnRestartFromConcertCancelled();
  // During the tutorial a restart also moves the tutorial to an earlier step. A finished tutorial,
  // or one no further than INGAME_LOADING_1, gives no step and is left alone.
  if (const auto step = StepAfterRestart(TutorialManager::Tutorial())) {
    TutorialManager::Instance()->PreLoadlistTimeState();
    TutorialManager::Instance()->InitState(*step);
  }
}

void ViewConcertCancelled::OnClickRehearsal() {
  GameManager::Instance().BackToOtherViewFromIngame();
  GameEventMgr::SendEvent("Waiting_Song_Selection");
  LoadingManager::Instance().StartLoadingToExitAP(Define::VIEW::REHEARSAL);
}

void ViewConcertCancelled::Describe(Fields& fields) {
  fields.Required("textSubtitle", textSubtitle);
  fields.Required("container", container);
  buttons_.Describe(fields);
}

void ViewConcertCancelled::Expose(Actions& actions) {
  actions("OnHome", &ViewConcertCancelled::OnHome);
  actions("OnSongSelection", &ViewConcertCancelled::OnSongSelection);
  actions("OnRestart", &ViewConcertCancelled::OnRestart);
  actions("OnClickRehearsal", &ViewConcertCancelled::OnClickRehearsal);
}

void ViewConcertCancelled::OnEnable() {
  Game& game = Game::Instance();
  // Without loaded game data or a sound manager nothing is set up, and the container and buttons
  // stay as they were.
  if (!game.m_IsInitData || !SFXManager::Instance()) return;
  textSubtitle->SetText(game.GetTextSongName() + " - " + game.GetTextGameMode());
  game.SetViewState(Define::VIEW::PAUSE);
  container->SetActive(true);
  SFXManager::Instance()->PauseAllSFX();
  buttons_.Show(WaysOutOfCancelled(game.GetIngameMode() == Define::INGAME_MODE::REHEARSAL,
                                   TutorialManager::Tutorial()));
}

void ViewConcertCancelled::Update() {
  // The back key does what the home button does, but only where that button is shown. In an
  // unfinished tutorial outside rehearsal only restart is offered, so the key just brings up the
  // toast.
  if (Input::KeyDown(Key::Escape))
    buttons_.btnHome->IsActiveSelf() ? OnHome() : AndroidToast::ShowCannotBack();
}

void ViewConcertCancelled::OnDisable() {
  // The sound manager may be gone by the time this screen is disabled, so it is tested here too.
  if (SFXManager* sound = SFXManager::Instance()) sound->ResumeAllSFX();
}

}  // namespace zarvo
