// What a tap on the customization board does: it puts on what is owned, and previews what is for sale.

#include "career/customization/CustomizationItem.h"
#include "career/customization/ViewCustomization.h"
#include "career/outfits/CostumeManager.h"
#include "career/wardrobe/Shop.h"
#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"
#include "performance/sound/SFXManager.h"

namespace zarvo {
namespace {

using Define::ITEM_STATUS;
using Define::SFX;

void Play(SFX sound) { SFXManager::Instance()->Play(sound); }

}  // namespace

void ViewCustomization::OnCustomiztionItem(int index) {
  // A second finger can still reach a button that is on its way out, or that the panel has just covered.
  const CustomizationItem* item = GetCustomizationItem(index);
  if (!item || IsPurchasePanelOpen()) return;

  // A first tap chooses the item. A second tap on the same one does nothing for a move, toggles an
  // accessory, and just plays a sound for other pieces, which can be replaced but not taken off
  // here.
  if (index != curItemIndex) {
    IsMoveTab() ? ChooseMove(index) : ChoosePiece(index);
  } else if (IsMoveTab()) {
    return;
  } else if (tabIndex == TAB_ACCESSORY) {
    ChooseAccessoryAgain(index);
  } else {
    Play(item->Record().status == ITEM_STATUS::PURCHASE ? SFX::UI_LOCKED : SFX::UI_MENU_SELECT);
  }
  // These come last because the choice changes what they read: Select sets itemID, and MakeRoot
  // clears the new mark of an item put on.
  UpdateCharPos(itemID);
  CheckTabNote();
}

// Puts the piece on if it is owned and spare, or previews it with the price and venue of its full
// outfit if it is for sale. tabIndex serves as the index into the outfit's ids, so this is for the
// costume tabs, not for the moves.
void ViewCustomization::ChoosePiece(int index) {
  Select(index);
  const CostumeItem& piece = *GetCostumeItem(index);
  // Starting from the worn outfit again drops the previous preview, so one piece at a time differs
  // from what is worn.
  tmpCostume.UpdateInfo(*curCostume);
  // The exchange yields the id worn in this slot until now, which the tracking call below reports
  // as the replaced one.
  const std::string wornID = std::exchange(tmpCostume.costumeItemIDs[tabIndex], piece.ID);
  tmpCostume.status = piece.status;
  costumeFullSet = piece.status == ITEM_STATUS::PURCHASE ? Database::GetCostumeFromItem(piece.ID) : nullptr;

  if (IsSpare(piece.status)) {
    MakeRoot(index);
    curCostume->UpdateCostumeInfo(tmpCostume);
    ProfileMgr::Instance().Save();
    CostumeManager::TrackItemEquipped(wornID, piece.ID, charIndex, Slot());
  } else if (costumeFullSet) {
    priceItem = tmpCostume.price = costumeFullSet->price;
    venueRequirement = costumeFullSet->venueRequirement;
    Play(SFX::UI_LOCKED);
  }
  // piece refers to the catalogue record, which MakeRoot may have changed just above. A spare
  // piece has become DEFAULT by now, so it gets this sound and UpdateButtonStatus clears the offer
  // for it.
  if (piece.status == ITEM_STATUS::DEFAULT) Play(SFX::UI_MENU_SELECT);
  UpdateCostume(tmpCostume);
  UpdateButtonStatus(piece.status, priceItem, venueRequirement);
}

void ViewCustomization::ChooseMove(int index) {
  Select(index);
  const SpecialMoveItem& move = *GetSpecialMoveItem(index);
  priceItem = move.price;
  venueRequirement = move.venueRequirement;
  if (IsSpare(move.status)) {
    MakeRoot(index);
    // The board is dealt in the order of the member's specialMoveItems, so the position on the
    // board is also the position in that list, and is what the profile stores.
    ProfileMgr::Instance().SetSpecialMoveID(charIndex, index);
    ProfileMgr::Instance().Save();
    Play(SFX::UI_MENU_SELECT);
  } else if (move.status == ITEM_STATUS::PURCHASE) {
    Play(SFX::UI_LOCKED);
  }
  UpdateButtonStatus(move.status, priceItem, venueRequirement);
  PlaySpecialMove(index);
}

// Takes the accessory off if it is worn, puts it on if it is spare, and ends the preview if it is
// for sale. In all cases nothing stays selected and the model shows the worn outfit.
void ViewCustomization::ChooseAccessoryAgain(int index) {
  // A copy, since the calls below change the status in the record.
  const ITEM_STATUS status = GetCostumeItem(index)->status;
  if (status == ITEM_STATUS::DEFAULT) {
    TakeOffAccessory();
  } else if (status == ITEM_STATUS::UNLOCK) {
    ChoosePiece(index);
  } else if (status == ITEM_STATUS::PURCHASE) {
    Play(SFX::UI_LOCKED);
  }
  // Has to follow TakeOffAccessory, which finds the worn button through curItemIndex.
  Select(-1);
  tmpCostume.UpdateInfo(*curCostume);
  UpdateCostume(*curCostume);
  SetNone();
}

void ViewCustomization::TakeOffAccessory() {
  CustomizationItem& worn = *GetCustomizationItem(curItemIndex);
  worn.UpdateStatus(ITEM_STATUS::UNLOCK);
  // With no root left, the next MakeRoot has no earlier item to set back to UNLOCK.
  rootItemIndex = -1;
  curCostume->SetAccessoryID("");
  ProfileMgr::Instance().Save();
  Play(SFX::UI_MENU_SELECT);
  CostumeManager::TrackItemEquipped(worn.Record().ID, "", charIndex, Slot());
}

// The old item is set to UNLOCK before the new one becomes DEFAULT, so calling this for the
// present root leaves it worn. The index must belong to a button on the board.
void ViewCustomization::MakeRoot(int index) {
  if (const CustomizationItem* old = GetCustomizationItem(std::exchange(rootItemIndex, index)))
    old->Record().status = ITEM_STATUS::UNLOCK;
  Item& record = GetCustomizationItem(index)->Record();
  record.status = ITEM_STATUS::DEFAULT;
  record.newStatus = Define::NEW_STATUS::DONE;
  UpdateBoardItemStatus();
}

// A locked venue comes before the price: its tour is shown however many coins there are. Otherwise
// the price is offered, and a balance equal to it is enough. A status that neither line handles
// leaves the offer as it was.
void ViewCustomization::UpdateButtonStatus(ITEM_STATUS status, int price, std::string_view venueID) {
  if (status == ITEM_STATUS::DEFAULT || ToInt(status) == 1) return SetNone();
  if (status != ITEM_STATUS::PURCHASE) return;
  const ConcertVenues* venue = LockedVenue(venueID);
  venue ? SetLockByVenue(venue->tour) : SetBuy(price, ProfileMgr::Instance().Coin() >= price);
}

}  // namespace zarvo
