/*
 * Derives a chart from one small score at each difficulty and checks how the music shapes it. The
 * verse has a bar each for a rising line, a falling line, a held note and a slide, and returns
 * four times, so the tests can pick a bar by its number and compare whole verses.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "music/chart/Chart.h"

namespace zarvo::music {
namespace {

constexpr std::string_view kSong = R"(
song TEST
level 10
tempo 120
section verse 4
  drums k.s.k.s. & hhhhhhhh
  lead c4 e g c5 | c5 g4 e c | e4 | c4 /g
form verse verse verse verse
)";

class DerivedChart : public testing::TestWithParam<Difficulty> {
 protected:
  std::vector<ChartNote> NotesOfBars(int first, int count) const {
    std::vector<ChartNote> notes;
    // The window starts a hair early so that rounding cannot lose a note on the bar line; its end
    // moves too, which leaves out the next bar's first note.
    const double from = score.bars[first].time - 1e-6, to = from + count * score.bars[first].length;
    std::ranges::copy_if(chart.notes, std::back_inserter(notes),
                         [&](const ChartNote& note) { return note.time >= from && note.time < to; });
    return notes;
  }

  std::vector<ChartNote> TuneOfBar(int bar) const {
    std::vector<ChartNote> notes = NotesOfBars(bar, 1);
    std::erase_if(notes, [](const ChartNote& note) { return note.stem != Stem::Guitar; });
    return notes;
  }

  // The score is declared before the chart, since members are initialised in that order and the
  // chart is derived from it.
  const Score score = ParseScore(kSong, "T.score");
  const Chart chart = DeriveChart(score, GetParam());
};

TEST_P(DerivedChart, APhraseThatReturnsKeepsItsPattern) {
  const auto pattern = [this](int first) {
    std::vector<std::tuple<long, int, NoteKind>> notes;
    for (const ChartNote& note : NotesOfBars(first, 4)) {
      notes.emplace_back(std::lround(1000 * (note.time - score.bars[first].time)), note.lane, note.kind);
    }
    return notes;
  };
  // Two empty patterns would be equal as well.
  EXPECT_FALSE(pattern(4).empty());
  EXPECT_EQ(pattern(4), pattern(8));
}

TEST_P(DerivedChart, PitchLeadsTheLane) {
  const std::vector<ChartNote> rising = TuneOfBar(4), falling = TuneOfBar(5);
  // With a single note, front and back would be the same one.
  ASSERT_GE(std::min(rising.size(), falling.size()), 2u);
  EXPECT_LT(rising.front().lane, rising.back().lane);
  EXPECT_GT(falling.front().lane, falling.back().lane);
}

TEST_P(DerivedChart, AHeldNoteIsAHoldAndASlideIsADragTheSameWay) {
  const ChartNote hold = TuneOfBar(6).at(0), drag = TuneOfBar(7).at(0);
  EXPECT_EQ(hold.kind, NoteKind::Chain);
  EXPECT_TRUE(hold.steps.empty());
  ASSERT_EQ(drag.steps.size(), 1u);
  // At tempo 120 a bar lasts 2 s, and "c4 /g" splits it in two, so the slide arrives 1 s after its
  // start.
  EXPECT_NEAR(drag.steps[0].time, drag.time + 1, 1e-6);
  EXPECT_EQ(drag.steps[0].lane, drag.lane + 1);
}

INSTANTIATE_TEST_SUITE_P(Difficulties, DerivedChart,
                         testing::Values(Difficulty::Easy, Difficulty::Medium, Difficulty::Hard));

}  // namespace
}  // namespace zarvo::music
