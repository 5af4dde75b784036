#pragma once

#include <bitset>
#include <span>

#include "performance/chart/BeatData.h"

namespace zarvo {

// By lane: whether it is in view.
using LaneSet = std::bitset<kLaneCount>;

constexpr Define::LANE_ON_SIDE SideOfLane(int lane) {
  return lane < kLaneCount / 2 ? Define::LANE_ON_SIDE::LEFT : Define::LANE_ON_SIDE::RIGHT;
}

// The lane that takes in the notes of a folded one: the middle of its half, which never folds.
constexpr int RefugeLane(int lane) { return lane < kLaneCount / 2 ? kLaneCount / 4 : 3 * kLaneCount / 4; }

// Taps and plain swipes step aside when their lane folds. Chains and mighty swipes have other rules.
constexpr bool LeavesFoldedLane(Define::NOTE_TYPE kind) {
  return kind == Define::NOTE_TYPE::SHORT || kind == Define::NOTE_TYPE::SWIPE;
}

// A change lists +n to show lane n and -n to fold it, counting from 1.
LaneSet AfterChange(LaneSet visible, std::span<const int> change);

struct MightySwipeAim {
  Define::INPUT_STATUS direction;
  bool forced;  // by a change on the note's own half

  friend bool operator==(MightySwipeAim, MightySwipeAim) = default;
};

// Turns a mighty swipe the way that its change moves the lanes. `aim` is the one it has so far.
MightySwipeAim AimMightySwipe(MightySwipeAim aim, Define::LANE_ON_SIDE side, LaneSet visible,
                              std::span<const int> change);

// A mighty swipe starts at the end of its half from which it sweeps across.
constexpr int MightySwipeLane(Define::LANE_ON_SIDE side, Define::INPUT_STATUS direction) {
  const int first = side == Define::LANE_ON_SIDE::LEFT ? 0 : kLaneCount / 2;
  return direction == Define::INPUT_STATUS::SWIPE_RIGHT ? first : first + kLaneCount / 2 - 1;
}

}  // namespace zarvo
