/*
 * Tests the rules for charts with short sketches that are turned into the CSV of a real chart and
 * read back by the real reader. Most tests take a sketch that passes and others that break a rule,
 * and look for a piece of the error's message. A fault may be refused while the rows are read or
 * by a later check.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "music/chart/Rules.h"
#include "platform/base/Error.h"
#include "platform/base/Strings.h"

namespace zarvo::music {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Rows from "seconds lane:cell ... [End]; ...", earliest first.
std::vector<ChartRow> RowsOf(std::string_view sketch) {
  std::string csv;
  for (const std::string_view row : Split(sketch, ';')) {
    const std::vector<std::string_view> words = Split(Trim(row), ' ');
    const double time = *ParseNumber<double>(words[0]);
    // 100 s becomes "00:01:40.000".
    std::string line = fmt::format("00:{:02}:{:06.3f}", static_cast<int>(time / 60), std::fmod(time, 60));
    for (char lane = '0'; lane <= '5'; ++lane) {
      line += ',';
      for (const std::string_view word : words) {
        // The cell is what follows the two characters of "lane:"; a lane that no word names stays
        // empty.
        if (word.starts_with(std::string{lane, ':'})) line += word.substr(2);
      }
    }
    csv = line + ",,,,,,,," + (words.back() == "End" ? ",End\n" : "\n") + csv;
  }
  return ReadChartRows(csv, "C.csv");
}

void CheckBoard(std::string_view sketch) {
  const std::vector<ChartRow> rows = RowsOf(sketch);
  // The first check to throw decides the message, so the order matters for a sketch that breaks
  // several rules.
  CheckThumbs(rows);
  CheckFolds(rows);
  CheckPace(rows);
}

TEST(ChartRules, EveryKindOfNotePassesWhenItIsWellFormed) {
  EXPECT_NO_THROW(
      CheckBoard("0 0:* 5:*; 2 1:x1 4:x2; 3 1:$^1; 3.5 4:x2; 4 1:@1; 5 2:$<3 1:^3; 6 1:>3 2:^3; 7 2:@3;"
                 "8 4:l4; 9 0:# 2:l2 3:r2 5:#; 10 0:x1; 17 5:$^1; 24 5:@1"));
}

TEST(ChartRules, ABrokenRuleIsNamed) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"3 1:x1; 2 1:x1", "C.csv:2: rows run latest first"},
      {"2 1:x", "with a colour"},
      {"2 1:u1", "sideways swipe"},
      {"0.5 1:x1", "the first note"},
      {"100 1:x1", "the first note"},
      {"2 1:$^1; 3 1:@1", "the first note"},
      {"2 1:x1; 8 4:l1; 12 1:x1", "C.csv:1: 10 s pass"},
      {"2 0:x1 2:x1", "two notes at once"},
      {"2 0:x1; 2.1 1:x1", "still busy"},
      {"2 0:x1; 3 1:l1; 3.4 0:x1", "still busy"},
      {"2 0:x1; 3 1:$^1; 3.5 2:x1; 4 1:@1", "holding a chain"},
      {"2 0:x1; 3 1:$^1; 4 1:@1 2:$^1; 5 2:@1", "two notes at once"},
      {"2 0:x1; 3 1:$^1", "has no \"@\""},
      {"2 0:x1; 3 1:^1; 4 1:@1", "begins with"},
      {"2 0:x1; 3 2:$>1 3:^1; 4 3:@1", "on the same half"},
      {"2 0:x1; 3 1:$>1; 3.5 2:^1; 4 2:@1", "shares its row"},
      {"2 0:x1; 3 1:$>1 2:^1; 8.8 2:@1", "longer than the board"},
      {"2 0:x1; 3 1:$^1; 3.5 End; 4 1:@1", "inside a chain"},
      {"0 1:*; 2 0:x1", "never fold"},
      {"0 0:*; 2 0:x1", "on a folded lane"},
      {"2 1:x1; 3 0:*r1", "the opening layout"},
      {"0 0:#; 2 1:x1; 3 0:*", "all swipes"},
      {"0 0:#; 2 1:x1; 3 0:*r1 4:x1", "all swipes"},
      {"0 0:*; 2 1:x1; 3 0:# 2:l1; 6 0:$^1; 7 0:@1", "before its lane has unfolded"},
  };
  for (const auto& [sketch, message] : cases) {
    EXPECT_THAT([&] { CheckBoard(sketch); }, ThrowsMessage<ContentError>(HasSubstr(message))) << sketch;
  }
}

TEST(ChartRules, ANoteWearsTheColourOfAStemThatStrikesThen) {
  const Score score = ParseScore("song TEST\ntempo 60\nsection a 1\ndrums ..k.\nform a", "T.score");
  // The kick's time comes from the score, with the three decimals that a chart row holds. Colour 2
  // passes there; colour 1 at that time and colour 2 at 3 s do not.
  const std::string kick = fmt::format("{:.3f}", score.Events(Part::Drums)[0].time);
  EXPECT_NO_THROW(CheckOnsets(RowsOf(kick + " 1:x2"), score));
  EXPECT_THROW(CheckOnsets(RowsOf(kick + " 1:x1"), score), ContentError);
  EXPECT_THROW(CheckOnsets(RowsOf("3 1:x2"), score), ContentError);
}

TEST(ChartRules, AnEasyChartHasItsDensityAnd87TapsBeforeTheLastTenSeconds) {
  const auto check = [](int count, double gap) {
    std::string sketch = "2 1:x1";
    for (int i = 1; i < count; ++i) sketch += fmt::format(";{:.3f} 1:x1", 2 + i * gap);
    CheckDemand(RowsOf(sketch), Difficulty::Easy);
  };
  // 100 taps end at 2 + 99 * 0.8 = 81.2 s, and the 87 up to 70.8 s lie more than ten seconds
  // before that. 99 taps end at 80.4 s and leave just 86 before 70.4 s. At a gap of 0.5 s there
  // are enough taps, but about two a second is too dense.
  EXPECT_NO_THROW(check(100, 0.8));
  EXPECT_THAT([&] { check(99, 0.8); }, ThrowsMessage<ContentError>(HasSubstr("never fills")));
  EXPECT_THAT([&] { check(200, 0.5); }, ThrowsMessage<ContentError>(HasSubstr("notes a second")));
}

TEST(ChartRules, ALessonLeavesRoomForItsSteps) {
  const std::string lesson =
      "2 1:x1; 3 4:l1; 4 End; 6 4:l1; 9 End; 13 2:$^1; 14 2:<1 1:^1; 15 1:@1; 16 End; 20 1:x1; 21 End";
  EXPECT_NO_THROW(CheckLesson(RowsOf(lesson)));
  // Each edit breaks one rule. Ending at 7 s leaves 3 s after the End at 4 s; ending at 11 s
  // leaves 2 s before the note at 13 s; and the last End at 23 s comes 3 s after its note.
  const std::array<std::string_view, 3> faults[] = {
      {"4 End;", "", "six marks"},
      {"3 4:l1", "3 1:l1", "the hands show"},
      {"9 End", "7 End", "shorter than 4 s"},
      {"9 End", "11 End", "within 3 s"},
      {"21 End", "23 End", "0.5 to 2 s"},
  };
  for (const auto& [from, to, message] : faults) {
    EXPECT_THAT([&] { CheckLesson(RowsOf(ReplaceAll(lesson, from, to))); },
                ThrowsMessage<ContentError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace zarvo::music
