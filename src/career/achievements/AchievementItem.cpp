/*
 * Shows one achievement and pays out its reward. The row works on a single open tier, found from
 * the completed and claimed flags, and that tier decides the look, the reward and the stars. A
 * click claims the tier, which moves the open tier on, and the row is then drawn again from the
 * same flags.
 */
#include "career/achievements/AchievementItem.h"

#include "career/achievements/AchievementManager.h"
#include "core/catalogue/Records.h"
#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "performance/sound/SFXManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "platform/ui/layout/Box.h"

namespace zarvo {

void AchievementItem::SetItemData(AchievementItemInfo& info) {
  // The row keeps this pointer and reads through it on later clicks, so the list must not be
  // reallocated while the row is in use.
  itemInfo = &info;
  emblem_->sprite = emblems_.at(Index(info.mType));
  UpdateInfoObjects();
}

void AchievementItem::OnCompleteClick() {
  // Taking the tier and clearing it in one step keeps a second click from paying twice. The value
  // -1 means that nothing can be claimed.
  const int tier = std::exchange(currentRewardCanGet, -1);
  if (tier < 0) return;
  objNote->SetActive(false);
  const int reward = itemInfo->RewardCoins.at(tier);
  ProfileMgr::Instance().Coin() = Define::CareerSum(ProfileMgr::Instance().Coin(), reward);
  AchievementManager& achievements = AchievementManager::Instance();
  // The coins must be in the profile by now, because the bar's starting figure is worked out as
  // the profile's coins less those still in flight.
  achievements.UpdateCoin(reward, *coinSpawPos);
  // This also saves the profile, so the coins and the claim are stored together. It must precede
  // the redraw, which reads the claimed flag.
  achievements.SetItemClaimed(itemInfo->mType, tier);
  UpdateInfoObjects();
  SFXManager::Instance()->Play(Define::SFX::UI_CLAIM_REWARD);
  SFXManager::Instance()->Play(Define::SFX::UI_COLLECT_COINS);
}

int AchievementItem::GetStar() const {
  // If tier 0 is claimed and tier 1 is reached but unclaimed, the open tier is 1 and the result is
  // 2. If tier 1 is not reached, the result is 1.
  const int tier = OpenTier();
  return itemInfo->isComplete[tier] ? tier + 1 : tier;
}

int AchievementItem::GetCurrentReward() const { return itemInfo->RewardCoins[OpenTier()]; }

void AchievementItem::ShowProgress(int tier) { UpdateInfo(Look::Progress, tier); }

void AchievementItem::ShowComplete(int tier) { UpdateInfo(Look::Complete, tier); }

void AchievementItem::ShowCompletedAll(int tier) { UpdateInfo(Look::CompletedAll, tier); }

int AchievementItem::OpenTier() const {
  int tier = 0;
  // Stopping one short of the maximum keeps the index valid even when every tier is claimed.
  while (tier + 1 < Define::ACHIEVEMENT_TIER_MAX && itemInfo->isComplete[tier] && itemInfo->isClaimed[tier])
    ++tier;
  return tier;
}

void AchievementItem::UpdateInfoObjects() {
  RewardTxt->SetNumber(GetCurrentReward());
  const int tier = OpenTier();
  if (!itemInfo->isComplete[tier]) return ShowProgress(tier);
  // A claimed open tier can only be the last one, since OpenTier steps over the earlier ones.
  itemInfo->isClaimed[tier] ? ShowCompletedAll(tier) : ShowComplete(tier);
}

void AchievementItem::UpdateInfo(Look look, int tier) {
  // Only the Complete look arms the click.
  currentRewardCanGet = look == Look::Complete ? tier : -1;
  progressObj->SetActive(look == Look::Progress);
  for (SceneObject* part : {completeBottomObj, completeImageObj, objNote})
    part->SetActive(look == Look::Complete);
  completedAllObj->SetActive(look == Look::CompletedAll);
  RewardTxt->Object().Parent()->SetActive(look != Look::CompletedAll);

  const int progress = AchievementManager::GetUnlockAchiement(itemInfo->mType);
  const int required = itemInfo->Requements.at(tier);
  // The fill stops at 1: progress 3 of 4 gives 0.75, and 6 of 4 gives 1. A requirement of 0 also
  // gives 1, without a division.
  fillProgressBar->amount =
      progress < required ? static_cast<float>(progress) / static_cast<float>(required) : 1;
  const Localization& texts = Localization::Instance();
  // The text keys count from 1, so the type with number 0 reads STR_ACHIEVEMENT_1.
  TitleTxt->SetText(
      texts.GetString("STR_ACHIEVEMENT_" + std::to_string(ToInt(itemInfo->mType) + 1), required));
  PercentTxt->SetText(texts.GetString("STR_ACHIEVEMENT_COUNT", progress, required));

  const int stars = GetStar();
  if (stars == 0) return;
  // The stars are indexed by their count but the particles by tier, so two stars use StarSolid[2]
  // and starParticle[1].
  StarSolid[stars]->SetActive(true);
  // The screen fills its rows before they are enabled, and only running particles can be played.
  After(0, [this, stars] { starParticle[stars - 1]->Play(); });
}

void AchievementItem::Describe(Fields& fields) {
  fields.Required("TitleTxt", TitleTxt);
  fields.Required("PercentTxt", PercentTxt);
  fields.Required("RewardTxt", RewardTxt);
  fields.Required("progressBar", progressBar);
  fields.Required("fillProgressBar", fillProgressBar);
  fields.Required("progressObj", progressObj);
  fields.Required("completeBottomObj", completeBottomObj);
  fields.Required("completeImageObj", completeImageObj);
  fields.Required("completedAllObj", completedAllObj);
  fields.Required("StarSolid", StarSolid);
  fields.Required("starParticle", starParticle);
  fields.Required("coinSpawPos", coinSpawPos);
  fields.Required("objNote", objNote);
  fields.Required("emblem", emblem_);
  fields.Required("emblems", emblems_);
}

}  // namespace zarvo
