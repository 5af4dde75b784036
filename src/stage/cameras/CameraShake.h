/*
 * Holds the settings and the running state of a shake that is counted down frame by frame.
 */
#pragma once

#include "platform/device/Key.h"
#include "platform/engine/Random.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Jolts a camera for a moment, as a miss does.
class CameraShake final : public Component {
 public:
  void Shake();

  void Describe(Fields& fields) override;
  void Start() override;
  void LateUpdate() override;

 private:
  Vec3 PointInUnitSphere();

  Handle<SceneObject> shakeCamera;
  float shakeDuration = 0.15f;
  float shakeDecreaseFactor = 1;
  float shakeAmount = 0.01f;
  bool isDebug = false;
  Key key = Key::None;

  // Local position read in Start. Offsets are added to this and not to the last frame's place, so
  // they cannot pile up.
  Vec3 oldPosition;
  float shakeTimeRemaing = 0;
  bool isShaking = false;
  Random random_;
};

}  // namespace zarvo
