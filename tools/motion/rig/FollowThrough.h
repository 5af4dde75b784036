#pragma once

#include <optional>

#include "motion/rig/Figure.h"

namespace zarvo::motion {

// What moves by itself once the figure moves: hair, coat tails and cape, and the kit that he strikes.
class FollowThrough {
 public:
  explicit FollowThrough(const Figure& figure);

  // Goes on by that many seconds to this pose, and adds to it.
  void Step(float seconds, const Stance& stance, const Place& root, models::Pose& pose);

 private:
  // A weight on a spring.
  struct Bob {
    std::optional<Vec3> position;
    Vec3 speed;

    // How far it is behind its anchor.
    Vec3 Follow(Vec3 anchor, float seconds, float stiffness, float damping);
  };

  struct Cymbal {
    int bone;
    Vec3 mark;
    float swing;       // degrees
    float age = 1000;  // seconds since it was struck
  };

  void MoveKit(float seconds, const Stance& stance, models::Pose& pose);

  const Figure& figure_;
  Bob hair_, tails_;
  std::vector<Cymbal> cymbals_;
};

}  // namespace zarvo::motion
