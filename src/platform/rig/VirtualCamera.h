#pragma once

#include <vector>

#include "platform/render/Listed.h"
#include "platform/rig/DollyPath.h"

namespace zarvo {

// A point of view that a CameraBrain may take, for as long as its object is active.
class VirtualCamera final : public Listed<VirtualCamera> {
 public:
  // The running one of highest priority, and among equals the one shown last. Null for none.
  static VirtualCamera* Live();

  int priority = 0;
  float fieldOfView = 45;

  // It stands on this path, or where its object is when there is none.
  std::vector<Waypoint> waypoints;
  float pathPosition = 0;  // from 0 to 1
  // When set, the path is measured from this object, along the world's axes.
  Handle<SceneObject> follow;

  // It aims at `lookOffset`, measured from `lookAt` or from the world's origin.
  Handle<SceneObject> lookAt;
  Vec3 lookOffset;
  // Where that point lies on the screen, from -1 to 1 each way.
  Vec2 framing;
  // Seconds that it lags behind its targets, as a camera operator does.
  float damping = 0;

  struct View {
    Vec3 position;
    Quat rotation;
  };

  // Its view now. `cut` makes it start exactly on its targets.
  View Advance(bool cut);

  void Describe(Fields& fields) override;
  void OnEnable() override;

 private:
  std::uint64_t shownAt_ = 0;
  Vec3 followed_;
  Vec3 watched_;
};

}  // namespace zarvo
