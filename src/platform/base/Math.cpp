#include "platform/base/Math.h"

namespace zarvo {

Quat FromEuler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const float pitch = std::asin(std::clamp(-axes[2].y, -1.0f, 1.0f));
  // Looking straight up or down, yaw and roll are one angle; it is reported as yaw.
  if (std::abs(axes[2].y) > 0.999999f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
  constexpr float kTiny = 1e-12f;
  if (glm::dot(forward, forward) < kTiny) return {};
  const Vec3 z = glm::normalize(forward);
  const Vec3 side = glm::cross(up, z);
  const Vec3 x = glm::dot(side, side) < kTiny ? Vec3(1, 0, 0) : glm::normalize(side);
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace zarvo
