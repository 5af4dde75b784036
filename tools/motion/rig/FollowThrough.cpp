/*
 * Adds to a solved pose what lags behind or swings after it. Hair and cloth hang on damped springs
 * whose state lives from one step to the next, so steps have to come in order of time. The
 * drummer's cymbals keep the time since their last blow instead, and his pedals follow the feet
 * directly.
 */
#include "motion/rig/FollowThrough.h"

namespace zarvo::motion {

using enum Control;

FollowThrough::FollowThrough(const Figure& figure) : figure_(figure) {
  if (figure.member != Member::Doral) return;
  cymbals_ = {{figure.Node("crash1"), figure.Mark("Crash1Mark"), 17},
              {figure.Node("crash2"), figure.Mark("Crash2Mark"), 17},
              {figure.Node("ride"), figure.Mark("RideMark"), 5}};
}

Vec3 FollowThrough::Bob::Follow(Vec3 anchor, float seconds, float stiffness, float damping) {
  // The first call starts the weight at its anchor, so nothing swings in from afar.
  if (!position) position = anchor;
  // The speed is brought up to date before the position, which keeps a stiff spring steadier at
  // long steps. A step of 0 seconds moves nothing and only gives the present lag.
  speed += ((anchor - *position) * stiffness - speed * damping) * seconds;
  *position += speed * seconds;
  return *position - anchor;
}

void FollowThrough::Step(float seconds, const Stance& stance, const Place& root, models::Pose& pose) {
  // In the bone's own axes.
  const auto lag = [&](Bob& bob, int bone, Vec3 point, float stiffness, float damping) {
    // The anchor is taken with the root applied, so walking and turning drag the weight as well as
    // bending does.
    const Vec3 anchor = root.Outer({pose.ToModel(bone) * Vec4(point, 1)}).position;
    return glm::inverse(root.Rotation() * pose.Rotation(bone)) *
           bob.Follow(anchor, seconds, stiffness, damping);
  };
  const Vec3 hair = lag(hair_, figure_.head, {0, 0.3f, 0}, 260, 11);
  // The tanh bends with small lags but never passes 15 degrees, however hard he jerks.
  pose.Turn(figure_.hair, glm::tanh(Vec3(hair.z - hair.y * 0.7f, 0, -hair.x) * 14.0f) * 15.0f);

  // Cloth hangs down whichever way he leans, but never into his back or legs.
  const Vec3 cloth = lag(tails_, figure_.hips, {0, -0.3f, -0.35f}, 70, 8);
  const auto backLean = [&pose](int bone) {
    return glm::degrees(std::asin(std::clamp((pose.Rotation(bone) * Vec3(0, 0, 1)).y, -1.0f, 1.0f)));
  };
  const float blown = std::max(-cloth.z * 130 + std::max(cloth.y, 0.0f) * 170 + std::abs(cloth.x) * 90, 0.0f);
  // Another soft limit: an asked lift of 75 degrees gives 57, and no sum goes beyond 75.
  const float lift = 75 * std::tanh((stance.Number(Tails) + blown) / 75);
  const float aside = 20 * std::tanh(cloth.x * 5);
  pose.Turn(figure_.tails, {4 + lift + std::max(backLean(figure_.hips), 0.0f), 0, aside});
  if (figure_.member == Member::Tavo) {
    pose.Turn(figure_.cape, {lift * 0.5f + std::max(backLean(figure_.chest), 0.0f), 0, aside * 0.4f});
    pose.Turn(figure_.capetip, {lift * 0.45f, 0, aside * 0.6f});
  }
  // Only the drummer has cymbals, and MoveKit asks for nodes of his kit.
  if (!cymbals_.empty()) MoveKit(seconds, stance, pose);
}

void FollowThrough::MoveKit(float seconds, const Stance& stance, models::Pose& pose) {
  for (Cymbal& cymbal : cymbals_) {
    cymbal.age += seconds;
    for (const Side side : kSides) {
      // A blow is a stick that is down within 3 cm of the mark. The age stays 0 for as long as it
      // rests there.
      if (stance.Number(Raise, side) < 1e-3f && glm::distance(stance[{Spot, side}], cymbal.mark) < 0.03f)
        cymbal.age = 0;
    }
    // After one second 17 degrees have shrunk to about 1.3; at the starting age of 1000 nothing is
    // left.
    const float swing = cymbal.swing * std::exp(-2.6f * cymbal.age);
    pose.Turn(cymbal.bone, Vec3(-std::sin(cymbal.age * 15), 0, 0.4f * std::sin(cymbal.age * 9)) * swing);
  }
  // A pedal rises with the foot on it, and the left one opens the hi-hat.
  const auto lifted = [&stance](Side side) { return Clamp01(stance[{Foot, side}].y / 0.05f); };
  pose.Turn(figure_.Node("kickpedal"), {-12 * lifted(Side::Right), 0, 0});
  pose.Turn(figure_.Node("hihatpedal"), {-12 * lifted(Side::Left), 0, 0});
  pose.Move(figure_.Node("hihat"), {0, 0.025f * lifted(Side::Left), 0});
}

}  // namespace zarvo::motion
