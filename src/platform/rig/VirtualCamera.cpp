/*
 * Picks the live virtual camera and works out its view. Advance moves two remembered points
 * towards `follow` and `lookAt`, places the camera from the first and aims it by the second. Each
 * call steps by the frame's time, so a second call in a frame would shorten the lag. CameraBrain
 * advances only the live camera, so the points of the others go stale until a cut puts them on
 * their targets.
 */
#include "platform/rig/VirtualCamera.h"

#include "platform/render/Camera.h"

namespace zarvo {
namespace {

struct Showings {
  std::uint64_t count = 0;
};

Vec3 PositionOf(const SceneObject* object) { return object ? object->Position() : Vec3(); }

}  // namespace

VirtualCamera* VirtualCamera::Live() {
  const auto running = Running();
  if (running.empty()) return nullptr;
  return std::ranges::max(
      running, {}, [](const VirtualCamera* camera) { return std::pair(camera->priority, camera->shownAt_); });
}

VirtualCamera::View VirtualCamera::Advance(bool cut) {
  // The exponential keeps the lag the same at any frame rate: with damping 0.5, a frame of 0.1 s
  // covers 1 - e^-0.2, about 18% of the way left.
  const float catchUp = cut || damping <= 0 ? 1 : 1 - std::exp(-Time::Delta() / damping);
  followed_ = Lerp(followed_, PositionOf(follow), catchUp);
  watched_ = Lerp(watched_, PositionOf(lookAt), catchUp);

  const Waypoint point =
      waypoints.empty() ? Waypoint{Object().Position()} : PointOnPath(waypoints, pathPosition);
  const Vec3 position = followed_ + point.position;

  // Turning away by an angle moves the subject the other way on the screen.
  const float halfHeight = std::tan(glm::radians(fieldOfView) / 2);
  // At a field of view of 45, a framing.y of 0.5 gives atan(0.5 * 0.414), about 11.7 degrees.
  const Vec2 away = glm::degrees(glm::atan(framing * Vec2(Camera::kReferenceAspect, 1) * halfHeight));
  const Vec3 aim = ToEuler(LookRotation(watched_ + lookOffset - position));
  return {position, FromEuler({aim.x + away.y, aim.y - away.x, point.roll})};
}

void VirtualCamera::Describe(Fields& fields) {
  fields("priority", priority);
  fields("fieldOfView", fieldOfView);
  fields("waypoints", waypoints);
  fields("pathPosition", pathPosition);
  fields("follow", follow);
  fields("lookAt", lookAt);
  fields("lookOffset", lookOffset);
  fields("framing", framing);
  fields("damping", damping);
}

void VirtualCamera::OnEnable() {
  Listed::OnEnable();
  // One count serves all virtual cameras, so enabling one again gives it the highest number and it
  // wins among equals in Live.
  shownAt_ = ++Global<Showings>().count;
}

}  // namespace zarvo
