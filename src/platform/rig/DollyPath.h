#pragma once

#include <span>

#include "platform/data/DataNode.h"

namespace zarvo {

struct Waypoint {
  Vec3 position;
  float roll = 0;
};

// [x, y, z] or [x, y, z, roll].
void Read(const DataNode& node, Waypoint& waypoint);

// The point of a smooth curve through the waypoints, of which there is at least one. They lie at even
// steps of `fraction` from 0 to 1.
Waypoint PointOnPath(std::span<const Waypoint> waypoints, float fraction);

}  // namespace zarvo
