#pragma once

#include <string_view>

#include "core/catalogue/Records.h"

// What the outfit screens ask of an outfit, a piece or a special move.
namespace zarvo {

// Owned, and neither worn nor chosen.
constexpr bool IsSpare(Define::ITEM_STATUS status) {
  return status == Define::ITEM_STATUS::UNLOCK || ToInt(status) == 1;
}

// That venue while it is locked; null otherwise, also for an id that names none.
const ConcertVenues* LockedVenue(std::string_view venueID);
// It is for sale, its venue is open and the player has the coins.
bool CanBuy(const Item& item);

// Whether it bears the new-mark, which a spare one that never had it gets now.
bool MarkIfNew(Item& item);
// These stop at the first that is new, and so mark one at most.
bool HasNewPiece(Define::COSTUME_CHAR member, Define::COSTUME_ITEM_TYPE type);
bool HasNewMove(Define::COSTUME_CHAR member);

}  // namespace zarvo
