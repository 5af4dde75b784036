/*
 * Ties a board button to its catalogue record and shows that record's state through the lock,
 * check mark and note. Status changes go through UpdateStatus, which writes the record first and
 * then sets the marks from it.
 */
#include "career/customization/CustomizationItem.h"

#include "career/wardrobe/Shop.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"

namespace zarvo {

// One of the two pointers must be set, and costumeItem wins if both are.
Item& CustomizationItem::Record() const { return costumeItem ? static_cast<Item&>(*costumeItem) : *smItem; }

void CustomizationItem::SetTextID(std::string_view text) { textID->SetText(text); }

void CustomizationItem::SetSprite(Asset<Sprite> sprite) { imgItem->sprite = std::move(sprite); }

void CustomizationItem::UpdateStatus(Define::ITEM_STATUS status) {
  using enum Define::ITEM_STATUS;
  Record().status = status;
  // Any other status is stored, but the marks keep their last look.
  if (status != DEFAULT && status != PURCHASE && !IsSpare(status)) return;
  checkMark->SetActive(status == DEFAULT);
  lockStatus->SetActive(status == PURCHASE);
  objNote->SetActive(IsSpare(status) && Record().newStatus == Define::NEW_STATUS::NEW);
}

void CustomizationItem::Describe(Fields& fields) {
  fields.Required("select", select);
  fields.Required("checkMark", checkMark);
  fields.Required("lockStatus", lockStatus);
  fields.Required("objNote", objNote);
  fields.Required("textID", textID);
  fields.Required("imgItem", imgItem);
}

}  // namespace zarvo
