/*
 * Reads waypoints and runs a Catmull-Rom curve through them, blending roll along with position as
 * a fourth coordinate.
 */
#include "platform/rig/DollyPath.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/spline.hpp>

namespace zarvo {

void Read(const DataNode& node, Waypoint& waypoint) {
  for (int axis = 0; axis < 3; ++axis) Read(node[axis], waypoint.position[axis]);
  // Without a fourth number the roll stays as it was.
  if (node.ListSize() > 3) Read(node[3], waypoint.roll);
}

Waypoint PointOnPath(std::span<const Waypoint> waypoints, float fraction) {
  const int last = static_cast<int>(waypoints.size()) - 1;
  if (last == 0) return waypoints[0];

  const auto at = [waypoints](int i) { return Vec4(waypoints[i].position, waypoints[i].roll); };
  const float along = Clamp01(fraction) * static_cast<float>(last);
  // With four waypoints, 0.5 gives 1.5 along, half way through leg 1. At 1 the cap holds the leg
  // at 2, so `at(leg + 1)` stays in range and the curve ends on the last waypoint.
  const int leg = std::min(static_cast<int>(along), last - 1);
  const Vec4 from = at(leg);
  const Vec4 to = at(leg + 1);
  // The end legs are carried straight on, so that the camera is in motion at a cut.
  const Vec4 before = leg > 0 ? at(leg - 1) : 2.0f * from - to;
  const Vec4 after = leg + 1 < last ? at(leg + 2) : 2.0f * to - from;
  const Vec4 point = glm::catmullRom(before, from, to, after, along - static_cast<float>(leg));
  return {Vec3(point), point.w};
}

}  // namespace zarvo
