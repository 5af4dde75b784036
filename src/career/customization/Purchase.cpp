// Buying what the customization screen previews: a move, or the whole outfit that a piece comes with.

#include "career/achievements/AchievementManager.h"
#include "career/customization/CustomizationItem.h"
#include "career/customization/ViewCustomization.h"
#include "career/outfits/CostumeManager.h"
#include "career/results/TopBarUI.h"
#include "career/wardrobe/FittingRoom.h"
#include "career/wardrobe/Shop.h"
#include "core/profile/ProfileMgr.h"
#include "flow/popups/MultiUnderlay.h"
#include "performance/sound/SFXManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {
namespace {

using Define::ACHIEVEMENT_TYPE;
using Define::ITEM_STATUS;

constexpr float CAM_SIZE_PURCHASE = 1.7f;
constexpr float CAM_SIZE_TAVO_CROWN_PURCHASE = 2;
constexpr float CAM_SIZE_TAVO_CAP_PURCHASE = 1.8f;
constexpr float CAM_SIZE_DORAL_SM_PURCHASE = 2.3f;
constexpr Vec3 POS_TAVO_CROWN_PURCHASE{0, -0.3f, 0};
constexpr Vec3 POS_TAVO_CAP_PURCHASE{0, -0.17f, 0};
constexpr Vec3 POS_DORAL_SM_PURCHASE{0, -0.4f, 0};

// Reads the total as it stands, so it must run after the purchase is marked in the records. A
// total of 5 is then reported as a step from 4 to 5.
void CountOneMore(ACHIEVEMENT_TYPE type) {
  const int owned = AchievementManager::GetUnlockAchiement(type);
  AchievementManager::Instance().CheckNewAchievement(type, owned - 1, owned);
}

}  // namespace

// Once a purchase has made the item DEFAULT this returns null, so a caller that needs the offer
// afterwards has to keep the pointer.
const Item* ViewCustomization::OnOffer() const {
  const CustomizationItem* item = GetCustomizationItem(curItemIndex);
  if (!item || item->Record().status != ITEM_STATUS::PURCHASE) return nullptr;
  return IsMoveTab() ? &item->Record() : costumeFullSet;
}

void ViewCustomization::OnBuy() {
  // ShowBandPurchase dereferences the offer, so without one the panel must not open.
  if (!OnOffer()) return;
  ShowBandPurchase();
  UpdateCharPosPurchase();
}

void ViewCustomization::ShowBandPurchase() {
  ShowPurchasePanel(*OnOffer());
  titlePurchase->SetActive(!IsMoveTab());
  titlePurchaseSM->Object().Parent()->SetActive(IsMoveTab());
  // For a piece the model changes from the single previewed piece to the whole outfit on sale. The
  // rest of the method concerns the title of a move.
  if (!IsMoveTab()) return UpdateCostume(*costumeFullSet);
  titlePurchaseSM->Object().Get<MultiUnderlay>()->SetActive(false);
  After(MultiUnderlay::TIME_DELAY, [this] { UpdateTitleUnderlay(); });
}

void ViewCustomization::UpdateTitleUnderlay() {
  titlePurchaseSM->Object().Get<MultiUnderlay>()->SetActive(true);
  GameUtils::UpdateTextUnderlay(*titlePurchaseSM);
}

// The first match decides: a DORAL move, then the crown, then the cap. An accessory counts whether
// it is worn, previewed or part of the outfit on sale, so the crown's frame is used even if the
// cap is also among them.
void ViewCustomization::UpdateCharPosPurchase() {
  const auto isInView = [this](std::string_view accessory) {
    return curCostume->GetAccessoryID() == accessory || tmpCostume.GetAccessoryID() == accessory ||
           (costumeFullSet && costumeFullSet->GetAccessoryID() == accessory);
  };
  if (charIndex == Define::COSTUME_CHAR::DORAL && IsMoveTab()) {
    Room().Frame({CAM_SIZE_DORAL_SM_PURCHASE, POS_DORAL_SM_PURCHASE});
  } else if (isInView(kCrownId)) {
    Room().Frame({CAM_SIZE_TAVO_CROWN_PURCHASE, POS_TAVO_CROWN_PURCHASE});
  } else if (isInView(kCapId)) {
    Room().Frame({CAM_SIZE_TAVO_CAP_PURCHASE, POS_TAVO_CAP_PURCHASE});
  } else {
    Room().Frame({CAM_SIZE_PURCHASE});
  }
}

// Opening the panel may have dressed the model in the full outfit, so closing it returns to the
// one previewed piece. After a purchase tmpCostume is what is now worn, so the same call serves
// both cases.
void ViewCustomization::HideBandPurchase() {
  HidePurchasePanel();
  if (!IsMoveTab()) UpdateCostume(tmpCostume);
  UpdateCharPos(itemID);
}

void ViewCustomization::OnPurchase() {
  // Fetched once and kept, because the price is still needed after the purchase has changed the
  // status.
  const Item* offer = OnOffer();
  if (!offer || !CanBuy(*offer)) return HideBandPurchase();
  // Read before BuyPiece overwrites the worn outfit with the previewed one.
  const std::string replacedID = IsMoveTab() ? "" : CostumeManager::GetItemID(*curCostume, Slot());
  IsMoveTab() ? BuyMove() : BuyPiece();
  CostumeManager::TrackItemUnlocked(itemID);
  CheckTabNote();
  SFXManager::Instance()->Play(Define::SFX::UI_BUY);

  ProfileMgr& profile = ProfileMgr::Instance();
  // Bought moves count here as well as outfits.
  profile.CostumesUnlocked() = Define::CareerSum(profile.CostumesUnlocked(), 1);
  topbarUI->UpdateCoin(-offer->price);
  profile.Coin() = Define::CareerSum(profile.Coin(), -offer->price);
  // Saved after both the item and the coins have changed, so that the two are stored together.
  // With 1000 coins and a price of 300, the profile holds 700 here, and the tracking call below
  // reports that balance.
  profile.Save();
  profile.FetchCloudData();
  CostumeManager::TrackItemCurrencySpend(profile.Coin(), offer->price, itemID, Slot());
  if (!IsMoveTab()) CostumeManager::TrackItemEquipped(replacedID, itemID, charIndex, Slot());

  HideBandPurchase();
  vfxCharacterPurchase->Play();
  topbarUI->PlayCoinLose();
  SetNone();
}

// The order of the three calls matters, as the outfits can share pieces. Say top A and trousers B
// are worn, and top C is sold with trousers D. C and D become owned, A and B are set to UNLOCK,
// and last C and B, the outfit now worn, become DEFAULT. Run earlier, that last step would be
// undone for B.
void ViewCustomization::BuyPiece() {
  costumeFullSet->status = ITEM_STATUS::UNLOCK;
  CostumeManager::SetStatusCostumeItems(charIndex, *costumeFullSet);
  CostumeManager::SetStatusCostumeItems(charIndex, *curCostume, ITEM_STATUS::UNLOCK);
  CostumeManager::SetStatusCostumeItems(charIndex, tmpCostume, ITEM_STATUS::DEFAULT);
  curCostume->UpdateCostumeInfo(tmpCostume);
  // Moves the root to the bought piece, clears its new mark and redraws the board, whose records
  // were changed above without its buttons.
  MakeRoot(curItemIndex);
  CountOneMore(ACHIEVEMENT_TYPE::COLLECT_OUTFITS);
}

// The position on the board is stored as the move, as in ChooseMove. Saving is left to OnPurchase.
void ViewCustomization::BuyMove() {
  MakeRoot(curItemIndex);
  ProfileMgr::Instance().SetSpecialMoveID(charIndex, curItemIndex);
  CountOneMore(ACHIEVEMENT_TYPE::COLLECT_SPECIAL_MOVES);
}

}  // namespace zarvo
