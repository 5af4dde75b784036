#pragma once

#include <array>

#include "platform/base/Math.h"

namespace zarvo::motion {

// The strings by which a figure is moved; docs/content/motions.md says what each one does.
// clang-format off
enum class Control {
  Travel, Facing, Jump, Spin, Hips, Pelvis, Lean, Head, Jaw, Eyes, Brows, Frown, Tails,
  Guitar, Tilt, Toss, Twirl, Pocket, Lead, Seat, Mug,
  // These have one for each side.
  Plant, Heading, Foot, Ankle, Knee, Shrug, Hand, Elbow, Wrist, Fist, Finger, Hold, Spot, Raise, Touch, Face, Point,
  Count,
};
// clang-format on

enum class Side { Right, Left };
inline constexpr std::array kSides = {Side::Right, Side::Left};

// 1 for the right, which is towards +x, and -1 for the left.
constexpr float Sign(Side side) { return side == Side::Right ? 1 : -1; }
constexpr Side Other(Side side) { return side == Side::Right ? Side::Left : Side::Right; }

// Something that there is one of on each side.
template <class T>
struct Pair {
  T right{}, left{};

  T& operator[](Side side) { return side == Side::Right ? right : left; }
  const T& operator[](Side side) const { return side == Side::Right ? right : left; }
};

// One control, and of a sided one its side.
struct Slot {
  static constexpr int kPerSide = static_cast<int>(Control::Count);
  static constexpr int kCount = 2 * kPerSide;

  constexpr Slot(Control control, Side side = Side::Right)
      : index(static_cast<int>(control) + (side == Side::Left ? kPerSide : 0)) {}

  int index;
};

// A value for every control. A control that is one number has it in x.
struct Stance {
  std::array<Vec3, Slot::kCount> values;

  Vec3& operator[](Slot slot) { return values[slot.index]; }
  const Vec3& operator[](Slot slot) const { return values[slot.index]; }
  float Number(Control control, Side side = Side::Right) const { return (*this)[{control, side}].x; }
};

// Where a figure or a foot stands.
struct Place {
  Vec3 position;
  float yaw = 0;

  Quat Rotation() const { return FromEuler({0, yaw, 0}); }
  // From its own space to that in which it stands, and back.
  Place Outer(const Place& own) const { return {position + Rotation() * own.position, yaw + own.yaw}; }
  Place Own(const Place& outer) const {
    return {glm::inverse(Rotation()) * (outer.position - position), outer.yaw - yaw};
  }
};

inline float Smooth(float from, float to, float value) { return glm::smoothstep(from, to, value); }

}  // namespace zarvo::motion
