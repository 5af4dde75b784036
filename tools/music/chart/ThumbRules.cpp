/*
 * Checks a chart's rows by replaying them in order of time. One check follows each thumb through
 * its half, remembering the chain it holds and when it is next free; the other follows which lanes
 * are open and since when. Both carry state from row to row, so a row is judged by those before
 * it.
 */
#include <algorithm>

#include "music/chart/Rules.h"
#include "music/chart/Style.h"

namespace zarvo::music {
namespace {

constexpr double kLongestSegment = 5.7;  // the time that a note is on the board on hard
// Slightly below the smallest thumbGap that StyleOf gives, 0.16 s.
constexpr double kQuickestThumb = 0.15;
constexpr double kRounding = 0.004;

// Follows one thumb through the rows.
class Thumb {
 public:
  explicit Thumb(int half) : firstLane_(half * kHalfWidth) {}

  // chainLane_ is the lane where the chain must go on, or -1 when none is held.
  bool IsInChain() const { return chainLane_ >= 0; }

  void Play(const ChartRow& row) {
    std::vector<int> lanes;
    for (int lane = firstLane_; lane < firstLane_ + kHalfWidth; ++lane) {
      if (row.cells[lane].sign) lanes.push_back(lane);
    }
    if (lanes.empty()) return;
    // Puts the lanes in the order of travel. With "^" on lane 0 and "<" on lane 1 the list becomes
    // 1, 0, so the step starts at 1 and the chain goes on at 0.
    if (row.cells[lanes.back()].sign == '<') std::ranges::reverse(lanes);
    const int lane = lanes.front();
    const ChartRow::Cell& cell = row.cells[lane];

    if (!IsInChain()) {
      if (row.time < freeAt_ - kRounding) row.Fail("the thumb is still busy with the note before");
      if (cell.IsChainPoint() && !cell.isHead) row.Fail("a chain begins with \"$\"");
    } else if (!cell.IsChainPoint() || cell.isHead || lane != chainLane_ || cell.sign == '^') {
      // A chain that has not stepped may run for any time to its "@". Once it has stepped, or if
      // the next point is not the end, each segment must stay under 5.7 s.
      row.Fail("the thumb is holding a chain");
    } else if (row.time - lastPoint_ >= kLongestSegment && (hasStepped_ || cell.sign != '@')) {
      row.Fail("a segment of a drag is longer than the board");
    }

    const int step = cell.sign == '<' ? -1 : cell.sign == '>' ? 1 : 0;
    if (step == 0 && lanes.size() > 1) row.Fail("two notes at once for one thumb");
    if (step != 0 && (lanes.size() != 2 || (lanes[1] - lane) * step < 0 || row.cells[lanes[1]].sign != '^' ||
                      row.cells[lanes[1]].isHead)) {
      row.Fail("a sideways step shares its row with the point that it leads to, on the same half");
    }
    // Stays set for the rest of the chain; the next head clears it unless that head itself steps.
    hasStepped_ = step != 0 || (hasStepped_ && !cell.isHead);
    chainLane_ = cell.IsChainPoint() && cell.sign != '@' ? lanes.back() : -1;
    lastPoint_ = row.time;
    freeAt_ = row.time + (cell.IsSwipe() ? kAfterSwipe : cell.sign == '@' ? kAfterChain : kQuickestThumb);
  }

 private:
  int firstLane_;
  int chainLane_ = -1;
  bool hasStepped_ = false;
  double lastPoint_ = 0;
  double freeAt_ = 0;
};

}  // namespace

void CheckThumbs(Rows rows) {
  for (Thumb thumb : {Thumb(0), Thumb(1)}) {
    for (const ChartRow& row : rows) {
      thumb.Play(row);
      // Tested after the row is played, so a mark may share the row of the closing "@" but not
      // that of a head which opens a chain.
      if (row.isMark && thumb.IsInChain()) row.Fail("a mark lies inside a chain");
    }
    if (thumb.IsInChain()) rows.back().Fail("a chain has no \"@\"");
  }
}

void CheckFolds(Rows rows) {
  Layout open = kSixLanes;
  std::array<double, kLaneCount> openedAt;
  // Lanes open from the start count as unfolded long ago, so a chain may begin at time 0.
  openedAt.fill(-kTravelTime);
  bool isOpening = true;
  for (const ChartRow& row : rows) {
    if (!row.ChangesLanes()) {
      for (int lane = 0; lane < kLaneCount; ++lane) {
        if (row.cells[lane].sign && !open[lane]) row.Fail("a note lies on a folded lane");
        if (row.cells[lane].isHead && row.time - openedAt[lane] < kTravelTime - kRounding) {
          row.Fail("a chain appears before its lane has unfolded");
        }
      }
      continue;
    }
    if (isOpening && row.SwipeCount() > 0) row.Fail("the opening layout has a swipe");
    if (!isOpening && (row.NoteCount() == 0 || row.NoteCount() > 2 || row.SwipeCount() != row.NoteCount())) {
      row.Fail("a change of lanes has one or two notes, all swipes");
    }
    for (int lane = 0; lane < kLaneCount; ++lane) {
      if (row.cells[lane].change == '*' && kTwoLanes[lane]) row.Fail("lanes 2 and 5 never fold");
      // Must run before the lane is marked open, since only a folded lane gets a new time. If it
      // unfolds at 20 s, a head there fails at 25 s and passes at 27 s.
      if (row.cells[lane].change == '#' && !open[lane]) openedAt[lane] = row.time;
      if (row.cells[lane].change) open[lane] = row.cells[lane].change == '#';
    }
    isOpening = false;
  }
}

}  // namespace zarvo::music
