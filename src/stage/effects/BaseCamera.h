#pragma once

#include "core/runtime/Singleton.h"

namespace zarvo {

class Camera;

// The camera that films the stage and the studio, under the play field's and the screens'. It lasts for
// the whole run.
class BaseCamera final : public Component {
 public:
  // Also while it is hidden; null in a scene without one.
  static BaseCamera* Instance() { return FindInstance<BaseCamera>(); }

  void ActiveBaseCamera() { Object().SetActive(true); }
  void DeactiveBaseCamera() { Object().SetActive(false); }
  // Puts it first in the stack, where it stands only once.
  void InsertGameViewcameraInStack(Camera& camera);

  void Awake() override;
  void Start() override;

 private:
  Handle<Camera> ovlUiCam;
  Handle<Camera> baseCamera;
};

}  // namespace zarvo
