/*
 * Shows the score at the end of a rehearsal and leads away from it. OnEnable copies the song's
 * name, the mode and the score into the texts, provided that the game's data is ready and a
 * ScoreManager exists. The back key takes the same way as OnHome, while OnNext returns to the
 * rehearsal list through the loader.
 */
#include "flow/rehearsal/ViewRehearsalResult.h"

#include "core/runtime/GameUtils.h"
#include "flow/loading/LoadingManager.h"
#include "flow/popups/AndroidToast.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/score/ScoreManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/device/Input.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void ViewRehearsalResult::Describe(Fields& fields) {
  fields.Required("textScore", textScore);
  fields.Required("textSubTitle", textSubTitle);
  fields.Required("btnBackMenu", btnBackMenu);
  fields.Required("btnNext", btnNext);
}

void ViewRehearsalResult::Expose(Actions& actions) {
  actions("OnHome", &ViewRehearsalResult::OnHome);
  actions("OnNext", &ViewRehearsalResult::OnNext);
}

void ViewRehearsalResult::OnEnable() {
  Game& game = Game::Instance();
  if (!game.m_IsInitData) return;
  game.SetViewState(Define::VIEW::REHEARSAL_RESULT);
  const ScoreManager* scores = ScoreManager::Instance();
  // The view state is already set by now; without a ScoreManager just the texts keep what they
  // had.
  if (!scores) return;
  textSubTitle->SetText(game.GetTextSongName() + " - " + game.GetTextGameMode());
  totalScore = scores->GetScore();
  textScore->SetNumber(totalScore);
  GameUtils::UpdateTextUnderlay(*textScore);
}

void ViewRehearsalResult::Update() {
  if (!Input::KeyDown(Key::Escape)) return;
  // During a tutorial step in the menu the key gets the notice instead, and the screen stays.
  if (TutorialManager::IsStepInMenu()) return AndroidToast::ShowCannotBack();
  OnHome();
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
}

void ViewRehearsalResult::OnHome() {
  GameEventMgr::SendEvent("Back to Waiting");
  GameManager::Instance().OnBackToMainMenu();
}

void ViewRehearsalResult::OnNext() {
  // The performance is left first, and then the loader is told which view to come out in.
  GameManager::Instance().BackToOtherViewFromIngame();
  LoadingManager::Instance().StartLoadingToExitAP(Define::VIEW::REHEARSAL);
}

}  // namespace zarvo
