#pragma once

#include "motion/rig/Figure.h"

namespace zarvo::motion {

inline constexpr float kJawOpening = 24;  // degrees

struct Solution {
  models::Pose pose;
  float shortfall;  // by which a hand that should be on an instrument fails to reach it
};

// The pose that a stance asks for. The figure's object stands at `root`, in the space of the stance's
// `travel`; the hips make up the difference. They sink as far as it takes to keep both feet in place.
Solution Solve(const Figure& figure, const Stance& stance, const Place& root);

}  // namespace zarvo::motion
