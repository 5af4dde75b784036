#pragma once

#include "motion/rig/Figure.h"

// Where a hand has to be to play. All is in the model's space.
namespace zarvo::motion {

struct Grip {
  Vec3 wrist;
  Quat rotation;
  float elbow = 0;  // degrees by which it is swung outwards
};

// The hand at its `spot` of the member's own instrument. `pose` has his trunk and guitar posed.
Grip GripOnInstrument(const Figure& figure, const models::Pose& pose, const Stance& stance, Side side);

// The hand flat on a keyboard, with its wrist at that point.
Grip GripOnKeys(Vec3 wrist, Side side);

}  // namespace zarvo::motion
