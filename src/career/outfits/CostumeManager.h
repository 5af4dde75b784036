#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "career/outfits/CharacterCostume.h"
#include "core/define/Band.h"
#include "core/runtime/Singleton.h"

namespace zarvo {

// Dresses the members' models, passes an outfit's status on to its pieces, and reports what is bought
// and worn. It also remembers what the outfit screens show.
class CostumeManager final : public Singleton<CostumeManager> {
 public:
  std::vector<Handle<CharCostumeUI>> shopCharCostumeUIs;

  Define::COSTUME_CHAR& CharIndex() { return currentCharIndex; }
  // A position in that member's outfits.
  int& CostumeIndex() { return currentCosIndex; }

  const CostumeData& GetCostumeData(Define::COSTUME_CHAR member) const;
  // Gives the entries of all four members the ids of the catalogue's pieces, by position.
  void InitID();

  void UpdateCostume(Define::COSTUME_CHAR member, const CharacterCostume& rig, const Costume& outfit) const;
  static void UpdateCostume(SceneObject& object, const Asset<Material>& material) { PutOn(object, material); }

  static void SetStatusCostumeItems(Define::COSTUME_CHAR member, const Costume& outfit);
  static void SetStatusCostumeItems(Define::COSTUME_CHAR member, const Costume& outfit,
                                    Define::ITEM_STATUS status);
  static const std::string& GetItemID(const Costume& outfit, Define::COSTUME_ITEM_TYPE slot);

  static void TrackFullSetItemCurrencySpend(int coinBalance, const Costume& outfit);
  static void TrackFullSetItemEquipped(const Costume& oldOutfit, const Costume& newOutfit);
  // For one piece or special move. The event does not tell the slot.
  static void TrackItemCurrencySpend(int coinBalance, int price, std::string_view id,
                                     Define::COSTUME_ITEM_TYPE slot = Define::COSTUME_ITEM_TYPE::NONE);
  static void TrackItemUnlocked(std::string_view id);
  // A blank id is no piece. Sends nothing when nothing changes.
  static void TrackItemEquipped(std::string_view oldID, std::string_view newID, Define::COSTUME_CHAR member,
                                Define::COSTUME_ITEM_TYPE slot);

  void Describe(Fields& fields) override;

 private:
  std::array<Asset<CostumeData>, Define::kMemberCount> listCostumeData;
  Define::COSTUME_CHAR currentCharIndex = Define::COSTUME_CHAR::TAVO;
  int currentCosIndex = 0;
};

}  // namespace zarvo
