/*
 * Holds how each costume piece looks and finds it by id: its icon, its materials and the types
 * that tell the rig which objects to show. Entries carry paths, and the assets are requested when
 * an accessor is called. The Set methods copy ids from the catalogue onto the entries by position,
 * after which the Get methods find an entry under its catalogue id. A lookup without a match gives
 * null, which callers take as no look for that piece.
 */
#include "career/outfits/CostumeData.h"

#include "core/catalogue/Catalogue.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"

namespace zarvo {
namespace {

// A list of paths may be shorter than the list of parts it belongs to. With two paths, index 2
// gives null, and PutOn then leaves the part's material alone.
Asset<Material> MaterialAt(const std::vector<std::string>& paths, std::size_t index) {
  return index < paths.size() ? Resources::TryLoad<CostumeMaterialData>(paths[index]) : nullptr;
}

// Returns the first entry with that id. The pointer leads into the vector, so it is valid only as
// long as the vector is not resized.
template <class Entry>
const Entry* EntryOf(const std::vector<Entry>& entries, std::string_view id) {
  const auto found = std::ranges::find(entries, id, &Entry::ID);
  return found != entries.end() ? &*found : nullptr;
}

// Pairs entries and pieces by position, so both lists must be in the same order. With five entries
// and three pieces, the first three entries take new ids and the last two keep theirs.
template <class Entry>
void TakeIds(std::vector<Entry>& entries, const CostumeItemsType& pieces) {
  for (std::size_t i = 0; i < std::min(entries.size(), pieces.costumeItems.size()); ++i)
    entries[i].ID = pieces.costumeItems[i].ID;
}

}  // namespace

Asset<Material> CostumeItemData::material() const {
  return Resources::TryLoad<CostumeMaterialData>(materialData);
}

Asset<Sprite> CostumeItemData::sprite() const { return Resources::TryLoad<Sprite>(spriteData); }

void CostumeItemData::Describe(Fields& fields) {
  fields.Required("ID", ID);
  fields.Required("materialData", materialData);
  fields.Required("sprite", spriteData);
}

void HairItemData::Describe(Fields& fields) {
  CostumeItemData::Describe(fields);
  fields.Required("hairType", hairType);
}

// part is a position in aroundBody, not a value of its type, so the two lists have to stay in
// step.
Asset<Material> BodyItemData::aroundBodyMaterial(std::size_t part) const {
  return MaterialAt(aroundBodyMaterialData, part);
}

void BodyItemData::Describe(Fields& fields) {
  CostumeItemData::Describe(fields);
  fields("aroundBody", aroundBody);
  fields("aroundBodyMaterialData", aroundBodyMaterialData);
}

// Here the position is one in other, as WearHeadwear passes it.
Asset<Material> AccessoryItemData::otherMaterial(std::size_t part) const {
  return MaterialAt(otherMaterialData, part);
}

void AccessoryItemData::Describe(Fields& fields) {
  CostumeItemData::Describe(fields);
  // Required because Wear decides by it what to do with the accessory. The fields below are
  // optional, as plain glasses use none of them.
  fields.Required("accessoryType", accessoryType);
  fields("upperHairType", upperHairType);
  fields("other", other);
  fields("otherMaterialData", otherMaterialData);
}

const HairItemData* CostumeData::GetHairItemData(std::string_view ID) const { return EntryOf(Hair, ID); }
const BodyItemData* CostumeData::GetBodyItemData(std::string_view ID) const { return EntryOf(Body, ID); }
const CostumeItemData* CostumeData::GetLegItemData(std::string_view ID) const { return EntryOf(Leg, ID); }

const AccessoryItemData* CostumeData::GetAccessoryItem(std::string_view ID) const {
  return EntryOf(Accessory, ID);
}

// Gives the part common to all slots, which is enough for the icon on a board button. A type that
// is not one of the four slots gives null.
const CostumeItemData* CostumeData::GetItemData(Define::COSTUME_ITEM_TYPE type, std::string_view ID) const {
  switch (type) {
    using enum Define::COSTUME_ITEM_TYPE;
    case HAIR:
      return GetHairItemData(ID);
    case BODY:
      return GetBodyItemData(ID);
    case LEG:
      return GetLegItemData(ID);
    case ACCESSORY:
      return GetAccessoryItem(ID);
    default:
      return nullptr;
  }
}

// These overwrite the ids that the lookups search by, so an entry is found under its catalogue id
// only after the setter for its slot has run.
void CostumeData::SetHairID(const CostumeItemsType& pieces) { TakeIds(Hair, pieces); }
void CostumeData::SetBodyID(const CostumeItemsType& pieces) { TakeIds(Body, pieces); }
void CostumeData::SetLegID(const CostumeItemsType& pieces) { TakeIds(Leg, pieces); }
void CostumeData::SetAccessoryID(const CostumeItemsType& pieces) { TakeIds(Accessory, pieces); }

// A slot may be left out. Its list is then empty, and lookups in it return null.
void CostumeData::Describe(Fields& fields) {
  fields("Hair", Hair);
  fields("Body", Body);
  fields("Leg", Leg);
  fields("Accessory", Accessory);
}

}  // namespace zarvo
