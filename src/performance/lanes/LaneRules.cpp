/*
 * Works out, from its arguments alone, which lanes a change leaves in view and which way a mighty
 * swipe should point.
 */
#include "performance/lanes/LaneRules.h"

#include <cstdlib>

namespace zarvo {
namespace {

constexpr auto kLeft = Define::INPUT_STATUS::SWIPE_LEFT;
constexpr auto kRight = Define::INPUT_STATUS::SWIPE_RIGHT;

struct AimRule {
  int entry;
  Define::INPUT_STATUS onLeftHalf, onRightHalf;
};

// The first entry that the change holds, and that would move its lane, decides.
constexpr AimRule kAimRules[] = {
    {-1, kRight, kLeft}, {+3, kRight, kLeft}, {+1, kLeft, kRight}, {-3, kLeft, kRight},
    {-4, kLeft, kRight}, {+6, kLeft, kRight}, {+4, kRight, kLeft}, {-6, kRight, kLeft},
};

int LaneOf(int entry) { return std::abs(entry) - 1; }

}  // namespace

LaneSet AfterChange(LaneSet visible, std::span<const int> change) {
  // Entries apply in order, so the last one for a lane wins: {+2, -2} leaves lane 1 folded.
  for (const int entry : change) visible.set(LaneOf(entry), entry > 0);
  return visible;
}

MightySwipeAim AimMightySwipe(MightySwipeAim aim, Define::LANE_ON_SIDE side, LaneSet visible,
                              std::span<const int> change) {
  // The table's order counts, not the change's: for {-3, +1}, +1 is tried first.
  for (const AimRule& rule : kAimRules) {
    const int lane = LaneOf(rule.entry);
    if (visible[lane] == (rule.entry > 0) || std::ranges::count(change, rule.entry) == 0) continue;

    if (side == Define::LANE_ON_SIDE::RIGHT) return {rule.onRightHalf, aim.forced};
    // On the left, a change on the other half cannot overrule an aim already forced; the search
    // then goes on.
    const bool ownHalf = SideOfLane(lane) == side;
    if (ownHalf || !aim.forced) return {rule.onLeftHalf, ownHalf};
  }
  return aim;
}

}  // namespace zarvo
