/*
 * Converts between the ways of referring to a band member: catalogue order, stage order, name,
 * stem and colour. Each conversion between these finds a row in one table and reads another field
 * of it, with a shared fallback row when nothing matches. Special move ids are looked up apart
 * from that, by their position in their own list.
 */
#include "core/define/Band.h"

#include <algorithm>

#include "platform/base/Names.h"
#include "platform/base/Strings.h"

namespace zarvo::Define {
namespace {

struct Member {
  COSTUME_CHAR inCatalogue;
  CHARACTERS onStage;
  std::string_view word;
  std::string_view name;
  AUDIOS_INDEX stem;
  COLORS color;
};

using enum CHARACTERS;

// The enums number the members differently, so a cast cannot replace this table:
// COSTUME_CHAR::TAVO is 0, but 0 on stage is KELM_ORRIN. No two rows share a value in any field,
// which keeps lookups in both directions unambiguous.
constexpr Member kMembers[] = {
    {COSTUME_CHAR::TAVO, TAVO_VELMANE, TavoName, "Tavo Velmane", AUDIOS_INDEX::VOCAL, COLORS::GREEN},
    {COSTUME_CHAR::KELM, KELM_ORRIN, KelmName, "Kelm Orrin", AUDIOS_INDEX::GUITAR, COLORS::CYAN},
    {COSTUME_CHAR::ULVO, ULVO_PARDEL, UlvoName, "Ulvo Pardel", AUDIOS_INDEX::BASS, COLORS::YELLOW},
    {COSTUME_CHAR::DORAL, DORAL_HESK, DoralName, "Doral Hesk", AUDIOS_INDEX::DRUM, COLORS::RED},
};
// Its fields are the answers for a failed lookup, so callers get NONE or UNKNOW and need no null
// check.
constexpr Member kNobody = {COSTUME_CHAR::NONE, UNKNOW, "", "Unknow", AUDIOS_INDEX::COUNT, COLORS::NONE};

template <class T>
const Member& MemberWith(T Member::*field, T value) {
  const auto found = std::ranges::find(kMembers, value, field);
  return found != std::end(kMembers) ? *found : kNobody;
}

// Rows are tried in table order, not text order: a text with both "kelm" and "tavo" gives Tavo.
const Member& MemberNamedIn(std::string_view text) {
  const std::string lower = ToLower(text);
  for (const Member& member : kMembers) {
    if (Contains(lower, member.word)) return member;
  }
  return kNobody;
}

}  // namespace

COSTUME_CHAR GetCostumeCharName(std::string_view text) { return MemberNamedIn(text).inCatalogue; }

CHARACTERS GetGamePlayCharacterName(std::string_view text) { return MemberNamedIn(text).onStage; }

COLORS ParseColor(std::string_view text) {
  for (const Member& member : kMembers) {
    // The text is compared as it stands, so "RED" matches and "red" falls through to GRAY.
    if (text == EnumName(member.color)) return member.color;
  }
  return COLORS::GRAY;
}

SPECIALMOVE_ID_INDEX GetSpecialMoveIdIndexBy(std::string_view id) {
  const auto found = std::ranges::find(SPECIALMOVE_STR_ID, ToLower(id), ToLower);
  if (found == SPECIALMOVE_STR_ID.end()) return SPECIALMOVE_ID_INDEX::NONE;
  // The position becomes the enum value, so the list and SPECIALMOVE_ID_INDEX must stay in the
  // same order. For example, "ts11" is found at position 1, which is TS11.
  return static_cast<SPECIALMOVE_ID_INDEX>(found - SPECIALMOVE_STR_ID.begin());
}

COSTUME_CHAR ToCostumeCharacterName(CHARACTERS member) {
  return MemberWith(&Member::onStage, member).inCatalogue;
}

CHARACTERS ToGamePlayCharacterName(COSTUME_CHAR member) {
  return MemberWith(&Member::inCatalogue, member).onStage;
}

// MERGE_OTHERS and BACK have no row, and so give UNKNOW.
CHARACTERS ToGamePlayCharacterName(AUDIOS_INDEX stem) { return MemberWith(&Member::stem, stem).onStage; }

CHARACTERS ToGamePlayCharacterName(COLORS color) { return MemberWith(&Member::color, color).onStage; }

COLORS ToColors(AUDIOS_INDEX stem) { return MemberWith(&Member::stem, stem).color; }

std::string_view GetNameCharacter(CHARACTERS member) {
  // The whole band has no row in the table, so it is answered before the lookup, which would name
  // it "Unknow".
  return member == ZARVO_BAND ? "Zarvo Band" : MemberWith(&Member::onStage, member).name;
}

}  // namespace zarvo::Define
