/*
 * Turns a stance into a pose by inverse kinematics. The trunk is posed first, with the hips
 * lowered until both feet can be reached; face, legs, arms and fingers follow, and then the tool
 * in the hand. All this happens with the figure at the origin. Only then is he moved to his place
 * through the hips, and the props are put at the places that result.
 */
#include "motion/rig/Puppet.h"

#include "motion/rig/Grips.h"

namespace zarvo::motion {
namespace {

using enum Control;
using models::Pose;

// A sided control is written for the right side.
Vec3 MirroredPoint(Vec3 point, Side side) { return {point.x * Sign(side), point.y, point.z}; }
// A mirror across the x axis keeps turns about x and reverses those about y and z.
Vec3 MirroredTurn(Vec3 turn, Side side) { return {turn.x, turn.y * Sign(side), turn.z * Sign(side)}; }

// Poses the figure where he stands at the origin, and then moves him as a whole.
class Puppet {
 public:
  // The order matters: arms start from the chest and grips from the posed guitar or head, and the
  // tool is turned from where the hand has left it. Figure and stance are held by reference and
  // have to outlive the puppet.
  Puppet(const Figure& figure, const Stance& stance) : pose(figure.rig), figure_(figure), stance_(stance) {
    PoseTrunk();
    PoseFace();
    for (const Side side : kSides) {
      PoseLeg(side);
      PoseArm(side);
      PoseFingers(side);
    }
    PoseHandTool();
  }

  void MoveTo(const Place& place) {
    const models::Pose::Local hips = pose.Locals()[figure_.hips];
    // Move takes an offset from the rest position, so that is taken off the new place. The props
    // hang at the root and do not follow the hips, which is why they are shown afterwards.
    pose.Move(figure_.hips, place.Outer({hips.position}).position - figure_.rig[figure_.hips].position);
    pose.Orient(figure_.hips, place.Rotation() * hips.rotation);
    ShowProps();
  }

  Pose pose;
  float shortfall = 0;

 private:
  Quat FootRotation(Side side) const {
    return FromEuler(MirroredTurn(stance_[{Ankle, side}], side) + Vec3(0, stance_.Number(Heading, side), 0));
  }

  // A foot that tips stays on the floor with its ball or its heel.
  Vec3 AnklePoint(Side side) const {
    // Offsets from the ankle, which is 9 cm above the sole.
    constexpr Vec3 kBall(0, -0.09f, 0.14f), kHeel(0, -0.09f, -0.06f);
    const Vec3 tipping = stance_[{Ankle, side}];
    const Vec3 pivot = tipping.x > 0 ? kBall : kHeel;
    const Quat flat = FromEuler({0, stance_.Number(Heading, side) + tipping.y * Sign(side), 0});
    // The pivot's place on the floor is found with the foot flat, and the tipped foot is hung from
    // it. With a plant at the origin and no heading, a flat foot has its ankle at (0, 0.09, 0);
    // tipped by 30 degrees onto the ball, the ankle goes up to about 0.148 and 0.064 forwards.
    return stance_[{Plant, side}] + MirroredPoint(stance_[{Foot, side}], side) + flat * Vec3(0, 0, pivot.z) -
           FootRotation(side) * pivot;
  }

  void PoseTrunk() {
    Vec3 hips = stance_[Hips];
    pose.Move(figure_.hips, hips);
    // The pelvis is turned before the legs are measured, since that moves the hip joints.
    pose.Turn(figure_.hips, stance_[Pelvis]);
    float sink = 0;
    for (const Side side : kSides) {
      const Vec3 way = pose.Position(figure_.limbs[side].thigh) - AnklePoint(side);
      // Slightly less than the whole leg, so that a knee is never quite straight.
      const float reach = figure_.legLength * 0.992f;
      // A leg of 0.9 m reaches 0.893; with the foot 0.3 m aside that leaves 0.841 of height, so a
      // hip joint 0.88 above the ankle sinks by 0.039. The deeper need of the two legs counts. The
      // inner max keeps the root real when a foot is too far away.
      sink = std::max(sink, way.y - std::sqrt(std::max(reach * reach - way.x * way.x - way.z * way.z, 0.0f)));
    }
    pose.Move(figure_.hips, hips - Vec3(0, sink, 0));

    // A guitar hangs from the spine, so the chest above it bends less.
    const float low = figure_.HasGuitar() ? 0.7f : 0.5f;
    pose.Turn(figure_.spine, stance_[Lean] * low);
    pose.Turn(figure_.chest, stance_[Lean] * (1 - low));
    pose.Turn(figure_.neck, stance_[Head] * 0.4f);
    pose.Turn(figure_.head, stance_[Head] * 0.6f);
    if (figure_.HasGuitar()) {
      pose.Move(figure_.guitar, stance_[Guitar]);
      const Vec3 tilt = stance_[Tilt];
      pose.Turn(figure_.guitar, {0, tilt.y, tilt.z});
      // The x tilt is multiplied on the right, so it goes round the guitar's own axis after the
      // other two.
      pose.Orient(figure_.guitar, pose.Rotation(figure_.guitar) * FromEuler({tilt.x, 0, 0}));
    }
  }

  void PoseFace() {
    pose.Turn(figure_.jaw, {kJawOpening * stance_.Number(Jaw), 0, 0});
    for (const Side side : kSides) {
      const Figure::Limbs& limbs = figure_.limbs[side];
      // Even shut eyes keep a tenth of their height.
      pose.Size(limbs.eye, {1, std::max(stance_.Number(Eyes), 0.1f), 1});
      pose.Move(limbs.brow, {0, 0.012f * stance_.Number(Brows), 0});
      pose.Turn(limbs.brow, {0, 0, 15 * stance_.Number(Frown) * Sign(side)});
    }
  }

  // Reaches with a limb whose middle joint is a hinge about `axis`, the x of both its bones.
  void Bend(std::array<int, 3> bones, Vec3 target, Vec3 pole, Vec3 axis) {
    pose.Reach(bones[2], target, pole);
    // The joints are read before either bone is turned again. Each bone keeps its y axis along the
    // limb and only rolls about it, so the joints stay where Reach has put them.
    const std::array joints = {pose.Position(bones[0]), pose.Position(bones[1]), pose.Position(bones[2])};
    for (const std::size_t i : {0, 1}) {
      const Vec3 up = joints[i] - joints[i + 1];
      pose.Orient(bones[i], LookRotation(glm::cross(axis, up), up));
    }
  }

  void PoseLeg(Side side) {
    const Figure::Limbs& limbs = figure_.limbs[side];
    const Vec3 ankle = AnklePoint(side), line = glm::normalize(ankle - pose.Position(limbs.thigh));
    // The knee looks three quarters along the foot and one quarter along the pelvis: a heading of
    // 12 degrees over an unturned pelvis gives 9.
    const float yaw = Lerp(stance_.Number(Heading, side), stance_[Pelvis].y, 0.25f) +
                      stance_.Number(Knee, side) * Sign(side);
    // The forward direction is tilted along with the leg, from straight down to its line, so it
    // stays square to the leg when he kicks or sits.
    const Vec3 pole = Quat(Vec3(0, -1, 0), line) * FromEuler({0, yaw, 0}) * Vec3(0, 0, 1);
    Bend({limbs.thigh, limbs.shin, limbs.foot}, ankle, pole, glm::cross(pole, line));
    pose.Orient(limbs.foot, FootRotation(side));
  }

  // The shoulder goes after a hand that is nearly out of reach.
  void Stretch(const Figure::Limbs& limbs, Vec3 wrist, float weight) {
    constexpr float kMostTurn = 0.6f;  // radians
    const Vec3 joint = pose.Position(limbs.upperarm), collarbone = joint - pose.Position(limbs.shoulder);
    // For an arm of 0.6 m and a wrist 0.63 m away, the lack is 0.06 beyond 95% of its length; a
    // collarbone of 0.15 m then turns by 0.4 radians. With a weight of 0 there is no lack, so a
    // free hand leaves the shoulder alone.
    const float lack = (glm::distance(wrist, joint) - 0.95f * figure_.armLength) * weight;
    if (lack <= 0) return;
    const Vec3 axis = glm::cross(collarbone, glm::normalize(wrist - joint));
    const float turn = std::min(lack / glm::length(collarbone), kMostTurn);
    pose.Orient(limbs.shoulder, glm::angleAxis(turn, glm::normalize(axis)) * pose.Rotation(limbs.shoulder));
  }

  void PoseArm(Side side) {
    const Figure::Limbs& limbs = figure_.limbs[side];
    const Quat chest = pose.Rotation(figure_.chest);
    const float hold = stance_.Number(Hold, side), touch = stance_.Number(Touch, side);
    const Vec3 point = stance_[{Point, side}];

    // On its way between two places a hand goes round the shoulder and not through it.
    constexpr float kNearest = 0.42f;
    // In arm lengths from the shoulder and in the chest's axes. A hand nearer than 0.42 is pushed
    // out to the front: (0.1, 0.1, 0) gets a z of about 0.395. The root is real because x and y
    // alone are shorter than the limit.
    Vec3 free = MirroredPoint(stance_[{Hand, side}], side);
    if (glm::length(free) < kNearest)
      free.z = std::sqrt(kNearest * kNearest - free.x * free.x - free.y * free.y);
    const float raised = Smooth(0, 1, free.y) * (1 - hold);
    // The shoulder is lifted before its joint and the grip are read, as both build on it.
    pose.Turn(limbs.shoulder, {0, 0, (stance_.Number(Shrug, side) + 16 * raised) * Sign(side)});

    const Vec3 shoulder = pose.Position(limbs.upperarm);
    // Without hold the empty grip has no weight in any of the blends below.
    const Grip held = hold > 0 ? GripOnInstrument(figure_, pose, stance_, side) : Grip();
    const Grip flat = GripOnKeys(point, side);
    Vec3 wrist = shoulder + chest * free * figure_.armLength;
    // `Point` is read in two spaces: the head's for `Face`, the model's for `Touch`. The blends go
    // from free to face to instrument to keys, so a full touch overrides the others.
    wrist = Lerp(wrist, Vec3(pose.ToModel(figure_.head) * Vec4(point, 1)), stance_.Number(Face, side));
    wrist = Lerp(Lerp(wrist, held.wrist, hold), flat.wrist, touch);
    const float elbow = stance_.Number(Elbow, side) + Lerp(held.elbow * hold, flat.elbow, touch);

    // This moves the arm's root, so the line to the wrist is taken anew afterwards.
    Stretch(limbs, wrist, std::max(hold, touch));

    // The elbow points back under a hanging arm, down under a stretched one and out under a raised one.
    const Vec3 line = glm::normalize(wrist - pose.Position(limbs.upperarm));
    const Vec3 ahead = chest * glm::normalize(MirroredPoint({0.5f, 0, 0.85f}, side));
    const Vec3 pole = glm::angleAxis(glm::radians(elbow * Sign(side)), line) * Quat(ahead, line) * chest *
                      MirroredPoint({0.45f, -0.85f, -0.26f}, side);
    Bend({limbs.upperarm, limbs.forearm, limbs.hand}, wrist, pole, glm::cross(line, pole));

    // A hand still on its way may fall short; only one that has fully arrived is counted, on keys
    // too.
    if (std::max(hold, touch) > 0.999f)
      shortfall = std::max(shortfall, glm::distance(wrist, pose.Position(limbs.hand)));

    // A free hand is turned relative to the forearm, which therefore has to be bent by now.
    const Quat loose = pose.Rotation(limbs.forearm) * FromEuler(MirroredTurn(stance_[{Wrist, side}], side));
    pose.Orient(limbs.hand, glm::slerp(glm::slerp(loose, held.rotation, hold), flat.rotation, touch));
  }

  void PoseFingers(Side side) {
    const Figure::Limbs& limbs = figure_.limbs[side];
    // `Finger` straightens the index out of the fist: with both at 1 it is straight, and any more
    // bends it back by at most 8 degrees.
    const float fist = stance_.Number(Fist, side), index = fist - stance_.Number(Finger, side);
    const auto curl = [&](int bone, float amount) {
      pose.Turn(bone, {0, 0, -80 * std::max(amount, -0.1f) * Sign(side)});
    };
    curl(limbs.index, index), curl(limbs.indextip, index);
    curl(limbs.fingers, fist), curl(limbs.fingertips, fist);
    pose.Turn(limbs.thumb, MirroredTurn(Vec3(0, -35, -20) * fist, side));
  }

  // The microphone or the right stick, which may leave the hand.
  void PoseHandTool() {
    const int tool = figure_.microphone >= 0 ? figure_.microphone : figure_.sticks.right;
    if (tool < 0) return;
    const Quat inHand = pose.Rotation(tool);
    const Vec3 toss = stance_[Toss];
    // The toss is given in the model's axes, but Move works in the parent's. `inHand` was read
    // first, so the tool's turn still starts from the grip.
    pose.Move(tool, glm::inverse(pose.Rotation(figure_.rig[tool].parent)) * toss);
    // Swinging on the lead sets in over the first 20 cm. At no toss it is 0, so no direction is
    // asked of a zero vector.
    const float swung = stance_.Number(Lead) * Smooth(0, 0.2f, glm::length(toss));
    pose.Orient(
        tool, swung > 0 ? glm::slerp(inHand, LookRotation(toss), swung) : FromEuler(stance_[Twirl]) * inHand);
    pose.Size(tool, Vec3(1 - stance_.Number(Pocket)));
  }

  // A prop that is not wanted has no size.
  void ShowProps() {
    const int grip = figure_.limbs.right.grip;
    if (const int lead = figure_.lead; lead >= 0) {
      const Vec3 way = pose.Position(figure_.microphone) - pose.Position(grip);
      const bool shown = stance_.Number(Lead) > 0 && glm::length(way) > 0.05f;
      // Its z is stretched to the distance from the fist to the microphone; within 5 cm it is
      // hidden.
      pose.Size(lead, shown ? Vec3(1, 1, glm::length(way)) : Vec3());
      if (stance_.Number(Lead) > 0)
        pose.Move(lead, pose.Position(grip)), pose.Orient(lead, LookRotation(way));
    }
    if (const int mug = figure_.mug; mug >= 0) {
      const float size = stance_.Number(Mug);
      pose.Size(mug, Vec3(size));
      if (size > 0) pose.Move(mug, pose.Position(grip)), pose.Orient(mug, FromEuler(stance_[Twirl]));
    }
    // Seat 0 shows none, and 1 shows the first in the list.
    for (int i = 0; i < std::ssize(figure_.seats); ++i)
      pose.Size(figure_.seats[i], Vec3(std::lround(stance_.Number(Seat)) == i + 1 ? 1 : 0));
  }

  const Figure& figure_;
  const Stance& stance_;
};

}  // namespace

Solution Solve(const Figure& figure, const Stance& stance, const Place& root) {
  Puppet puppet(figure, stance);
  // Travel is brought into the root's own space, so what the root already covers is not added
  // twice. Jump and spin go to the hips alone.
  puppet.MoveTo(root.Own(
      {stance[Travel] + Vec3(0, stance.Number(Jump), 0), stance.Number(Facing) + stance.Number(Spin)}));
  return {std::move(puppet.pose), puppet.shortfall};
}

}  // namespace zarvo::motion
