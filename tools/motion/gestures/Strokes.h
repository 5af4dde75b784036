#pragma once

#include <span>

#include "motion/gestures/Gesture.h"

namespace zarvo::motion {

// A stick landing on a point of the kit.
struct Stroke {
  float time;
  Vec3 point;
  float height;  // from which it comes down when there is time, as a `raise`
};

// Gives one hand the `spot` and `raise` that play those strokes, which are in order of time.
void AddStrokes(Gesture& gesture, Side side, std::span<const Stroke> strokes);

}  // namespace zarvo::motion
