#pragma once

#include <functional>

#include "models/Clip.h"
#include "motion/rig/Figure.h"

namespace zarvo::motion {

// Something to be recorded: a member's stance at every moment.
struct Take {
  std::string name;
  float length = 0;
  bool loop = false;
  std::function<Stance(float)> stanceAt;
  std::vector<float> blows;  // moments that must have a key of their own
};

struct PathKey {
  float time;
  Place place;
};

struct Recording {
  models::Clip clip;
  // Of the figure's object; the clip fits it. Empty when he stays at the origin.
  std::vector<PathKey> path;
};

// With `only`, the clip moves just the nodes that it accepts.
Recording Record(const Figure& figure, const Take& take, const std::function<bool(int)>& only = {});

// A clip of any rig, with a pose from `poseAt` for each of the take's moments in turn.
models::Clip Sample(const Take& take, const std::function<models::Pose(float)>& poseAt);

}  // namespace zarvo::motion
