#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/define/Career.h"
#include "platform/data/DataFile.h"

namespace zarvo {

struct CostumeItemsType;
struct Material;
struct Sprite;

// The file that a piece names holds one material and nothing else.
using CostumeMaterialData = Material;

// How one piece looks. Its pictures are loaded whenever they are asked for, so that only what is worn or
// listed takes memory; one that is missing is logged and null.
struct CostumeItemData {
  std::string ID;
  std::string materialData;
  std::string spriteData;

  Asset<Material> material() const;
  // Its icon.
  Asset<Sprite> sprite() const;

  void Describe(Fields& fields);
};

struct HairItemData : CostumeItemData {
  Define::HAIR_TYPE hairType = Define::HAIR_TYPE::NONE;

  void Describe(Fields& fields);
};

struct BodyItemData : CostumeItemData {
  std::vector<Define::AROUND_BODY> aroundBody;
  std::vector<std::string> aroundBodyMaterialData;  // one for each of aroundBody

  Asset<Material> aroundBodyMaterial(std::size_t part) const;

  void Describe(Fields& fields);
};

struct AccessoryItemData : CostumeItemData {
  Define::ACCESSORY_TYPE accessoryType = Define::ACCESSORY_TYPE::NONE;
  Define::UPPER_HAIR_TYPE upperHairType = Define::UPPER_HAIR_TYPE::NONE;
  // What headwear brings with it.
  std::vector<Define::ACCESSORY_TYPE> other;
  std::vector<std::string> otherMaterialData;  // one for each of other

  Asset<Material> otherMaterial(std::size_t part) const;

  void Describe(Fields& fields);
};

// The looks of one member's pieces, in the catalogue's order.
struct CostumeData : DataAsset<CostumeData> {
  std::vector<HairItemData> Hair;
  std::vector<BodyItemData> Body;
  std::vector<CostumeItemData> Leg;
  std::vector<AccessoryItemData> Accessory;

  // Null for an id without an entry.
  const HairItemData* GetHairItemData(std::string_view ID) const;
  const BodyItemData* GetBodyItemData(std::string_view ID) const;
  const CostumeItemData* GetLegItemData(std::string_view ID) const;
  const AccessoryItemData* GetAccessoryItem(std::string_view ID) const;
  const CostumeItemData* GetItemData(Define::COSTUME_ITEM_TYPE type, std::string_view ID) const;

  // Each entry takes the id of the catalogue's piece at its position, as far as there are any.
  void SetHairID(const CostumeItemsType& pieces);
  void SetBodyID(const CostumeItemsType& pieces);
  void SetLegID(const CostumeItemsType& pieces);
  void SetAccessoryID(const CostumeItemsType& pieces);

  void Describe(Fields& fields);
};

}  // namespace zarvo
