#pragma once

#include <array>
#include <vector>

#include "core/define/Career.h"
#include "core/runtime/Singleton.h"
#include "core/runtime/Timer.h"

namespace zarvo {

class Animator;
class Box;
class PopupAchievement;
class TopBarUI;
struct AchievementItemInfo;
struct ProfileAchievement;

// The ten achievements: how far each has come, and the popups that announce a new tier.
class AchievementManager final : public Singleton<AchievementManager> {
 public:
  using Type = Define::ACHIEVEMENT_TYPE;

  // Seconds that each queued announcement gets, and that each further tier of one event adds.
  static constexpr float TIME_SHOW_ONCE_POPUP = 2.5f;
  static constexpr float TIME_EXPEND_POPUP_SAME_TYPE = 0.8f;

  // Takes the catalogue's list, which is in type order and may be filled later.
  void InitAchievementRequementsReward();
  std::vector<AchievementItemInfo>& GetAchievementItemList() const { return *achievementItemList; }
  static bool& IsNewUser();
  void SetItemInfo(const ProfileAchievement& saved) const;

  // Progress.cpp: counted from the catalogue.
  static int GetUnlockAchiement(Type type);
  static int GetVenuesUnlocked();
  static int GetCollectCostumes();
  static int GetCollectSpecialMoves();
  static int GetDiscoverArchiveMemories();
  static int GetHighestSpecialMovesInOneSong();
  static int GetTotalSpecialMoves();
  static int GetHighestPerfectComboInOneSong();

  // The highest tier, from 0, that this progress reaches; -1 for none.
  int GetStarAchievementType(Type type, int value) const;
  // Records the tiers reached, and saves the career.
  void SynDataAchievement() const;
  static void SynBestSpecialMovesWithTotalSpecialMoves();
  void SynCompleteDataAchievement() const;

  // Announces the tiers that lie between the two values, after the announcements before it.
  void CheckNewAchievement(Type type, int oldValue, int newValue);
  // Shows tier `star` after `timeEnd` seconds, or at once when nothing is `queued` or open. A new popup
  // stays for `starNumber` tiers.
  void ShowPopup(Type type, int queued, float timeStart, float timeEnd, int star, int starNumber);

  // Claims.cpp. This records the claim and saves the career.
  void SetItemClaimed(Type type, int tier) const;
  // Sends coins that the profile has already from `start` to the currency bar, which then counts them.
  void UpdateCoin(int coins, Box& start);
  void UpdateCoinCounter(int coins);
  void PlayAnimCoin(const Box& start) const;

  void Describe(Fields& fields) override;
  void Start() override;
  void Update() override;

 private:
  PopupAchievement* OpenPopupOf(Type type) const;
  void ShowTier(Type type, int star, int starNumber);

  std::vector<AchievementItemInfo>* achievementItemList = nullptr;
  std::array<Handle<PopupAchievement>, Index(Type::ACHIEVEMENT_TYPE_COUNT)> popups_;

  float timeShowPopup = 0;
  int countShowPopup = 0;
  float timeExpendSamePopupType = 0;

  // Of the achievements screen.
  Handle<TopBarUI> topbarUI;
  Handle<SceneObject> coinTemplate_, transformViewAchiement;
  Handle<Box> coinTartgetPos;
  Handle<Animator> coinAnim;
  Timer coinTimer;
  int coinsInFlight_ = 0;  // claimed, and not yet counted by the bar
};

}  // namespace zarvo
