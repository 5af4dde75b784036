/*
 * Writes small charts as text, reads them with ReadChart and checks the notes, lane changes,
 * chains, statuses and warnings that come out. Rows are given in playing order and ChartText
 * writes them latest first, as the format wants, so row numbers in messages run backwards from the
 * order in a test. Single cells are tested without a chart, while tests of warnings need an engine
 * because they read its log. The last test applies the same check to the charts in the resources.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/catalogue/Database.h"
#include "performance/ChartText.h"
#include "performance/chart/ChartCell.h"
#include "performance/chart/ChartReader.h"
#include "platform/assets/Resources.h"
#include "platform/base/Error.h"
#include "support/EngineTest.h"

namespace zarvo {
namespace {

using Define::COLORS;
using Define::NOTE_TYPE;
using testing::ElementsAre;

class ChartTest : public testing::Test {
 protected:
  // Song and counters are kept from one call to the next, so a second read meets the results of
  // the first.
  void Read(const std::vector<ChartRow>& rows) { ReadChart("Song.csv", ChartText(rows), song, counters); }
  const BeatData& At(int lane, int index = 0) const { return song.beats.at(lane).beatDatas.at(index); }

  // The digit in a cell picks from these, counted from 1: "x2" is red.
  SongInfo song{.colors = {COLORS::CYAN, COLORS::RED, COLORS::GREEN, COLORS::YELLOW}};
  DragCounters counters;
};

TEST(ChartCell, GivesANoteALaneChangeBothOrNothing) {
  // The cell is read for lane 2. "#" gives a change of 2 and "*" one of -2; lanes count from 1
  // here, so the first can have a sign too. An unknown digit or none gives gray. A "!" after the
  // note is accepted, but one before it spoils the cell.
  const struct {
    std::string_view cell;
    NOTE_TYPE kind;
    COLORS color;
    std::vector<int> change;
  } cases[] = {
      {"#x1", NOTE_TYPE::SHORT, COLORS::CYAN, {2}},  {" X4 ", NOTE_TYPE::SHORT, COLORS::YELLOW},
      {"x9", NOTE_TYPE::SHORT, COLORS::GRAY},        {"x", NOTE_TYPE::SHORT, COLORS::GRAY},
      {"*&l2", NOTE_TYPE::SWIPE, COLORS::RED, {-2}}, {"$>3!", NOTE_TYPE::DRAG, COLORS::GREEN},
      {"*", NOTE_TYPE::NONE, COLORS::GRAY, {-2}},    {"q1", NOTE_TYPE::NONE, COLORS::GRAY},
      {"!x1", NOTE_TYPE::NONE, COLORS::GRAY},
  };
  for (const auto& c : cases) {
    AppearLanesData change;
    const BeatData note = ParseLine(2, c.cell, 1, change).value_or(BeatData{});
    EXPECT_EQ(note.type, c.kind) << c.cell;
    EXPECT_EQ(note.color, c.color) << c.cell;
    EXPECT_EQ(change.AppearLanesList, c.change) << c.cell;
    // Of the two cells with both a note and a change, the swipe is linked to its change and the
    // tap is not.
    EXPECT_EQ(change.linkToNote, c.kind == NOTE_TYPE::SWIPE) << c.cell;
  }
}

TEST_F(ChartTest, ColumnsStatusesAndMarksComeOutInTheirOrders) {
  // The statuses fill eight fields, one for each character, and the mark comes in a ninth. The
  // capital "S" is not a status and adds no time.
  Read({{101, {"", "", "x2"}, "s,,,,,,,w"},
        {102, {"x1", "", "x"}, "e,,,,,,,S,End"},
        {103, {}, "s,,,,,,,,End"}});

  EXPECT_TRUE(At(2).isFirstNote);
  EXPECT_FALSE(At(0).isFirstNote);
  EXPECT_EQ(song.firstBeatTime, 101);
  // The row at 103 has no note, so it does not move the last beat.
  EXPECT_EQ(song.lastBeatTime, 102);
  EXPECT_EQ(At(2).indexAudio, 1);
  EXPECT_EQ(At(2, 1).indexAudio, 4);
  EXPECT_EQ(song.beats[2].ToString(),
            "Beat name: CSV column 2 from CSV 2\n00:01:41.000 X RED\n00:01:42.000 X GRAY\n");
  EXPECT_THAT(song.charactersStatus[0].startTime, ElementsAre(101, 103));
  EXPECT_THAT(song.charactersStatus[7].endTime, ElementsAre(101));
  // Marks keep the order of the file, latest first, while the status times above are in playing
  // order.
  EXPECT_THAT(song.tutorialMarks, ElementsAre(103, 102));
}

TEST_F(ChartTest, ChainsAreKeyedInPlayingOrderOnEachSide) {
  // Chain 1 on the left runs from 10 to 13 and is apart from chain 1 on the right, which starts at
  // 14. Chain 2 stays in lane 4.
  Read({{10, {"", "", "$^1", "", "$^2"}},
        {11, {"^1", "<1", "<1"}},
        {12, {"", "", "", "", "@2"}},
        {13, {"@1"}},
        {14, {"x1", "", "", "$^1"}},
        {15, {"", "", "", "@1"}}});

  // Keys on the left count down from -2. In the row at 11 the three links follow from lane 2
  // outwards to lane 0, so the order is not that of the columns.
  const std::array keys = {At(2), At(2, 1), At(1), At(0), At(0, 1)};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(keys[i].dragNotesKey, -2 - i) << i;
  EXPECT_EQ(At(2).type, NOTE_TYPE::DRAG);
  // The seconds from head to end, 13 - 10.
  EXPECT_EQ(At(2).dragNoteLenght, 3);

  // Written with the same marks as a drag, but it begins and ends in one lane, which makes it a
  // long note.
  EXPECT_EQ(At(4).type, NOTE_TYPE::LONG);
  EXPECT_EQ(At(4, 1).type, NOTE_TYPE::LONG);
  EXPECT_TRUE(At(4).isLongBeat && !At(2).isLongBeat);
  // On the right the keys count up.
  EXPECT_EQ(At(4, 1).dragNotesKey, At(4).dragNotesKey + 1);
  EXPECT_NE(At(4).dragNotesGroup, At(2).dragNotesGroup);

  EXPECT_TRUE(At(2).isDualNotes && At(4).isDualNotes) << "two heads";
  EXPECT_FALSE(At(0, 2).isDualNotes || At(3).isDualNotes) << "a tap and a head";
}

TEST_F(ChartTest, SwipesInAChangeRowOfOneOrTwoNotesAreMighty) {
  // Each row has a lane change in its first column and then one, two, two and three notes.
  Read({{1, {"*", "l1"}},
        {2, {"#", "l1", "", "", "r1"}},
        {3, {"*", "l1", "", "", "x1"}},
        {4, {"#", "l1", "x1", "", "r1"}}});

  EXPECT_EQ(At(1, 0).type, NOTE_TYPE::MIGHTY_SWIPE);
  // A lone swipe has no partner, so its combo key is -1. The two swipes of the second row share a
  // positive key, and the third row gets another.
  EXPECT_EQ(At(1, 0).comboNotesKey, -1);
  EXPECT_THAT(song.AppearLanesDataList.at(At(1, 0).linkToAppearLanes).AppearLanesList, ElementsAre(-1));
  EXPECT_GT(At(1, 1).comboNotesKey, 0);
  EXPECT_EQ(At(1, 1).comboNotesKey, At(4, 0).comboNotesKey);
  EXPECT_NE(At(1, 1).comboNotesKey, At(1, 2).comboNotesKey);
  EXPECT_EQ(At(4, 1).type, NOTE_TYPE::SHORT);
  // The row has three notes, so its swipes stay ordinary in spite of the lane change.
  EXPECT_EQ(At(1, 3).type, NOTE_TYPE::SWIPE);
}

TEST_F(ChartTest, AMalformedChartNamesFileAndRowAndChangesNothing) {
  // Read first, so that there is something a failed read could spoil. The other good row is at 2
  // rather than 1, so a partial result would show in startTime.
  Read({{1, {"x1"}}});
  const std::string good = ChartText({{2, {"x1"}}});
  // The blank line counts as a row, which puts the short row at 3. The second case has one digit
  // too few in its hour, and the third has a lane change but no note.
  const std::pair<std::string, std::string> cases[] = {
      {good + "\n00:00:01.000,x1,,\n", "Song.csv: row 3: "},
      {good + "0:00:01.000,x1,,,,,,,,,,,,,\n", "Song.csv: row 2: "},
      {ChartText({{1, {"*"}}}), "Song.csv: the chart has no notes"},
      {"", "Song.csv: the chart has no notes"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ReadChart("Song.csv", c.first, song, counters); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(c.second)));
    EXPECT_EQ(At(0).startTime, 1);
  }
}

// With an engine, whose log the warnings go to.
class ChartWarningTest : public EngineTest {
 protected:
  // The warnings of reading that chart.
  std::vector<std::string> Read(std::string_view file, std::string_view text) {
    // Leaves out what earlier reads and the engine's start have logged.
    log.clear();
    ReadChart(file, text, song, counters);
    return log;
  }

  SongInfo song{.colors = {COLORS::CYAN, COLORS::RED, COLORS::GREEN, COLORS::YELLOW}};
  DragCounters counters;
};

TEST_F(ChartWarningTest, WhatCannotBeTakenInWholeIsNamedByFileRowAndFieldAndReadAsFarAsItGoes) {
  // The file has the latest row first, so the last row given is row 1.
  const struct {
    // Fields count from 1 at the first lane, after the time. The eighth status is thus field 6 + 8
    // = 14, and in a chart of three rows the first to be played is row 3.
    std::vector<ChartRow> rows;
    std::string warning;
  } cases[] = {
      {{{1, {"x1", "zq7"}}}, R"(row 1, field 2: the cell "zq7" is not a note, a lane change or both)"},
      {{{1, {"x1"}}, {2, {"", "", "q1"}}},
       R"(row 1, field 3: the cell "q1" is not a note, a lane change or both)"},
      {{{1, {"x1"}}, {2, {"", "", "", "", "", " $1"}}},
       R"(row 1, field 6: the cell " $1" is not a note, a lane change or both)"},
      {{{1, {"x1zz"}}}, R"(row 1, field 1: the cell "x1zz" is not a note, a lane change or both)"},
      {{{1, {"x1"}, ",,,,,,,S"}}, R"(row 1, field 14: the status "S" is none of s, e and w)"},
      {{{1, {"$^1"}}, {2, {"^1"}}, {3, {"x1"}}},
       R"(row 3, field 1: the chain that starts here never ends: no "@" comes after it)"},
      {{{1, {"x1"}}, {2, {"", "", "", "", "$>1"}}, {3, {"", "", "", "", "", "@1"}}, {4, {"", "", "", "@1"}}},
       "row 3, field 5: the chain that starts here ends 2 times"},
      {{{1, {"x1"}}, {2, {"", "^1"}}, {3, {"", "@1"}}},
       R"(row 1, field 2: this chain point has no head: no "$" comes before it)"},
  };
  for (const auto& c : cases) {
    // Exactly one warning: a broken chain must not be reported again at its other links.
    EXPECT_THAT(Read("Song.csv", ChartText(c.rows)), ElementsAre("Song.csv: " + c.warning));
  }
}

TEST_F(ChartWarningTest, ABrokenCellOrChainIsReadAsFarAsItGoes) {
  Read("Song.csv",
       ChartText({{1, {"x1", "zq7", "x2zz"}}, {2, {"", "", "", "$^1"}}, {3, {"", "", "", "^1"}}}));
  // "zq7" gives nothing, but "x2zz" still gives its red note, and a chain without an end keeps its
  // head, its link and a key.
  EXPECT_TRUE(song.beats[1].beatDatas.empty());
  EXPECT_EQ(song.beats[2].beatDatas.at(0).color, COLORS::RED);
  EXPECT_EQ(song.beats[3].beatDatas.size(), 2);
  EXPECT_TRUE(song.beats[3].beatDatas[0].isDragHeadNote);
  EXPECT_NE(song.beats[3].beatDatas[0].dragNotesKey, 0);
}

TEST_F(ChartWarningTest, EveryShippedChartIsTakenInWhole) {
  // The difficulties come from the database, so it has to be loaded before they are asked for.
  Database::LoadData();
  const std::vector<std::string> charts = Resources::List("Difficulty");
  // A difficulty must name a chart that exists. The loop below goes through the folder instead, so
  // it also reads charts that no difficulty names.
  for (const SongDifficulty& difficulty : Database::GetSongDifficulty())
    EXPECT_THAT(charts, testing::Contains(difficulty.levelDesign));
  for (const std::string& chart : charts) {
    const AssetFile file = Resources::Read("Difficulty/" + chart + ".csv");
    EXPECT_THAT(Read(file.name, file.bytes), testing::IsEmpty());
  }
}

}  // namespace
}  // namespace zarvo
