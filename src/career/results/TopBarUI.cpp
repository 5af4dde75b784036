/*
 * Shows coin and disc counts that can run apart from the profile. UpdateResources sets them to the
 * profile's values, and UpdateCoin and UpdateDisc then add to what is shown, so a screen sets the
 * start first and adds afterwards.
 */
#include "career/results/TopBarUI.h"

#include "core/profile/ProfileMgr.h"
#include "core/runtime/GameUtils.h"
#include "flow/state/Game.h"
#include "platform/anim/Animator.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

void TopBarUI::UpdateResources() {
  UpdateFakeResourcesEndGame(ProfileMgr::Instance().Disc(), ProfileMgr::Instance().Coin());
}

void TopBarUI::UpdateFakeResourcesEndGame(int oldDisc, int oldCoins) {
  // A count that is still running would write over them.
  textDisc->KillTweens();
  textCoin->KillTweens();
  textDisc->SetNumber(oldDisc);
  textCoin->SetNumber(oldCoins);
}

void TopBarUI::UpdateCoin(int coin, float duration) { GameUtils::UpdateAddValue(*textCoin, coin, duration); }

void TopBarUI::UpdateDisc(int disc) { GameUtils::UpdateAddValue(*textDisc, disc, TIME_DURATION); }

void TopBarUI::PlayCoinLose() { animatorCoin->Play("Coin_Lose"); }

void TopBarUI::Describe(Fields& fields) {
  fields.Required("textCoin", textCoin);
  fields.Required("textDisc", textDisc);
  fields.Required("animatorCoin", animatorCoin);
  fields.Required("animatorDisc", animatorDisc);
}

void TopBarUI::OnEnable() {
  // The results screen fills the bar itself and counts it up before the profile is paid, so
  // enabling the bar there must not reset it.
  if (Game::Instance().GetViewState() != Define::VIEW::RESULT) UpdateResources();
}

}  // namespace zarvo
