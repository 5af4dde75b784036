// What a claimed tier does: its record, and its coins' way to the currency bar.

#include "career/achievements/AchievementManager.h"
#include "career/results/Flights.h"
#include "career/results/TopBarUI.h"
#include "core/catalogue/Records.h"
#include "core/profile/ProfileMgr.h"
#include "platform/anim/Animator.h"
#include "platform/ui/layout/Box.h"

namespace zarvo {
namespace {

constexpr float ANIM_DURATION = 1;
constexpr float FULL_ANIM_DURATION = 1;
constexpr float kSecondsBetweenCoins = 0.1f;

}  // namespace

void AchievementManager::SetItemClaimed(Type type, int tier) const {
  if (AchievementItemInfo* info = FindBy(*achievementItemList, &AchievementItemInfo::mType, type))
    info->isClaimed.at(tier) = true;
  ProfileMgr::Instance().SaveProfile();
}

void AchievementManager::UpdateCoin(int coins, Box& start) {
  coinsInFlight_ += coins;
  PlayAnimCoin(start);
  coinAnim->SetTrigger("TriggerGlow");
  const auto pour = [this, start = Handle(&start)](float) {
    coinTimer.Update(Time::Delta());
    if (!coinTimer.JustFinished()) return;
    PlayAnimCoin(*start);
    coinTimer.Reset();
  };
  Animate(ANIM_DURATION, pour).OnComplete([this, coins] {
    UpdateCoinCounter(coins);
    After(FULL_ANIM_DURATION, [this] { coinAnim->SetTrigger("TriggerGlowEnd"); });
  });
}

void AchievementManager::UpdateCoinCounter(int coins) {
  // The bar counts on from what it shows, which is off while it counts an earlier claim or when the
  // screen was opened anew meanwhile.
  ProfileMgr& profile = ProfileMgr::Instance();
  topbarUI->UpdateFakeResourcesEndGame(profile.Disc(), profile.Coin() - coinsInFlight_);
  coinsInFlight_ -= coins;
  topbarUI->UpdateCoin(coins);
}

void AchievementManager::PlayAnimCoin(const Box& start) const {
  FlyCoin(*coinTemplate_, *transformViewAchiement, start, *coinTartgetPos);
}

void AchievementManager::Describe(Fields& fields) {
  fields("topbarUI", topbarUI);
  fields("coinTemplate", coinTemplate_);
  fields("coinTartgetPos", coinTartgetPos);
  fields("transformViewAchiement", transformViewAchiement);
  fields("coinAnim", coinAnim);
}

void AchievementManager::Start() { coinTimer.SetDuration(kSecondsBetweenCoins); }

}  // namespace zarvo
