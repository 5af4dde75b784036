/*
 * Works out which tiers the player has reached and queues the popups that announce new ones. The
 * list belongs to the catalogue and is changed in place through a pointer, so
 * InitAchievementRequementsReward has to run before whatever reads it. Popups share one queue:
 * CheckNewAchievement adds to its count and extra time, and Update clears both once that time has
 * passed.
 */
#include "career/achievements/AchievementManager.h"

#include "career/achievements/PopupAchievement.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMerge.h"
#include "core/profile/ProfileMgr.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {

void AchievementManager::InitAchievementRequementsReward() {
  achievementItemList = &Database::GetListAchievement();
}

bool& AchievementManager::IsNewUser() { return ProfileMgr::Instance().isNewUser; }

void AchievementManager::SetItemInfo(const ProfileAchievement& saved) const {
  CopyAchievement(saved, *achievementItemList);
}

int AchievementManager::GetStarAchievementType(Type type, int value) const {
  // Counting gives the highest tier only if the requirements rise. With 5, 10 and 20, a value of
  // 12 meets two and gives tier 1, while 4 gives -1.
  const auto isReached = [value](int requirement) { return value >= requirement; };
  return static_cast<int>(std::ranges::count_if(achievementItemList->at(Index(type)).Requements, isReached)) -
         1;
}

void AchievementManager::SynDataAchievement() const {
  // The totals are raised first because the completed flags are derived from them.
  SynBestSpecialMovesWithTotalSpecialMoves();
  SynCompleteDataAchievement();
  ProfileMgr::Instance().SaveProfile();
}

void AchievementManager::SynBestSpecialMovesWithTotalSpecialMoves() {
  for (SongDifficulty& row : Database::GetSongDifficulty()) {
    row.TotalSpecialMoves = std::max(row.TotalSpecialMoves, row.performSpecialMoves);
  }
}

void AchievementManager::SynCompleteDataAchievement() const {
  for (AchievementItemInfo& info : *achievementItemList) {
    // Tier 1 sets two flags, and -1 sets none. Flags are only ever set here, so a tier once
    // reached stays reached.
    std::fill_n(info.isComplete.begin(),
                GetStarAchievementType(info.mType, GetUnlockAchiement(info.mType)) + 1, true);
  }
}

void AchievementManager::CheckNewAchievement(Type type, int oldValue, int newValue) {
  const int oldStar = GetStarAchievementType(type, oldValue);
  const int crossed = GetStarAchievementType(type, newValue) - oldStar;
  const float start = TIME_SHOW_ONCE_POPUP * static_cast<float>(countShowPopup);
  for (int i = 1; i <= crossed; ++i) {
    if (i > 1) timeExpendSamePopupType += TIME_EXPEND_POPUP_SAME_TYPE;
    timeShowPopup = start;
    if (i == crossed) ++countShowPopup;
    ShowPopup(type, countShowPopup, start, start + timeExpendSamePopupType, oldStar + i, crossed);
  }
}

void AchievementManager::ShowPopup(Type type, int queued, float /*timeStart*/, float timeEnd, int star,
                                   int starNumber) {
  if (queued == 0 && !OpenPopupOf(type)) return ShowTier(type, star, starNumber);
  After(timeEnd, [=, this] { ShowTier(type, star, starNumber); });
}

PopupAchievement* AchievementManager::OpenPopupOf(Type type) const {
  PopupAchievement* popup = popups_.at(Index(type));
  return popup && popup->Object().IsActiveSelf() ? popup : nullptr;
}

void AchievementManager::ShowTier(Type type, int star, int starNumber) {
  Handle<PopupAchievement>& popup = popups_.at(Index(type));
  if (!OpenPopupOf(type)) {
    popup = &Popups::Show<PopupAchievement>("PopupAchievement");
    popup->Object().SetName(std::string("popupAchievement").append(EnumName(type)));
    // Two tiers give 1.6 seconds. Later tiers of the same type reuse the popup while it is open,
    // so its time must cover them.
    popup->HideAfter(TIME_EXPEND_POPUP_SAME_TYPE * static_cast<float>(starNumber));
  }
  popup->SetItemData(achievementItemList->at(Index(type)), star);
}

void AchievementManager::Update() {
  // One queued event with one extra tier keeps the queue for 3.3 seconds, counted in unscaled
  // time. After that the next event starts from zero again.
  if (timeShowPopup < TIME_SHOW_ONCE_POPUP * static_cast<float>(countShowPopup) + timeExpendSamePopupType) {
    timeShowPopup += Time::UnscaledDelta();
  } else {
    countShowPopup = 0;
    timeExpendSamePopupType = 0;
  }
}

}  // namespace zarvo
