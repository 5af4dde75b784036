/*
 * Works out a looping, fading jolt purely from the time it is given: one Punch supplies Euler
 * angles and another an offset, and Sway joins them in a matrix, keeping no state between calls.
 */
#include "platform/render/Sway.h"

#include <numbers>

#include "platform/data/Fields.h"

namespace zarvo {

Vec3 Punch::At(double time) const {
  if (seconds <= 0) return {};
  const double loops = time / seconds;
  // Without elasticity there is no swing back, and no time is spent on one.
  const int outward = std::max(vibrations, 1);
  const int halves = elasticity > 0 ? outward * 2 : outward;
  const float progress = static_cast<float>(loops - std::floor(loops)) * static_cast<float>(halves);
  const int half = static_cast<int>(progress);
  float swing = std::abs(std::sin(progress * std::numbers::pi_v<float>));
  if (elasticity > 0 && half % 2 == 1) swing *= -elasticity;
  // With vibrations 2 and elasticity 0.5 there are four halves. At 0.3 of the loop, progress is
  // 1.2, so half 1 swings back: 0.588 * -0.5 * 0.75, about -0.22 of `amount`.
  return amount * swing * (1 - static_cast<float>(half) / static_cast<float>(halves));
}

void Punch::Describe(Fields& fields) {
  fields("amount", amount);
  fields("seconds", seconds);
  fields("vibrations", vibrations);
  fields("elasticity", elasticity);
}

Mat4 Sway::At(double time) const {
  Mat4 pose = glm::mat4_cast(FromEuler(turn.At(time)));
  pose[3] = Vec4(move.At(time), 1);
  return pose;
}

void Sway::Describe(Fields& fields) {
  fields("turn", turn);
  fields("move", move);
}

}  // namespace zarvo
