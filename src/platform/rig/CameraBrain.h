#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

class Camera;
class VirtualCamera;

// Gives the camera on its object the view of the live virtual camera, late in every frame. With none
// it leaves the camera where it is, to be moved by script, with the lens it was written with.
class CameraBrain final : public Component {
 public:
  void Awake() override;
  void LateUpdate() override;

 private:
  Handle<Camera> camera_;
  Handle<VirtualCamera> live_;
  float ownFieldOfView_ = 0;
  Vec2 ownShift_{0, 0};
};

}  // namespace zarvo
