/*
 * Notices late in each frame whether the live virtual camera has changed, resets the lens on a
 * change, then copies the live view to the object and its camera.
 */
#include "platform/rig/CameraBrain.h"

#include "platform/render/Camera.h"
#include "platform/rig/VirtualCamera.h"

namespace zarvo {

void CameraBrain::Awake() {
  camera_ = Object().Get<Camera>();
  ownFieldOfView_ = camera_->fieldOfView;
  ownShift_ = camera_->shift;
}

void CameraBrain::LateUpdate() {
  VirtualCamera* live = VirtualCamera::Live();
  const bool cut = live != live_;
  if (cut) {
    live_ = live;
    // This matters when nothing is live now: the lens returns once to what Awake saved, and
    // scripts may change it afterwards.
    camera_->fieldOfView = ownFieldOfView_;
    camera_->shift = live ? Vec2(0) : ownShift_;
  }
  if (!live) return;

  const VirtualCamera::View view = live->Advance(cut);
  Object().SetPosition(view.position);
  Object().SetRotation(view.rotation);
  camera_->fieldOfView = live->fieldOfView;
}

}  // namespace zarvo
