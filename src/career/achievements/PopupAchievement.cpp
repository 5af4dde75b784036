/*
 * Fills the banner for a reached tier and reports the unlock to telemetry. SetItemData can be
 * called again while the banner is open, to move it on to a higher tier.
 */
#include "career/achievements/PopupAchievement.h"

#include "core/Define.h"
#include "core/catalogue/Records.h"
#include "core/text/Localization.h"
#include "performance/sound/SFXManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/screens/Popups.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {

void PopupAchievement::SetItemData(const AchievementItemInfo& info, int tier) {
  starNumber = tier;
  // Tier 2 lights stars 0 and 1 here, and PlayEffect lights star 2 after the half second.
  for (int below = 0; below < tier; ++below) starSolid.at(below)->SetActive(true);
  const std::string key = "STR_ACHIEVEMENT_" + std::to_string(ToInt(info.mType) + 1);
  unlockText->SetText(Localization::Instance().GetString(key, info.Requements.at(tier)));
  // Tiers count from 0 in the code, but from 1 in the event.
  PavixModule::SendAchievementUnlockEvent(PavixModule::GetAchievementNameTracking(info.mType),
                                          info.RewardCoins.at(tier), tier + 1);
  After(Define::WAIT_FOR_HALFSECOND, [this] { PlayEffect(); });
}

void PopupAchievement::PlayEffect() {
  starSolid.at(starNumber)->SetActive(true);
  starParticle.at(starNumber)->Play();
  SFXManager::Instance()->Play(Define::SFX::UI_NEW_ACHIEVEMENT_POPUP);
}

void PopupAchievement::HideAfter(float seconds) {
  Popup& popup = *Object().Get<Popup>();
  // The countdown hangs on onShown, so this has to be called before the popup has finished
  // appearing. Unscaled time lets it run out even while game time stands still.
  popup.onShown.Add(popup,
                    [&popup, seconds] { popup.After(seconds, [&popup] { popup.Hide(); }).SetUnscaled(); });
}

void PopupAchievement::Describe(Fields& fields) {
  fields.Required("starSolid", starSolid);
  fields.Required("starParticle", starParticle);
  fields.Required("unlockText", unlockText);
}

}  // namespace zarvo
