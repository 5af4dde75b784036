/*
 * Runs the pause menu and the way back into the song. ShowMenu brings up the container and pauses
 * the sound effects; OnClickResume hides it and starts the countdown, whose animation calls back
 * through ResumeCountdown to ResumeGame. The other buttons ask first and leave the work to a
 * callback. If the app is paused, isInterrupted is set and the menu returns, so that an old
 * countdown does not restart the song.
 */
#include "performance/screens/ViewPauseMenu.h"

#include "core/runtime/GameUtils.h"
#include "flow/loading/LoadingManager.h"
#include "flow/popups/MessagePopups.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/screens/ResumeCountdown.h"
#include "performance/sound/SFXManager.h"
#include "platform/anim/Animator.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {
namespace {

constexpr std::string_view kLeaveQuestion = "STR_RETURN_SONG_SELECTION";
constexpr std::string_view kLeaveEvent = "Back to Waiting";
constexpr float kCountdownSeconds = 3;
constexpr int kTapsForCheats = 3;

}  // namespace

void ViewPauseMenu::OnClickResume() {
  // A new countdown starts with the interruption cleared, or ResumeCountdown would hold back the
  // resume at its end.
  isInterrupted = false;
  // The countdown plays its own sound through the same manager, so the effects go on before it
  // starts.
  SFXManager::Instance()->ResumeAllSFX();
  countdownAnimator->Play("Countdown");
  container->SetActive(false);
}

void ViewPauseMenu::OnHome() {
  // The callback captures nothing, so it does not depend on this screen still being there when the
  // answer comes.
  PopupYesNo::Ask(kLeaveQuestion, [] {
    GameEventMgr::SendEvent(kLeaveEvent);
    GameManager::Instance().OnBackToMainMenu();
    // A tutorial that is being replayed is also ended in TutorialManager when the player goes
    // home.
    if (Game::Instance().isDemoTutorial != Define::TUTORIAL_TYPE::NORMAL_TUTORIAL)
      TutorialManager::Instance()->SkipTutorialFromPause();
  });
}

void ViewPauseMenu::OnSongSelection() {
  PopupYesNo::Ask(kLeaveQuestion, [] {
    GameManager::Instance().OnSelectSong();
    GameEventMgr::SendEvent(kLeaveEvent);
  });
}

void ViewPauseMenu::OnRestart() {
  PopupYesNo::Ask("STR_RESTART_GAME", [] {
    // ShowMenu paused the effects, so they are released before the replay begins.
    SFXManager::Instance()->ResumeAllSFX();
    GameManager::Instance().OnReplay();
    GameEventMgr::SendEvent(Define::GotoAP);
  });
}

void ViewPauseMenu::OnClickRehearsal() {
  PopupYesNo::Ask(kLeaveQuestion, [] {
    GameManager::Instance().BackToOtherViewFromIngame();
    GameEventMgr::SendEvent(kLeaveEvent);
    LoadingManager::Instance().StartLoadingToExitAP(Define::VIEW::REHEARSAL);
  });
}

void ViewPauseMenu::ResumeGame() { GameEventMgr::SendEvent(Define::GotoAP); }

void ViewPauseMenu::Describe(Fields& fields) {
  fields.Required("textSubtitle", textSubtitle);
  fields.Required("btnCheat", btnCheat);
  fields.Required("container", container);
  fields.Required("countdownAnimator", countdownAnimator);
  buttons_.Describe(fields);
}

void ViewPauseMenu::Expose(Actions& actions) {
  actions("OnClickResume", &ViewPauseMenu::OnClickResume);
  actions("OnHome", &ViewPauseMenu::OnHome);
  actions("OnSongSelection", &ViewPauseMenu::OnSongSelection);
  actions("OnRestart", &ViewPauseMenu::OnRestart);
  actions("OnClickRehearsal", &ViewPauseMenu::OnClickRehearsal);
}

void ViewPauseMenu::OnEnable() {
  Game& game = Game::Instance();
  if (!game.m_IsInitData || !SFXManager::Instance()) return;
  textSubtitle->SetText(game.GetTextSongName() + " - " + game.GetTextGameMode());
  game.SetViewState(Define::VIEW::PAUSE);
  // Chosen at each enabling, since the mode and the tutorial step can differ from one pause to the
  // next.
  buttons_.Show(WaysOutOfPause(game.GetIngameMode() == Define::INGAME_MODE::REHEARSAL, game.isDemoTutorial,
                               TutorialManager::Tutorial()));
  ShowMenu();
}

void ViewPauseMenu::Start() {
  if (Define::ENABLE_CHEAT()) {
    btnCheat->onClick.Add(*this, [this] { OnCheatTap(); });
  } else {
    // Without cheats the button is removed altogether, not just left without a handler.
    btnCheat->Object().Destroy();
  }
  // The countdown divides the seconds left by this to fill its image, so it has to match the
  // length that the animation counts down from.
  countdownAnimator->Object().Get<ResumeCountdown>()->maximum = kCountdownSeconds;
}

void ViewPauseMenu::Update() {
  // The back key switches between the two states: with the menu up it starts the countdown, and
  // during the countdown it brings the menu back.
  if (GameUtils::Instance().IsActiveBackKey()) container->IsActiveSelf() ? OnClickResume() : ShowMenu();
}

void ViewPauseMenu::OnApplicationPause(bool paused) {
  // Only going away matters here. On return the menu is left up until the player resumes.
  if (!paused || !Game::Instance().m_IsInitData) return;
  isInterrupted = true;
  if (!container->IsActiveSelf()) ShowMenu();
}

void ViewPauseMenu::ShowMenu() {
  // Takes the animator out of a countdown that may still be running, so it does not go on behind
  // the menu.
  countdownAnimator->Play("Idle");
  container->SetActive(true);
  SFXManager::Instance()->PauseAllSFX();
}

void ViewPauseMenu::OnCheatTap() {
  // Counts 1, 2, 0, so every third tap sends the event. There is no time limit between taps.
  tapCount = (tapCount + 1) % kTapsForCheats;
  if (tapCount == 0) GameEventMgr::SendEvent("open_cheat");
}

}  // namespace zarvo
