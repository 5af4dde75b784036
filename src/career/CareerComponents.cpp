/*
 * Registers the components of the achievements, outfits, wardrobe, customization and results code.
 * AddGameComponents calls it after the core and flow groups, and the sequence of types decides the
 * script order here too. A new career component has to be listed here before data files can name
 * it.
 */
#include "career/CareerComponents.h"

#include "career/achievements/AchievementItem.h"
#include "career/achievements/AchievementManager.h"
#include "career/achievements/PopupAchievement.h"
#include "career/achievements/ViewAchievements.h"
#include "career/customization/CustomizationItem.h"
#include "career/customization/ViewCustomization.h"
#include "career/outfits/CostumeManager.h"
#include "career/results/Reward.h"
#include "career/results/TopBarUI.h"
#include "career/results/ViewEndGame.h"
#include "career/results/ViewTopBar.h"
#include "career/wardrobe/CharRotator.h"
#include "career/wardrobe/FittingRoom.h"
#include "career/wardrobe/SpecialMoveControl.h"
#include "career/wardrobe/ViewCostume.h"
#include "platform/scene/ComponentTypes.h"

namespace zarvo {

void AddCareerComponents(ComponentTypes& types) {
  types.Add<AchievementItem, AchievementManager, PopupAchievement, ViewAchievements>();
  // CharCostumeUI has no include of its own and comes in through one of the headers above.
  types.Add<CharCostumeUI, CostumeManager>();
  types.Add<CharRotator, FittingRoom, SpecialMoveControl, ViewCostume>();
  types.Add<CustomizationItem, ViewCustomization>();
  types.Add<Reward, TopBarUI, ViewEndGame, ViewTopBar>();
}

}  // namespace zarvo
