/*
 * Turns the words of sheet cells into the enums of a career. Statuses and piece types are found by
 * a word anywhere in the text, while a disc must match an enumerator's name as a whole.
 */
#include "core/define/Career.h"

#include <initializer_list>

#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::Define {
namespace {

// The first listed word that occurs wins, wherever it stands in the text. Only the text is
// lower-cased, so the words must be in lower case already.
template <class E>
E FirstContained(std::string_view text, std::initializer_list<std::pair<std::string_view, E>> words,
                 E otherwise) {
  const std::string lower = ToLower(text);
  for (const auto& [word, value] : words) {
    if (Contains(lower, word)) return value;
  }
  return otherwise;
}

}  // namespace

ITEM_STATUS GetStatus(std::string_view text) {
  using enum ITEM_STATUS;
  // "unlock" comes before "lock", which it contains.
  return FirstContained(text,
                        {{COSTUME_VALUE::DEFAULT, DEFAULT},
                         {COSTUME_VALUE::UNLOCK, UNLOCK},
                         {COSTUME_VALUE::LOCK, LOCK},
                         {COSTUME_VALUE::PURCHASE, PURCHASE},
                         {COSTUME_VALUE::REWARD, REWARD},
                         {COSTUME_VALUE::USED, USED}},
                        PURCHASE);
}

COSTUME_ITEM_TYPE GetCostumeItemType(std::string_view text) {
  using enum COSTUME_ITEM_TYPE;
  // "Pant_Hair" gives LEG, because "pant" is listed before "hair".
  return FirstContained(text,
                        {{COSTUME_VALUE::TORSO, BODY},
                         {COSTUME_VALUE::PANT, LEG},
                         {COSTUME_VALUE::HAIR, HAIR},
                         {COSTUME_VALUE::ACCESSORY, ACCESSORY}},
                        NONE);
}

DISC_TYPE GetDiscTypeBy(std::string_view text) {
  // The enumerators are in capitals, so "Gold" is raised to "GOLD" before the lookup.
  return EnumFromName<DISC_TYPE>(ToUpper(text)).value_or(DISC_TYPE::NONE);
}

}  // namespace zarvo::Define
