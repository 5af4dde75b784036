#include "career/CareerComponents.h"

#include "career/achievements/AchievementManager.h"
#include "career/achievements/PopupAchievement.h"
#include "career/outfits/CostumeManager.h"
#include "career/results/Reward.h"
#include "career/results/TopBarUI.h"
#include "career/results/ViewEndGame.h"
#include "career/results/ViewTopBar.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddCareerComponents(ComponentTypes& types) {
  types.Add<AchievementManager, PopupAchievement>();
  types.Add<CharCostumeUI, CostumeManager>();
  types.Add<Reward, TopBarUI, ViewEndGame, ViewTopBar>();
}

}  // namespace zarvo
