#pragma once

#include "platform/base/Math.h"

namespace zarvo {

class Fields;

// A jolt that dies away and repeats for ever.
struct Punch {
  Vec3 amount;
  float seconds = 0;  // 0 for none
  // How often it swings out in that time, each time less far.
  int vibrations = 1;
  // How far it swings back beyond its rest: 0 not at all, 1 as far as out.
  float elasticity = 0;

  Vec3 At(double time) const;
  void Describe(Fields& fields);
};

// A looping motion that is worked out only when it is drawn, so a crowd costs nothing unseen.
struct Sway {
  Punch turn;  // degrees
  Punch move;

  bool IsStill() const { return turn.seconds <= 0 && move.seconds <= 0; }
  Mat4 At(double time) const;
  void Describe(Fields& fields);
};

}  // namespace zarvo
