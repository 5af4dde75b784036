/*
 * Finds its own camera and the UI camera in Awake, then in Start stacks the second on the first
 * and sets post-processing from the graphics options.
 */
#include "stage/effects/BaseCamera.h"

#include "platform/render/Camera.h"
#include "services/graphics/GameOptions.h"

namespace zarvo {

void BaseCamera::Awake() {
  baseCamera = Object().Get<Camera>();
  if (const SceneObject* ui = WorldRoot().Find("GameUICamera")) ovlUiCam = ui->Get<Camera>();
}

void BaseCamera::Start() {
  if (!baseCamera) return;
  if (ovlUiCam) baseCamera->stack.push_back(ovlUiCam);
  baseCamera->postProcessing = GameOptions::HasPostProcessing();
}

void BaseCamera::InsertGameViewcameraInStack(Camera& camera) {
  if (!baseCamera) return;
  std::vector<Handle<Camera>>& stack = baseCamera->stack;
  // Removed before it is inserted, so a repeated call moves the camera to the front and adds no
  // second entry.
  std::erase_if(stack, [&camera](const Camera* stacked) { return stacked == &camera; });
  stack.insert(stack.begin(), &camera);
}

}  // namespace zarvo
