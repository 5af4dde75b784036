/*
 * Works out where a wrist has to be, and how it is turned, for a hand to play. The points come
 * from marks in the rig, are shifted by the stance's spot and, for guitar and microphone, are
 * carried into the model's space by the posed guitar or head. The wrist is then set back from the
 * point that the fist holds.
 */
#include "motion/rig/Grips.h"

namespace zarvo::motion {
namespace {

using models::Pose;

// The hand's y axis runs against its fingers. The cross product changes sign with the side,
// because the hands mirror each other.
Quat HandFacing(Vec3 fingers, Vec3 palm, Side side) {
  return LookRotation(glm::cross(palm, fingers) * Sign(side), -fingers);
}

// The grip whose fist closes round that point.
Grip Around(const Figure& figure, Side side, Vec3 point, Quat rotation, float elbow) {
  // The grip mark is an offset from the wrist, so it is turned with the hand before it is taken
  // off.
  return {point - rotation * figure.rig[figure.limbs[side].grip].position, rotation, elbow};
}

Grip OnGuitar(const Figure& figure, const Pose& pose, Vec3 spot, Side side) {
  const auto mark = [&figure](std::string_view name) { return figure.rig[figure.Node(name)].position; };
  const auto at = [&](Vec3 point, Vec3 fingers, Vec3 palm, float elbow) {
    return Around(figure, side, pose.ToModel(figure.guitar) * Vec4(point, 1),
                  pose.Rotation(figure.guitar) * HandFacing(fingers, palm, side), elbow);
  };
  if (side == Side::Left) {
    // Along the neck, 0 in `spot.x` is the nut and 1 the fret mark; y and z shift the hand from
    // there.
    const Vec3 fret =
        Lerp(mark("NutMark"), mark("FretMark"), spot.x) + Vec3(0, spot.y - 0.028f, spot.z - 0.018f);
    return at(fret, {-0.15f, 0.75f, 0.65f}, {0, 0.65f, -0.75f}, 5);
  }
  // A bassist's fingers hang over the strings; a guitarist's wrist turns with the stroke.
  if (figure.member == Member::Ulvo)
    return at(mark("StrumMark") + spot + Vec3(0.02f, 0.06f, 0.02f), {-0.45f, -0.9f, 0}, {0, 0, -1}, 62);
  return at(mark("StrumMark") + spot + Vec3(0.02f, 0.015f, 0.03f), {-0.85f, spot.y * 4 - 0.5f, 0}, {0, 0, -1},
            55);
}

Grip OnMicrophone(const Figure& figure, const Pose& pose, Vec3 spot) {
  const Vec3 along = glm::normalize(Vec3(-0.4f, 0.55f, -0.75f));
  const Vec3 tip = figure.rig[figure.Node("MouthMark")].position + Vec3(0.012f, -0.05f, 0.062f) + spot;
  // The fist sits below the tip by the mark's distance along the microphone, so the tip stays at
  // the mouth whatever its length.
  const Vec3 fist = tip - along * figure.rig[figure.Node("MicrophoneMark")].position.z;
  return Around(figure, Side::Right, pose.ToModel(figure.head) * Vec4(fist, 1),
                pose.Rotation(figure.head) * LookRotation(along, {0.5f, -0.75f, -0.35f}), 22);
}

// With `raise` 0 the tip is on the spot; at 1 the stick stands upright beside his head.
Grip OnStick(const Figure& figure, Vec3 spot, float raise, Side side) {
  const models::Node& stick = figure.rig[figure.sticks[side]];
  const float length = figure.rig[figure.Node("TipMark_R")].position.z;
  // The stick points at the spot from a place 48 cm to his side and a little behind him, so its
  // yaw follows the drum.
  const Vec3 way = spot - Vec3(Sign(side) * 0.48f, 0, -0.12f);
  const float yaw = glm::degrees(std::atan2(way.x, way.z));
  // Low drums are struck with the tip pointing down by 24 degrees, those at 1.3 m or higher with
  // it pointing up by 22.
  const float pitch = Lerp(24.0f, -22.0f, Smooth(0.68f, 1.3f, spot.y));
  const Vec3 struck = spot - FromEuler({pitch, yaw, 0}) * Vec3(0, 0, length);
  // The lift starts slowly and the turn below quickly: at `raise` 0.5 the hand has made 35% of its
  // way, but the pitch 62.5%. The wrist thus leads the arm. Both are complete at 1.
  const Vec3 lift = Vec3(Sign(side) * 0.14f, Lerp(0.42f, 0.2f, Smooth(0.7f, 1.3f, spot.y)), 0) * raise *
                    (0.4f + 0.6f * raise);
  const Quat turn = FromEuler({Lerp(pitch, -88.0f, raise * (1.5f - 0.5f * raise)), yaw * (1 - 0.6f * raise),
                               Sign(side) * Lerp(62.0f, 25.0f, raise)});
  // `turn` is meant for the stick, so the stick's own rotation in the hand is taken out to get
  // that of the hand.
  return Around(figure, side, struck + lift, turn * glm::inverse(stick.rotation), 32);
}

}  // namespace

Grip GripOnInstrument(const Figure& figure, const Pose& pose, const Stance& stance, Side side) {
  const Vec3 spot = stance[{Control::Spot, side}];
  if (figure.HasGuitar()) return OnGuitar(figure, pose, spot, side);
  if (figure.member == Member::Tavo) return OnMicrophone(figure, pose, spot);
  return OnStick(figure, spot, stance.Number(Control::Raise, side), side);
}

// The fingers point ahead and slightly down, turned a little inwards and more so the further the
// wrist is to the side.
Grip GripOnKeys(Vec3 wrist, Side side) {
  return {wrist, HandFacing({wrist.x * 0.4f - Sign(side) * 0.12f, -0.12f, 1}, {0, -1, 0}, side), 25};
}

}  // namespace zarvo::motion
