// Outfits, pieces and special moves.

#include "core/catalogue/Database.h"

namespace zarvo::Database {
namespace {

using Define::CHARACTERS;
using Define::COSTUME_CHAR;
using Define::COSTUME_ITEM_TYPE;
using Define::SPECIALMOVE_ID_INDEX;

// Gives null both for a member without a list and for an ID that is not his, so callers need a
// single check. A move of another member is not found here.
SpecialMoveItem* FindMove(COSTUME_CHAR member, std::string_view id) {
  SpecialMoveChar* moves = FindAt(GetSpecialMoveStore().specialMoveChars, ToInt(member));
  return moves ? FindById(moves->specialMoveItems, id) : nullptr;
}

// The store is ordered by COSTUME_CHAR, so a CHARACTERS value has to be converted before it can
// serve as an index.
SpecialMoveItem* FindMove(CHARACTERS member, std::string_view id) {
  return FindMove(Define::ToCostumeCharacterName(member), id);
}

// Lets the overloads that take an index share the lookups by ID. An index outside the table gives
// an empty text.
std::string_view MoveId(SPECIALMOVE_ID_INDEX index) {
  const std::string_view* id = FindAt(Define::SPECIALMOVE_STR_ID, ToInt(index));
  return id ? *id : "";
}

}  // namespace

// A reference cannot say that nothing was found, so at() throws here, where GetCostume returns
// null for the same bad member.
CostumeChar& GetCostumeChar(COSTUME_CHAR member) { return GetCostumeStore().costumeChars.at(Index(member)); }

CostumeItemChar& GetCostumeItemChar(COSTUME_CHAR member) {
  return GetCostumeItemStore().costumeItemChars.at(Index(member));
}

CostumeItemsType& GetCostumeItemsType(COSTUME_CHAR member, COSTUME_ITEM_TYPE type) {
  return GetCostumeItemChar(member).costumeItemsTypes.at(Index(type));
}

SpecialMoveChar& GetSpecialMoveChar(COSTUME_CHAR member) {
  return GetSpecialMoveStore().specialMoveChars.at(Index(member));
}

// `index` counts within this member's outfits, not across all of them.
Costume* GetCostume(COSTUME_CHAR member, int index) {
  CostumeChar* outfits = FindAt(GetCostumeStore().costumeChars, ToInt(member));
  return outfits ? FindAt(outfits->costumes, index) : nullptr;
}

Costume* GetCostume(std::string_view id) {
  for (CostumeChar& member : GetCostumeStore().costumeChars) {
    if (Costume* outfit = FindById(member.costumes, id)) return outfit;
  }
  return nullptr;
}

Costume* GetCostumeFromItem(std::string_view pieceID) {
  // The list of pointers is built anew for each call, but the outfit returned lives in the
  // catalogue and outlasts it. A piece shared by several outfits leads to the first in member
  // order.
  for (Costume* outfit : GetCatalogue().AllOutfits()) {
    if (std::ranges::count(outfit->costumeItemIDs, pieceID) > 0) return outfit;
  }
  return nullptr;
}

// An unknown ID gives null, but a bad member or type throws, since GetCostumeItemsType is asked
// first.
CostumeItem* GetCostumeItem(COSTUME_CHAR member, COSTUME_ITEM_TYPE type, std::string_view id) {
  return FindById(GetCostumeItemsType(member, type).costumeItems, id);
}

CostumeItem* GetCostumeItem(std::string_view id) {
  for (CostumeItemChar& member : GetCostumeItemStore().costumeItemChars) {
    for (CostumeItemsType& type : member.costumeItemsTypes) {
      if (CostumeItem* piece = FindById(type.costumeItems, id)) return piece;
    }
  }
  return nullptr;
}

SpecialMoveItem* GetSMItem(std::string_view id) {
  for (SpecialMoveChar& member : GetSpecialMoveStore().specialMoveChars) {
    if (SpecialMoveItem* move = FindById(member.specialMoveItems, id)) return move;
    // Names are tried only after all IDs of the same member. Across members the earlier one wins,
    // even if his name match competes with a later member's ID match.
    if (SpecialMoveItem* move = FindBy(member.specialMoveItems, &Item::nameItem, id)) return move;
  }
  return nullptr;
}

bool IsSpecialMoveDefault(COSTUME_CHAR member, std::string_view id) {
  const SpecialMoveItem* move = FindMove(member, id);
  return move && move->status == Define::ITEM_STATUS::DEFAULT;
}

// The first move with the status DEFAULT counts. Without such a move, or without a list for the
// member, the result is NONE.
SPECIALMOVE_ID_INDEX GetDefaultSpecialMove(CHARACTERS member) {
  const SpecialMoveChar* moves =
      FindAt(GetSpecialMoveStore().specialMoveChars, ToInt(Define::ToCostumeCharacterName(member)));
  const Item* chosen =
      moves ? FindBy(moves->specialMoveItems, &Item::status, Define::ITEM_STATUS::DEFAULT) : nullptr;
  return chosen ? Define::GetSpecialMoveIdIndexBy(chosen->ID) : SPECIALMOVE_ID_INDEX::NONE;
}

bool IsSpecialMoveUnlocked(CHARACTERS member, std::string_view id) {
  const SpecialMoveItem* move = FindMove(member, id);
  // A move that this member does not have counts as locked.
  return move && Define::IsOwned(move->status);
}

bool IsSpecialMoveUnlocked(CHARACTERS member, SPECIALMOVE_ID_INDEX index) {
  return IsSpecialMoveUnlocked(member, MoveId(index));
}

bool IsSpecialMoveUsed(CHARACTERS member, std::string_view id) {
  const SpecialMoveItem* move = FindMove(member, id);
  return move && move->isPlayed;
}

bool IsSpecialMoveUsed(CHARACTERS member, SPECIALMOVE_ID_INDEX index) {
  return IsSpecialMoveUsed(member, MoveId(index));
}

void MarkSpecialMoveUsed(CHARACTERS member, std::string_view id) {
  // Changes the record in memory only, and ignores a move that the member does not have.
  if (SpecialMoveItem* move = FindMove(member, id)) move->isPlayed = true;
}

void MarkSpecialMoveUsed(CHARACTERS member, SPECIALMOVE_ID_INDEX index) {
  MarkSpecialMoveUsed(member, MoveId(index));
}

}  // namespace zarvo::Database
