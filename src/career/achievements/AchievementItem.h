#pragma once

#include <array>
#include <vector>

#include "core/define/Career.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Box;
class Image;
class ParticleSystem;
class Text;
struct AchievementItemInfo;
struct Sprite;

// One row of the achievements screen: the tier that is to be reached or claimed next.
class AchievementItem final : public Component {
 public:
  // `info` is an entry of the manager's list.
  void SetItemData(AchievementItemInfo& info);
  void OnCompleteClick();

  // The tiers reached, as far as the first that waits to be claimed.
  int GetStar() const;
  // The coins of the tier that is claimed now or next.
  int GetCurrentReward() const;

  void ShowProgress(int tier);
  void ShowComplete(int tier);
  void ShowCompletedAll(int tier);

  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override { actions("OnCompleteClick", &AchievementItem::OnCompleteClick); }

 private:
  enum class Look { Progress, Complete, CompletedAll };

  // The first tier that has not been both reached and claimed, or else the last.
  int OpenTier() const;
  void UpdateInfoObjects();
  void UpdateInfo(Look look, int tier);

  Handle<Text> TitleTxt, PercentTxt, RewardTxt;
  Handle<SceneObject> progressBar;
  Handle<Image> fillProgressBar;
  Handle<SceneObject> progressObj, completeBottomObj, completeImageObj, completedAllObj;
  std::array<Handle<SceneObject>, Define::ACHIEVEMENT_TIER_MAX + 1> StarSolid;  // by the number of stars
  std::array<Handle<ParticleSystem>, Define::ACHIEVEMENT_TIER_MAX> starParticle;
  Handle<Box> coinSpawPos;
  Handle<SceneObject> objNote;
  Handle<Image> emblem_;
  std::vector<Asset<Sprite>> emblems_;  // by type

  int currentRewardCanGet = -1;
  AchievementItemInfo* itemInfo = nullptr;
};

}  // namespace zarvo
