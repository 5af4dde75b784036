/*
 * Lays a gesture over a stance: tracks blend towards their values, then waves add their swing on
 * top.
 */
#include "motion/gestures/Gesture.h"

#include <numbers>

namespace zarvo::motion {

void Gesture::Lay(Stance& stance, float time, float weight) const {
  if (weight <= 0) return;
  // Floor rather than truncation brings negative times into the loop: -1 of 4 becomes 3.
  if (loop) time -= std::floor(time / length) * length;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!tracks[i].IsEmpty()) stance.values[i] = glm::mix(stance.values[i], tracks[i].At(time), weight);
  }
  for (const Wave& wave : waves) {
    const float swing = std::sin(2 * std::numbers::pi_v<float> * (time * wave.rate + wave.phase));
    stance.values[wave.slot] += wave.size * (swing * weight * Span{wave.from, wave.to}.Weight(time, 0.15f));
  }
}

}  // namespace zarvo::motion
