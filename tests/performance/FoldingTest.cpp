/*
 * Folds and unfolds lanes during a song and checks where their notes go. The visible lanes are a
 * mask with one bit per lane, so 0b011110 means that the outermost two are folded. In the charts
 * "*" folds a lane and "#" opens it again, and a swipe in the same row has to be taken for the
 * change to happen. Notes of a folded lane must stay playable: taps move to the neighbouring lane
 * and chains get a new head there.
 */
#include "performance/PerformanceTest.h"

namespace zarvo {
namespace {

using FoldingTest = PerformanceTest;

constexpr Vec2 kLeft{-1, 0}, kRight{1, 0};

TEST_F(FoldingTest, AChartOpensWithSixLanesUnlessItsEarliestChangeHasNoSwipe) {
  StartChart({{1, {"x1"}}});
  EXPECT_EQ(Manager().visibleLinesIndex, 0b111111);
  StartChart({{1, {"x1"}}, {2, {"*", "l1"}}});
  EXPECT_EQ(Manager().visibleLinesIndex, 0b111111);
  // The change at 0 has no swipe, so it applies at once. The one at 2 has none either, but it is
  // not the earliest and must not show in the opening mask.
  StartChart({{0, {"*", "", "", "", "", "*"}}, {1, {"x1"}}, {2, {"", "", "*"}}});
  EXPECT_EQ(Manager().visibleLinesIndex, 0b011110);

  RunTo(0);
  // The tap was charted on lane 0, which is folded, so it arrives on lane 1.
  EXPECT_EQ(NotesOn(1).size(), 1);
  EXPECT_FLOAT_EQ(ActivatorsManager::Instance().OfLane(0).Alpha(), 0.2f);
  EXPECT_FLOAT_EQ(ActivatorsManager::Instance().OfLane(1).Alpha(), 1);
}

TEST_F(FoldingTest, TapsLeaveAFoldingLaneAndComeBackInOrderOfDepth) {
  StartChart({{1, {"x1"}}, {2, {"*", "l1"}}, {3, {"#", "r1"}}, {4, {"x1"}}, {5, {"", "x1"}}, {6, {"x1"}}});
  // The chart says "l1", yet the swipe to make is to the right: its direction is turned towards
  // where the folding lane goes. For the same reason the "r1" that opens the lane is taken to the
  // left below.
  SwipeAt(2, 0.2f, kRight);
  EXPECT_FALSE(Manager().IsActiveLine(0));
  // The taps at 4 and 6 from lane 0 join the one at 5. They must be merged by time, not appended,
  // and stand in the middle of their new lane.
  ASSERT_EQ(NotesOn(1).size(), 3);
  EXPECT_TRUE(std::ranges::is_sorted(NotesOn(1), {}, &Note::startTime));
  EXPECT_FLOAT_EQ(NotesOn(1)[0]->Object().Position().x, NotesOn(1)[1]->Object().Position().x);
  ASSERT_EQ(NotesOn(2).size(), 1) << "the swipe that opens lane 0 now sweeps towards it";

  SwipeAt(3, 0.2f, kLeft);
  EXPECT_TRUE(Manager().IsActiveLine(0));
  // Only the taps at 4 and 6 return; the one at 5 belongs to lane 1 and stays.
  EXPECT_EQ(NotesOn(0).size(), 2);
}

TEST_F(FoldingTest, APairNeedsBothSwipesAndAMissedOneLeavesNothingBehind) {
  const ChartRow pair = {2, {"*", "r1", "", "", "l1", "*"}};
  StartChart({{1, {"x1"}}, pair, {4, pair.lanes}, {60, {"x1"}}});
  RunTo(1.5);
  Manager().SetStateSpecialMove();
  // Only the left half of the pair is taken, so the other is left waiting. By second 3 it must be
  // gone and the lanes unchanged, or the leftover could complete the next pair.
  SwipeAt(2, 0.2f, kRight);
  EXPECT_EQ(Manager().mightySwipeNotes.size(), 1);
  RunTo(3);
  EXPECT_TRUE(Manager().mightySwipeNotes.empty());
  EXPECT_EQ(Manager().visibleLinesIndex, 0b111111);

  // The two halves need not fall in the same frame: 0.05 second apart still folds the lanes.
  SwipeAt(3.95, 0.2f, kRight);
  SwipeAt(4, 0.8f, kLeft);
  EXPECT_EQ(Manager().visibleLinesIndex, 0b011110);
  EXPECT_EQ(Manager().GetAllNoteSuccess(), 2);
}

TEST_F(FoldingTest, ChainsOnAFoldedLaneGetAHeadInViewAndStayPlayable) {
  const ChartRow fold = {2, {"*", "r1", "", "", "l1", "*"}};
  const std::vector<ChartRow> charts[] = {
      // Already on their way when the lanes fold, with a later tap on the lane of the new head.
      {{1, {"x1"}},
       fold,
       {3, {"$^1", "", "", "", "", "$^2"}},
       {4, {"@1", "", "", "", "^2", "<2"}},
       {5, {"", "x1", "", "", "@2"}}},
      // Still spawning then.
      {{1, {"x1"}}, fold, {6, {"$^1"}}, {7, {">1", "^1"}}, {10, {"", "@1"}}},
      // Spawned afterwards.
      {{1, {"x1"}}, fold, {10, {"$^1"}}, {11, {"@1"}}, {12, {"$>1", "^1"}}, {13, {"", "@1"}}},
  };
  for (const std::vector<ChartRow>& rows : charts) {
    StartChart(rows);
    Play("robot touch 0");
    // Half a second before the chain's first note, which in all three charts is after the fold at
    // 2.
    RunTo(rows[2].time - 0.5);
    ASSERT_FALSE(NotesOn(1).empty());
    const Note& head = *NotesOn(1).front();
    // The new head on lane 1 takes over the role, and the charted first note on lane 0 becomes an
    // ordinary link behind it. The player starts in view and drags left to reach it.
    EXPECT_TRUE(head.isDragHeadNote && !NotesOn(0).front()->isDragHeadNote);
    EXPECT_EQ(head.dragRequire, Define::DRAG_DIRECTION::DRAG_LEFT);
    EXPECT_EQ(head.Next(), NotesOn(0).front());

    RunTo(rows.back().time + 0.3);
    EXPECT_THAT(Manager().listTimeMissNote, testing::IsEmpty());
    EXPECT_FALSE(Manager().HasLiveNotes());
  }
}

}  // namespace
}  // namespace zarvo
