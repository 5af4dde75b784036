/*
 * Decides from the catalogue's records and the player's coins what can be bought and what is new.
 * The questions about new items also write the mark into the records they look at.
 */
#include "career/wardrobe/Shop.h"

#include "core/catalogue/Database.h"
#include "core/profile/ProfileMgr.h"

namespace zarvo {

const ConcertVenues* LockedVenue(std::string_view venueID) {
  const ConcertVenues* venue = Database::GetConcertVenuesByID(venueID);
  return venue && !venue->unlocked ? venue : nullptr;
}

bool CanBuy(const Item& item) {
  // A requirement that names no venue blocks nothing, and coins equal to the price are enough.
  return item.status == Define::ITEM_STATUS::PURCHASE && !LockedVenue(item.venueRequirement) &&
         ProfileMgr::Instance().Coin() >= item.price;
}

bool MarkIfNew(Item& item) {
  using enum Define::NEW_STATUS;
  // Only NONE becomes NEW, so an item with another mark is not announced again.
  if (item.newStatus == NONE && IsSpare(item.status)) item.newStatus = NEW;
  return item.newStatus == NEW;
}

bool HasNewPiece(Define::COSTUME_CHAR member, Define::COSTUME_ITEM_TYPE type) {
  return std::ranges::any_of(Database::GetCostumeItemsType(member, type).costumeItems, MarkIfNew);
}

bool HasNewMove(Define::COSTUME_CHAR member) {
  return std::ranges::any_of(Database::GetSpecialMoveChar(member).specialMoveItems, MarkIfNew);
}

}  // namespace zarvo
