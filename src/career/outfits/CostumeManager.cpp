/*
 * Links the catalogue's costume pieces to their looks, writes status changes into the catalogue,
 * and turns purchases and changes of outfit into telemetry events. InitID pairs looks with piece
 * ids, and GetCostumeData then serves them to UpdateCostume. The status and tracking methods are
 * static and never touch those looks; they walk an outfit slot by slot through kSlots and
 * GetItemID. The calls for a whole outfit are built from the calls for one piece, so both send the
 * same events.
 */
#include "career/outfits/CostumeManager.h"

#include "career/outfits/CostumeData.h"
#include "core/catalogue/Database.h"
#include "platform/engine/Log.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {
namespace {

using Define::COSTUME_CHAR;
using Define::ITEM_STATUS;
using Define::NEW_STATUS;
using Slot = Define::COSTUME_ITEM_TYPE;

constexpr std::array kSlots = {Slot::HAIR, Slot::BODY, Slot::LEG, Slot::ACCESSORY};
// Found by Index(slot), not by position in kSlots, so the order here has to follow the values of
// the slot enum.
constexpr std::array kSlotLabels = {"Hair:", "Body:", "Leg:", "accessory:"};

bool IsBlank(std::string_view id) { return Trim(id).empty(); }

// A piece that is worn has been seen, and one that becomes owned is new only once.
NEW_STATUS NewMarkAfter(ITEM_STATUS status, NEW_STATUS mark) {
  if (status == ITEM_STATUS::DEFAULT) return NEW_STATUS::DONE;
  // Unlocking turns NONE into NEW, but a piece already at DONE stays DONE when it is unlocked
  // again. Other statuses leave the mark alone.
  return status == ITEM_STATUS::UNLOCK && mark == NEW_STATUS::NONE ? NEW_STATUS::NEW : mark;
}

std::optional<Tracking::EquipType> ChangeBetween(std::string_view oldID, std::string_view newID) {
  using enum Tracking::EquipType;
  // Two blank ids count as equal even if they differ in spaces. Past this line at most one id is
  // blank: "" to "B" is EQUIP, "A" to "" is UN_EQUIP, "A" to "B" is EQUIP_CHANGED.
  if (oldID == newID || (IsBlank(oldID) && IsBlank(newID))) return std::nullopt;
  if (IsBlank(oldID)) return TRACKING_EQUIP_TYPE_EQUIP;
  return IsBlank(newID) ? TRACKING_EQUIP_TYPE_UN_EQUIP : TRACKING_EQUIP_TYPE_EQUIP_CHANGED;
}

}  // namespace

const CostumeData& CostumeManager::GetCostumeData(COSTUME_CHAR member) const {
  // Stands in for a member without loaded looks, so that callers get a valid reference whose lists
  // are empty.
  static const CostumeData kNothing;
  const Asset<CostumeData>& looks = listCostumeData.at(Index(member));
  return looks ? *looks : kNothing;
}

void CostumeManager::InitID() {
  for (std::size_t index = 0; index < listCostumeData.size(); ++index) {
    const auto member = static_cast<COSTUME_CHAR>(index);
    // Works on a copy, so the loaded asset keeps its own ids. The copy then replaces it in the
    // list, so a reference taken from GetCostumeData earlier should not be kept across this call.
    auto looks = std::make_shared<CostumeData>(GetCostumeData(member));
    looks->SetHairID(Database::GetCostumeItemsType(member, Slot::HAIR));
    looks->SetBodyID(Database::GetCostumeItemsType(member, Slot::BODY));
    looks->SetLegID(Database::GetCostumeItemsType(member, Slot::LEG));
    looks->SetAccessoryID(Database::GetCostumeItemsType(member, Slot::ACCESSORY));
    listCostumeData[index] = std::move(looks);
  }
}

void CostumeManager::UpdateCostume(COSTUME_CHAR member, const CharacterCostume& rig,
                                   const Costume& outfit) const {
  rig.Wear(outfit, GetCostumeData(member));
}

void CostumeManager::SetStatusCostumeItems(COSTUME_CHAR member, const Costume& outfit) {
  SetStatusCostumeItems(member, outfit, outfit.status);
}

void CostumeManager::SetStatusCostumeItems(COSTUME_CHAR member, const Costume& outfit, ITEM_STATUS status) {
  for (const Slot slot : kSlots) {
    CostumeItem* piece = Database::GetCostumeItem(member, slot, GetItemID(outfit, slot));
    // An id without a piece in the catalogue, such as that of an empty slot, is passed over.
    if (!piece) continue;
    piece->status = status;
    piece->newStatus = NewMarkAfter(status, piece->newStatus);
    Log::Info("{}{} {}", kSlotLabels[Index(slot)], piece->ID, EnumName(status));
  }
}

const std::string& CostumeManager::GetItemID(const Costume& outfit, Slot slot) {
  // Throws if the outfit has no place for the slot.
  return outfit.costumeItemIDs.at(Index(slot));
}

void CostumeManager::TrackFullSetItemCurrencySpend(int coinBalance, const Costume& outfit) {
  // The outfit is one purchase at its full price, followed by an unlock for each piece: with only
  // hair and body filled, that is one spend event and two unlock events.
  TrackItemCurrencySpend(coinBalance, outfit.price, outfit.ID);
  for (const std::string& id : outfit.costumeItemIDs) {
    if (!IsBlank(id)) TrackItemUnlocked(id);
  }
}

void CostumeManager::TrackItemUnlocked(std::string_view id) {
  PavixModule::SendUnlockedEvent(Tracking::ItemName{}, Tracking::Difficulty::TRACKING_DIFFICULTY_NONE,
                                 PavixModule::GetItemNameTracking(id), Tracking::Tours::TRACKING_TOURS_NONE);
}

void CostumeManager::TrackFullSetItemEquipped(const Costume& oldOutfit, const Costume& newOutfit) {
  for (const Slot slot : kSlots)
    TrackItemEquipped(GetItemID(oldOutfit, slot), GetItemID(newOutfit, slot), newOutfit.character, slot);
}

void CostumeManager::TrackItemCurrencySpend(int coinBalance, int price, std::string_view id, Slot) {
  PavixModule::SendCurrencySpentEvent(coinBalance, price, /*itemAmount=*/1,
                                      PavixModule::GetItemNameTracking(id),
                                      Tracking::SpendAction::TRACKING_SPEND_ACTION_UNLOCK);
}

void CostumeManager::TrackItemEquipped(std::string_view oldID, std::string_view newID, COSTUME_CHAR member,
                                       Slot slot) {
  const std::optional<Tracking::EquipType> change = ChangeBetween(oldID, newID);
  // Leaves the slot's time running, since the same piece is still worn.
  if (!change) return;
  PavixModule& telemetry = PavixModule::Instance();
  PavixModule::SendItemEquippedEvent(PavixModule::GetItemNameTracking(newID),
                                     PavixModule::GetItemNameTracking(oldID), *change,
                                     telemetry.GetEquipItemTimeSpent(member, slot));
  // Has to follow the event, which reports the time spent with the old piece.
  telemetry.ResetEquipItemTimeSpent(member, slot);
}

void CostumeManager::Describe(Fields& fields) {
  fields.Required("listCostumeData", listCostumeData);
  fields("shopCharCostumeUIs", shopCharCostumeUIs);
}

}  // namespace zarvo
