/*
 * Checks the conversions between sheet texts, enums and their numbers. The enums for members,
 * colours, stems and costumes are numbered differently, so the tests walk through whole ranges to
 * catch a table that has slipped against its enum.
 */
#include <gtest/gtest.h>

#include "core/Define.h"
#include "platform/base/Names.h"

namespace zarvo::Define {
namespace {

TEST(Define, CellsAreReadByTheirOwnRulesOfCaseAndOrder) {
  // The match is by part of the text and ignores case, so the order of the checks matters: "unlock
  // by DEFAULT" also contains "unlock" but has to give DEFAULT. A text that matches nothing, here
  // the empty one, means PURCHASE.
  const std::pair<const char*, ITEM_STATUS> statuses[] = {{"Unlock", ITEM_STATUS::UNLOCK},
                                                          {"Locked", ITEM_STATUS::LOCK},
                                                          {"unlock by DEFAULT", ITEM_STATUS::DEFAULT},
                                                          {"Used", ITEM_STATUS::USED},
                                                          {"reward", ITEM_STATUS::REWARD},
                                                          {"", ITEM_STATUS::PURCHASE}};
  for (const auto& [cell, status] : statuses) EXPECT_EQ(GetStatus(cell), status) << cell;

  // More texts that fit two answers, where one has to win: HAIR over accessory, KELM over Doral.
  EXPECT_EQ(GetCostumeItemType("accessory for Hair"), COSTUME_ITEM_TYPE::HAIR);
  EXPECT_EQ(GetCostumeItemType("Shoes"), COSTUME_ITEM_TYPE::NONE);
  EXPECT_EQ(GetCostumeCharName("Doral and KELM"), COSTUME_CHAR::KELM);
  EXPECT_EQ(GetGamePlayCharacterName(""), CHARACTERS::UNKNOW);
  EXPECT_EQ(ParseColor("RED"), COLORS::RED);
  // Colours are compared with exact case, unlike the difficulties below, which ignore case but do
  // not trim: "EASY " with its blank gives NONE.
  EXPECT_EQ(ParseColor("Red"), COLORS::GRAY);
  EXPECT_EQ(GetDifficultBy("normal"), GAME_MODE::MEDIUM);
  EXPECT_EQ(GetDifficultBy("EASY "), GAME_MODE::NONE);
  EXPECT_EQ(GetDiscTypeBy("gold"), DISC_TYPE::GOLD);
  EXPECT_EQ(GetVenueRequirement("Teatro Orlune or Prism Dome"), "CV009");
  EXPECT_EQ(GetVenueRequirement("nowhere"), "");
}

TEST(Define, AMembersStemColourAndOutfitsAllLeadToHim) {
  // The costume number of each member, indexed by his play number: member 1 has costume number 3.
  // Stems share the play number and colours lie one higher, so stem 1 leads to colour 2.
  const int inCatalogue[] = {1, 3, 0, 2};
  for (int i = 0; i < 4; ++i) {
    const auto member = static_cast<CHARACTERS>(i);
    EXPECT_EQ(ToInt(ToCostumeCharacterName(member)), inCatalogue[i]);
    EXPECT_EQ(ToGamePlayCharacterName(static_cast<COSTUME_CHAR>(inCatalogue[i])), member);
    EXPECT_EQ(ToGamePlayCharacterName(static_cast<AUDIOS_INDEX>(i)), member);
    EXPECT_EQ(ToGamePlayCharacterName(static_cast<COLORS>(i + 1)), member);
    EXPECT_EQ(ToInt(ToColors(static_cast<AUDIOS_INDEX>(i))), i + 1);
  }
  EXPECT_EQ(ToGamePlayCharacterName(COLORS::GRAY), CHARACTERS::UNKNOW);
  EXPECT_EQ(ToColors(AUDIOS_INDEX::BACK), COLORS::NONE);
  EXPECT_EQ(GetNameCharacter(CHARACTERS::COUNT), "Unknow");
}

TEST(Define, TheTablesOfMovesAndSoundsFollowTheirEnums) {
  for (int i = 0; i < 30; ++i) {
    const auto move = static_cast<SPECIALMOVE_ID_INDEX>(i);
    // Moves 15 to 24 are the ten forms of US03, one for each venue scene, and are spelled with the
    // scene's name: 17 is "us03_" plus VENUE_SCENE[2]. The others go by their enum name.
    const bool isVariant = i >= 15 && i < 25;
    EXPECT_EQ(GetSpecialMoveIdIndexBy(isVariant ? "us03_" + std::string(VENUE_SCENE[i - 15])
                                                : std::string(EnumName(move))),
              move);
  }
  EXPECT_EQ(GetSpecialMoveIdIndexBy("TS01"), SPECIALMOVE_ID_INDEX::NONE);
  EXPECT_EQ(GetStringValue(SFX::DOOR_OPEN), "sfx_mm_studio_door_open");
  EXPECT_EQ(GetEnumValue("SFX_UI_BUY", /*ignoreCase=*/true), SFX::UI_BUY);
  // The same text without the flag: the exact comparison finds nothing and says so with nullopt,
  // not with some default sound.
  EXPECT_EQ(GetEnumValue("SFX_UI_BUY"), std::nullopt);
}

}  // namespace
}  // namespace zarvo::Define
