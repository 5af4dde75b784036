/*
 * Checks the catalogue's queries, its unlock rules and the remote overrides against the catalogue
 * that LoadData reads. Each test starts with that load, then changes records in place through the
 * pointers and references the getters return, and asks the free functions what follows. The
 * override tests go the other way: they seal a JSON text, pass it to an OverrideData function and
 * compare the live records with values read beforehand. All of this works on one shared catalogue,
 * so a change made early in a test is still in force at its end.
 */
#include <functional>

#include <fmt/core.h>

#include "core/catalogue/Database.h"
#include "core/define/Storage.h"
#include "core/profile/VCrypto.h"
#include "core/text/Localization.h"
#include "support/EngineTest.h"

namespace zarvo::Database {
namespace {

using namespace Define;

// GoogleTest builds a new fixture for each test, so the constructor's load runs before each body.
class DatabaseTest : public EngineTest {
 protected:
  DatabaseTest() { LoadData(); }

  // Dereferences the lookup without a check, so the ID must be one the catalogue holds.
  static SongDifficulty& Row(std::string_view id) { return *GetSongDifficultyByID(id); }
  // Encrypts with the key that the override functions expect; a plain JSON text passed to them
  // changes nothing, as the last test shows.
  static std::string Sealed(std::string_view json) { return VCrypto::Encrypt(json, ENCRYPT_KEY_VERSION); }
};

TEST_F(DatabaseTest, VenuesOpenInOrderAsDiscsAreCollected) {
  // Both venues ask for the same 5 discs, so a difference between their answers below comes from
  // the order of opening and not from the disc count.
  GetConcertVenues()[1].discRequirement = GetConcertVenues()[2].discRequirement = 5;
  EXPECT_TRUE(VenueIsAlready(0));
  EXPECT_FALSE(IsUnlockNextVenue());
  EXPECT_EQ(GetLastYearVenueUnlocked(), "1994");

  // 2 + 3 discs reach the requirement of 5 exactly. Both rows are past their gold disc, so each
  // adds one to the gold count, which gives 2.
  Row("SD001").dicsCollect = 2;
  Row("SD002").dicsCollect = 3;
  EXPECT_EQ(GetCurrentDisc(), 5);
  EXPECT_EQ(GetAllDiscType(DISC_TYPE::GOLD), 2);
  EXPECT_TRUE(IsUnlockNextVenue());
  // Venue 2 has its 5 discs too, but venue 1 before it is still closed.
  EXPECT_FALSE(VenueIsAlready(2));
  EXPECT_FALSE(IsSongUnlockedByName("GRVL"));

  SetUnlockConcertVenuesByIndex(1, true);
  // The function tells whether a venue can be opened now, so venue 1 gets false once it is
  // unlocked. A negative index must get a plain false as well, and not a read outside the list.
  for (const int index : {-1, 1, 3, 10}) EXPECT_FALSE(VenueIsAlready(index)) << index;
  EXPECT_TRUE(VenueIsAlready(2));
  EXPECT_EQ(GetLastYearVenueUnlocked(), "1996");
  EXPECT_TRUE(IsSongUnlockedByName("GRVL"));
  EXPECT_TRUE(IsSongUnlockedByName("RUST_SEGMENT"));
}

TEST_F(DatabaseTest, ASongsListLeavesOutTheTutorial) {
  const SongsInVenues& song = *GetSongByDifficultyID("SD000");
  // The size is asserted because the next line indexes the list. The song was found through SD000,
  // yet the list starts with its Easy row.
  ASSERT_EQ(GetSongDifficulty(song.ID).size(), 3);
  EXPECT_EQ(GetSongDifficulty(song.ID)[0]->levelDesign, "VANE_Easy");
  // The index is a position within one venue: the same song is first in CV005 and second in CV001,
  // and an unknown venue gives -1.
  EXPECT_EQ(GetSongIndexOfVenueBy("CV005", song.ID), 0);
  EXPECT_EQ(GetSongIndexOfVenueBy("CV001", song.ID), 1);
  EXPECT_EQ(GetSongIndexOfVenueBy("none", song.ID), -1);
}

TEST_F(DatabaseTest, AResultUnlocksWhatRequiresItAndSaysSo) {
  // The messages compared below are made of localized text, so this has to come before the first
  // unlock.
  Localization::Instance().Init();
  SongDifficulty& medium = Row("SD002");
  medium.dicsCollect = 1;
  // One disc on SD002 is too few for SD003 and two are enough. The repeated call further down
  // returns an empty text because SD003 is open by then: the message names what this call
  // unlocked, not what is unlocked.
  EXPECT_EQ(UnlockNextSongDifficuty(medium), "");
  medium.dicsCollect = 2;
  EXPECT_EQ(UnlockNextSongDifficuty(medium), "Unlocked:Blown Fuse Friday Hard");
  EXPECT_TRUE(Row("SD003").unlocked);
  EXPECT_EQ(UnlockNextSongDifficuty(medium), "");

  // Makes two closed rows depend on SD001, so that a single result unlocks both. The message then
  // has a line break before each entry, while the message for one entry above has none.
  for (const char* id : {"SD004", "SD010"}) {
    Row(id).unlocked = false;
    Row(id).requirementFrom = "SD001";
  }
  EXPECT_EQ(UnlockNextSongDifficuty(Row("SD001")), "");
  Row("SD001").dicsCollect = 1;
  EXPECT_EQ(UnlockNextSongDifficuty(Row("SD001")),
            "\nUnlocked:Rust on the Radiator Easy\nUnlocked:Hubcap Moon Easy");
}

TEST_F(DatabaseTest, MovesAndPiecesAreFoundThroughTheirMember) {
  EXPECT_EQ(GetDefaultSpecialMove(CHARACTERS::DORAL_HESK), SPECIALMOVE_ID_INDEX::DS01);
  EXPECT_EQ(GetDefaultSpecialMove(CHARACTERS::ZARVO_BAND), SPECIALMOVE_ID_INDEX::NONE);
  EXPECT_FALSE(IsSpecialMoveUnlocked(CHARACTERS::ULVO_PARDEL, SPECIALMOVE_ID_INDEX::US03));
  // The status sits on the shop item, and the move US03 is looked up through it, so changing the
  // item is enough to unlock the move for its owner. The same move asked of another member stays
  // locked.
  GetSMItem("Ulvo_TeaBreak")->status = static_cast<ITEM_STATUS>(1);
  EXPECT_TRUE(IsSpecialMoveUnlocked(CHARACTERS::ULVO_PARDEL, SPECIALMOVE_ID_INDEX::US03));
  EXPECT_FALSE(IsSpecialMoveUnlocked(CHARACTERS::KELM_ORRIN, "US03"));

  // Marking NONE must be harmless, since a member may have no default move, as ZARVO_BAND shows
  // above.
  MarkSpecialMoveUsed(CHARACTERS::ULVO_PARDEL, SPECIALMOVE_ID_INDEX::NONE);
  MarkSpecialMoveUsed(CHARACTERS::ULVO_PARDEL, SPECIALMOVE_ID_INDEX::US03);
  EXPECT_TRUE(IsSpecialMoveUsed(CHARACTERS::ULVO_PARDEL, "US03"));
  EXPECT_EQ(GetCostumeFromItem("TP_Dust"), GetCostume(COSTUME_CHAR::TAVO, 3));
}

TEST_F(DatabaseTest, RemoteRowsApplyUnlessTheyWouldBreakPlay) {
  GetCostume(COSTUME_CHAR::TAVO, 1)->ID = "A";
  GetCostume(COSTUME_CHAR::TAVO, 2)->ID = "B";
  // A copy, not a reference: the overrides write to the live catalogue, and a reference would show
  // the new values on both sides of the comparison. It is taken after the renaming, so its rows
  // are those called A and B.
  const Catalogue before = GetCatalogue();
  // Three entries must leave A alone: an owner who is no member, a null in place of a row, and a
  // negative price. The null does not stop the reading, because B after it is applied, with its
  // text "7.9" cut to 7.
  OverrideDataCostume(Sealed(R"({"CostumeConfig": [{"ID": "A", "Owner": "Nobody", "Price": 1}, null,
      {"ID": "A", "Owner": "Tavo", "Price": -5}, {"ID": "B", "Owner": "Tavo", "Price": "7.9"}]})"));
  EXPECT_EQ(GetCostume("A")->price, before.costumeStore.costumeChars[0].costumes[1].price);
  EXPECT_EQ(GetCostume("B")->price, 7);

  OverrideDataSpecialMove(Sealed(R"({"SpecialMoveItem": [{"ID": "KS02", "User": "Kelm", "Price": 9}]})"));
  EXPECT_EQ(GetSMItem("KS02")->price, 9);

  // Cells are judged one by one here: CV002 keeps its year because "soon" is no number, but takes
  // the new disc requirement. The numeric year 1999 is stored as text.
  OverrideDataConcertVenue(
      Sealed(R"({"Concert Venues": [{"ID": "CV002", "Year": "soon", "DiscRequirement": 1},
      {"ID": "CV099", "Year": 1}, {"ID": "CV003", "Year": 1999, "DiscRequirement": 2}]})"));
  EXPECT_EQ(GetConcertVenues()[1].year, before.concertVenues[1].year);
  EXPECT_EQ(GetConcertVenues()[1].discRequirement, 1);
  EXPECT_EQ(GetConcertVenues()[2].year, "1999");
  EXPECT_EQ(GetConcertVenues()[2].discRequirement, 2);

  // The three scores are judged together and must be above zero and strictly ascending. SD001
  // fails first with SS 0 and then with SG equal to SP (3 and 3), so its platinum score stays; 1,
  // 2, 3 for SD002 passes.
  OverrideDataSongDifficulty(Sealed(R"({"Sheet": [{"ID": "SD999", "SS": 1, "SG": 2, "SP": 3},
      {"ID": "SD001", "SS": 0, "SG": 2, "SP": 3}, {"ID": "SD001", "SS": 1, "SG": 3, "SP": 3},
      {"ID": "SD002", "SS": 1, "SG": 2, "SP": 3, "RS": 4, "RG": 5, "RP": 6}]})"),
                             "Sheet");
  EXPECT_EQ(Row("SD001").scoreToGainPlatinum, before.songDifficulty[1].scoreToGainPlatinum);
  EXPECT_EQ(Row("SD002").scoreToGainGold, 2);
  EXPECT_EQ(Row("SD002").coinsRewardOnPlatinum, 6);
}

// Some of the refused numbers fit an int, such as a price of 2000000000 or 1000 discs, so there is
// an upper limit as well. A price of -0.9 would become 0 if it were cut first, so its sign has to
// count before the cut.
TEST_F(DatabaseTest, AHostileRemoteCellLeavesItsFieldAsTheCatalogueHasItAndTheRestOfTheRowApplies) {
  // Each row holds one hostile cell, and maybe a good one in another column.
  const struct {
    std::string_view sheet, column, row;
    // A function and not a value, because the field is read once before the override and once
    // after it.
    std::function<int()> kept;
    // Tells whether the good cell of the same row arrived; a case without such a check falls back
    // to this default, which passes.
    std::function<bool()> applied = [] { return true; };
  } cases[] = {
      {"CostumeConfig", "Price", R"({"ID": "TAVO_COSTUME_02", "Owner": "Tavo", "Price": "abc"})",
       [] { return GetCostume("TAVO_COSTUME_02")->price; }},
      {"CostumeConfig", "Price", R"({"ID": "TAVO_COSTUME_02", "Owner": "Tavo", "Price": ""})",
       [] { return GetCostume("TAVO_COSTUME_02")->price; }},
      {"CostumeConfig", "Price", R"({"ID": "TAVO_COSTUME_02", "Owner": "Tavo", "Price": 1e300})",
       [] { return GetCostume("TAVO_COSTUME_02")->price; }},
      {"CostumeConfig", "Price", R"({"ID": "TAVO_COSTUME_02", "Owner": "Tavo", "Price": "nan"})",
       [] { return GetCostume("TAVO_COSTUME_02")->price; }},
      {"CostumeConfig", "Price", R"({"ID": "TAVO_COSTUME_02", "Owner": "Tavo", "Price": -0.9})",
       [] { return GetCostume("TAVO_COSTUME_02")->price; }},
      {"CostumeConfig", "Price", R"({"ID": "TAVO_COSTUME_02", "Owner": "Tavo"})",
       [] { return GetCostume("TAVO_COSTUME_02")->price; }},
      {"CostumeConfig", "Price", R"({"ID": "TAVO_COSTUME_02", "Owner": "Tavo", "Price": 2000000000})",
       [] { return GetCostume("TAVO_COSTUME_02")->price; }},
      {"SpecialMoveItem", "Price", R"({"ID": "KS02", "User": "Kelm", "Price": "x"})",
       [] { return GetSMItem("KS02")->price; }},
      {"Concert Venues", "Year", R"({"ID": "CV002", "Year": "soon", "DiscRequirement": 3})",
       [] { return std::stoi(GetConcertVenues()[1].year); },
       [] { return GetConcertVenues()[1].discRequirement == 3; }},
      {"Concert Venues", "DiscRequirement", R"({"ID": "CV002", "Year": 1999})",
       [] { return GetConcertVenues()[1].discRequirement; },
       [] { return GetConcertVenues()[1].year == "1999"; }},
      {"Concert Venues", "DiscRequirement", R"({"ID": "CV002", "Year": 1998, "DiscRequirement": "x"})",
       [] { return GetConcertVenues()[1].discRequirement; },
       [] { return GetConcertVenues()[1].year == "1998"; }},
      {"Concert Venues", "DiscRequirement", R"({"ID": "CV002", "Year": 1997, "DiscRequirement": -1})",
       [] { return GetConcertVenues()[1].discRequirement; }},
      {"Concert Venues", "DiscRequirement", R"({"ID": "CV002", "Year": 1997, "DiscRequirement": 1000})",
       [] { return GetConcertVenues()[1].discRequirement; }},
      {"Sheet", "RS", R"({"ID": "SD002", "SS": 10, "SG": 20, "SP": 30, "RS": "x", "RG": 5})",
       [] { return Row("SD002").coinsRewardOnSilver; }, [] { return Row("SD002").coinsRewardOnGold == 5; }},
      {"Sheet", "RS", R"({"ID": "SD002", "SS": 10, "SG": 20, "SP": 30, "RS": 1e300, "RG": 6})",
       [] { return Row("SD002").coinsRewardOnSilver; }, [] { return Row("SD002").coinsRewardOnGold == 6; }},
      {"Sheet", "RP", R"({"ID": "SD002", "SS": 10, "SG": 20, "SP": 30, "RG": 7})",
       [] { return Row("SD002").coinsRewardOnPlatinum; }, [] { return Row("SD002").coinsRewardOnGold == 7; }},
      {"Sheet", "RP", R"({"ID": "SD002", "SS": 10, "SG": 20, "SP": 30, "RP": 2000000000})",
       [] { return Row("SD002").coinsRewardOnPlatinum; }},
      {"Sheet", "SS", R"({"ID": "SD002", "SS": "abc", "SG": 11, "SP": 31})",
       [] { return Row("SD002").scoreToGainSilver; }, [] { return Row("SD002").scoreToGainGold == 11; }},
  };
  // Overrides pile up from case to case, so each one compares with the value just before it. For
  // the same reason the good cells differ between cases (RG is 5, 6, then 7): a value left by an
  // earlier case cannot pass for a new one.
  for (const auto& [sheet, column, row, kept, applied] : cases) {
    // Doubled braces are literal braces to fmt, so the result has the form {"Sheet": [row]}.
    const std::string value = Sealed(fmt::format(R"({{"{}": [{}]}})", sheet, row));
    const int before = kept();
    // Without this a line logged for an earlier case could satisfy the check below.
    log.clear();
    if (sheet == "CostumeConfig") OverrideDataCostume(value);
    if (sheet == "SpecialMoveItem") OverrideDataSpecialMove(value);
    if (sheet == "Concert Venues") OverrideDataConcertVenue(value);
    if (sheet == "Sheet") OverrideDataSongDifficulty(value, sheet);
    EXPECT_EQ(kept(), before) << row;
    EXPECT_TRUE(applied()) << row;
    // One and the same line has to name the sheet, the row, counted from 1, and the column.
    EXPECT_THAT(log,
                testing::Contains(testing::AllOf(testing::HasSubstr(fmt::format("\"{}\", row 1", sheet)),
                                                 testing::HasSubstr(fmt::format("column \"{}\"", column)))))
        << row;
  }
}

TEST_F(DatabaseTest, ARemoteSheetOfManyBadRowsLogsAFewLines) {
  // The first row stands outside the loop because the others bring their own leading comma.
  // Together they make 100 bad rows.
  std::string rows = R"({"ID": "KS02", "User": "Kelm", "Price": "x"})";
  for (int i = 0; i < 99; ++i) rows += R"(, {"ID": "KS02", "User": "Kelm", "Price": "x"})";
  log.clear();
  OverrideDataSpecialMove(Sealed(fmt::format(R"({{"SpecialMoveItem": [{}]}})", rows)));
  // 20 lines for single rows and one that sums up the rest: 100 - 20 = 80.
  EXPECT_EQ(log.size(), 21);
  EXPECT_THAT(log.back(), testing::HasSubstr("80 more lines"));
}

TEST_F(DatabaseTest, ARemoteValueThatCannotBeReadChangesNothing) {
  const std::string sheet = R"({"Concert Venues": [{"ID": "CV001", "Year": 1}]})";
  // In turn: nothing, an unsealed text, a text sealed with another key, a JSON text cut by its
  // last bracket, a list at the top, and an object without the sheet. Had one of the first
  // readable rows been applied, the year would be "1".
  for (const std::string& value :
       {std::string(), sheet, VCrypto::Encrypt(sheet, std::string(32, 'k')),
        Sealed(sheet.substr(0, sheet.size() - 1)), Sealed("[]"), Sealed(R"({"Other": []})")}) {
    OverrideDataConcertVenue(value);
    EXPECT_EQ(GetConcertVenues()[0].year, "1994");
  }
}

}  // namespace
}  // namespace zarvo::Database
