/*
 * Checks how the balance file becomes catalogue records, from single cells up to the whole file.
 * The cell test parses a small text directly, while the loader tests write their own balance file
 * as a resource and run LoadData on it. The last test takes the real file instead, damages one
 * rule at a time and looks for the matching fault in what CheckCatalogue returns. Rows that fit
 * nowhere are skipped with a log line, but a broken structure ends the load with a ContentError.
 */
#include "catalogue/CatalogueRules.h"
#include "core/catalogue/Database.h"
#include "core/catalogue/Sheet.h"
#include "platform/assets/Resources.h"
#include "platform/base/Error.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::string_view kFile = "Database/Zarvo_balance_new.json";

class LoaderTest : public EngineTest {
 protected:
  // Of two members with one name the later counts, so `sheets` takes the place of empty ones.
  void Load(std::string_view sheets) {
    // Names the sheets with empty content because a sheet that is absent altogether is an error,
    // as a later test shows. A test then has to pass just the sheets it is about.
    WriteResource(kFile,
                  R"({"Concert Venues": [], "Songs In Venues": [], "Song Difficulty": [], "Costume": [],
        "CostumeItem": [], "SpecialMoveItem": [], "Archive": [], "ArchiveInfo": [], "ArchiveFact": [],
        "Achievement": [], "RockMeter": [{"ID": 1}], )" +
                      std::string(sheets) + "}");
    Database::LoadData();
  }
};

TEST(SheetRow, CellsConvertByTheirText) {
  const struct {
    std::string cell, text;
    int number;
    bool on;
  } cases[] = {
      {"150.9", "150.9", 150, true},
      {"1994.0", "1994", 1994, true},
      {R"(" +1.5e2 ")", " +1.5e2 ", 150, true},
      {"-2.7", "-2.7", -2, true},
      {R"("yes")", "yes", 0, true},
      {R"("0")", "0", 0, true},
      {R"("FALSE")", "FALSE", 0, false},
      {"false", "false", 0, false},
      {R"("")", "", 0, false},
      {"null", "", 0, false},
      {R"("1e99")", "1e99", 0, true},
      {R"("nan")", "nan", 0, true},
  };
  for (const auto& [cell, text, number, on] : cases) {
    // The cell goes in as raw JSON, so the quotes in the table decide whether it is a text or a
    // number. A number loses an empty fraction in its text form: 1994.0 reads as "1994".
    const SheetRow row = ParseSheets(R"({"S": [{"C": )" + cell + "}]}")[0].rows[0];
    EXPECT_EQ(row.Text("C"), text);
    // Cuts towards zero (150.9 to 150, -2.7 to -2) and accepts blanks, a plus sign and an exponent
    // in a text. What is no number or does not fit an int, such as "1e99", gives 0.
    EXPECT_EQ(row.Int("C"), number) << cell;
    // Off are false in either case of letters, an empty text and null. The text "0" counts as on.
    EXPECT_EQ(row.Bool("C"), on) << cell;
  }
}

TEST_F(LoaderTest, ReadsUpToTheEndOfASheetAndSkipsRowsThatBelongNowhere) {
  // The venues come as an object, whose members are read in file order and not by key: B is 0 and
  // A is 1. The empty ID ends the sheet, so C is not read. Among the pieces X has no known owner
  // and Y no known type, Z is kept, and the null ends the sheet before W.
  Load(R"("Concert Venues": {"z": {"ID": "B"}, "a": {"ID": "A"}, "b": {"ID": ""}, "c": {"ID": "C"}},
      "CostumeItem": [{"ID": "X", "Owner": "Roadie", "Type": "Torso"}, {"ID": "Y", "Owner": "Ulvo", "Type": "Shoes"},
                      {"ID": "Z", "Owner": "Ulvo", "Type": "Torso"}, null, {"ID": "W", "Owner": "Ulvo", "Type": "Hair"}])");
  ASSERT_EQ(Database::GetConcertVenues().size(), 2);
  EXPECT_EQ(Database::GetVenueIndexBy("A"), 1);
  EXPECT_EQ(Database::GetCatalogue().AllPieces().size(), 1);
  EXPECT_TRUE(Database::GetCostumeItem(Define::COSTUME_CHAR::ULVO, Define::COSTUME_ITEM_TYPE::BODY, "Z"));
  EXPECT_THAT(log, Contains(HasSubstr("X of \"CostumeItem\" names no member")));
}

TEST_F(LoaderTest, ABrokenCatalogueIsAnErrorThatSaysWhere) {
  // A requirement has to be whole, so 1.5 is refused, and the error names both the column and the
  // row.
  EXPECT_THAT([&] { Load(R"("Achievement": [{"ID": "AC07", "REQUIREMENT_1": 1.5}])"); },
              ThrowsMessage<ContentError>(HasSubstr("\"REQUIREMENT_1\" of AC07")));
  WriteResource(kFile, R"({"Concert Venues": []})");
  EXPECT_THAT(Database::LoadData, ThrowsMessage<ContentError>(HasSubstr("\"Songs In Venues\" is missing")));
  // Nesting this deep must end in an error, not in a parser that recurses until the stack runs
  // out.
  WriteResource(kFile, "{\"A\": " + std::string(100000, '['));
  EXPECT_THROW(Database::LoadData(), ContentError);
}

TEST_F(LoaderTest, ListsAndRecordsKeepTheirAddressesAndASecondLoadChangesNothing) {
  // The reference is taken before the first load of this test and read after the second, so
  // loading must fill the same vector and not put another in its place.
  const std::vector<AchievementItemInfo>& achievements = Database::GetListAchievement();
  Database::LoadData();
  SongDifficulty* row = Database::GetSongDifficultyByID("SD004");
  // Stands for progress made in play: the second load must neither reset it nor move the record,
  // or pointers held elsewhere would go stale.
  row->bestScore = 5;
  Database::LoadData();
  ASSERT_EQ(achievements.size(), 10);
  EXPECT_EQ(achievements[6].mType, Define::ACHIEVEMENT_TYPE::GAIN_PLATINUM_DISCS);
  EXPECT_EQ(Database::GetSongDifficultyBy(4), row);
  EXPECT_EQ(row->bestScore, 5);
}

TEST_F(LoaderTest, TheBakesCheckPassesOursAndNamesTheLineOfABrokenRule) {
  const std::string ours = Resources::Read(kFile).bytes;
  EXPECT_THAT(CheckCatalogue(ours), testing::IsEmpty());

  // Each case is the text to replace, its replacement and a part of the expected fault; a leading
  // number is the line in the file. If the first text no longer occurs in the balance file,
  // nothing is damaged and the case fails, so these texts have to follow the file.
  const std::array<const char*, 3> cases[] = {
      {R"("Year": 1996)", R"("Year": "soon")", "4: CV002 needs a whole number"},
      {R"("Unlocked": false)", R"("Unlocked": "0")", "3: CV001 has a switch"},
      {R"("DiscRequirement": 0)", R"("DiscRequirement": 1)", "CV001 needs more discs"},
      {"FUSE_BASS", "RUST_BASS", "SV001 has a stem"},
      {"RUST_Easy", "RUST_Tutorial", "SD004 breaks the rule"},
      {R"("SG": )", R"("SG": -)", "SD000 needs scores"},
      {R"("Accessory": "TA_KC")", R"("Accessory": "")", "TA_KC must have the status"},
      {R"("Owner": "Kelm")", R"("Owner": "Ulvo")", "has 0 rows of KELM"},
      {R"("Status": "Purchase")", R"("Status": "Reward")", "has a status that nothing grants"},
      {R"("Price": 1)", R"("Price": 91)", "coins more than all the discs pay"},
      {R"("Price": 100)", R"("Price": "free")", "TAVO_COSTUME_02 needs a number as its Price"},
      {R"("RS": 20)", R"("RS": 1e300)", "SD000 needs a number as its RS"},
      {R"("AC02", "REQUIREMENT_1": 8)", R"("AC02", "REQUIREMENT_1": 4)", "AC02 needs ascending tiers"},
  };
  for (const auto& [from, to, fault] : cases) {
    // Replaces each occurrence, also inside longer numbers: "Price": 1 is the start of "Price":
    // 100, which becomes 9100. Several faults can arise at once, so it is enough that the expected
    // one is among them.
    EXPECT_THAT(CheckCatalogue(ReplaceAll(ours, from, to)), Contains(HasSubstr(fault)));
  }
}

}  // namespace
}  // namespace zarvo
