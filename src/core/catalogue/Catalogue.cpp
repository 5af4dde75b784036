/*
 * Flattens the nested lists of the catalogue into single lists of pointers, so that a caller can
 * go through all records of a kind in one loop.
 */
#include "core/catalogue/Catalogue.h"

namespace zarvo {
namespace {

template <class T>
void AppendAddresses(std::vector<T>& records, std::vector<T*>& addresses) {
  // These point at the catalogue's own records: writing through them changes it, and adding
  // records to it later can leave them dangling.
  for (T& record : records) addresses.push_back(&record);
}

}  // namespace

std::vector<Costume*> Catalogue::AllOutfits() {
  std::vector<Costume*> all;
  for (CostumeChar& member : costumeStore.costumeChars) AppendAddresses(member.costumes, all);
  return all;
}

std::vector<CostumeItem*> Catalogue::AllPieces() {
  std::vector<CostumeItem*> all;
  for (CostumeItemChar& member : costumeItemStore.costumeItemChars) {
    for (CostumeItemsType& type : member.costumeItemsTypes) AppendAddresses(type.costumeItems, all);
  }
  return all;
}

std::vector<SpecialMoveItem*> Catalogue::AllMoves() {
  std::vector<SpecialMoveItem*> all;
  for (SpecialMoveChar& member : specialMoveStore.specialMoveChars)
    AppendAddresses(member.specialMoveItems, all);
  return all;
}

}  // namespace zarvo
