#pragma once

#include "core/define/Performance.h"

namespace zarvo {

// A fresh tap on a coming note that is outside its window, but within this many windows, is bad.
inline constexpr float kBadTapWindows = 2;

// Grade of a touch `distance` pixels from a note whose hit window reaches `window` pixels.
constexpr Define::TRIGGER GradeFor(float distance, float window) {
  if (distance < Define::DISTANCE_PERFECT * window) return Define::TRIGGER::PERFECT;
  if (distance < Define::DISTANCE_GREAT * window) return Define::TRIGGER::GREAT;
  return distance < window ? Define::TRIGGER::COOL : Define::TRIGGER::NONE;
}

// The input that takes a swipe note: a swipe its way, anywhere on its half of the screen.
constexpr Define::INPUT_STATUS SwipeThatTakes(Define::INPUT_STATUS required, Define::LANE_ON_SIDE side) {
  using enum Define::INPUT_STATUS;
  const bool left = side == Define::LANE_ON_SIDE::LEFT;
  switch (required) {
    case SWIPE_LEFT:
      return left ? SWIPE_LEFT_ON_LEFT_SIDE : SWIPE_LEFT_ON_RIGHT_SIDE;
    case SWIPE_RIGHT:
      return left ? SWIPE_RIGHT_ON_LEFT_SIDE : SWIPE_RIGHT_ON_RIGHT_SIDE;
    case SWIPE_UP:
      return left ? SWIPE_UP_ON_LEFT_SIDE : SWIPE_UP_ON_RIGHT_SIDE;
    case SWIPE_DOWN:
      return left ? SWIPE_DOWN_ON_LEFT_SIDE : SWIPE_DOWN_ON_RIGHT_SIDE;
    default:
      return NONE;
  }
}

}  // namespace zarvo
