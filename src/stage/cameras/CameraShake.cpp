/*
 * Offsets a camera by a fresh random vector in each frame of a countdown, then puts it back where
 * it stood at Start. Shake arms the countdown; LateUpdate spends it.
 */
#include "stage/cameras/CameraShake.h"

#include "performance/control/GameManager.h"
#include "platform/device/Input.h"

namespace zarvo {

void CameraShake::Shake() {
  isShaking = true;
  shakeTimeRemaing = shakeDuration;
}

void CameraShake::Describe(Fields& fields) {
  fields.Required("shakeCamera", shakeCamera);
  fields("shakeDuration", shakeDuration);
  fields("shakeDecreaseFactor", shakeDecreaseFactor);
  fields("shakeAmount", shakeAmount);
  fields("isDebug", isDebug);
  fields("key", key);
}

void CameraShake::Start() { oldPosition = shakeCamera->LocalPosition(); }

void CameraShake::LateUpdate() {
  if (isDebug && Input::KeyDown(key)) Shake();
  if (!isShaking) return;
  // With the defaults 0.15 and 1 a shake lasts 0.15 s; a factor of 2 halves that.
  shakeTimeRemaing -= Time::Delta() * shakeDecreaseFactor;
  // A pause ends the shake for good: the flag falls, and the camera goes back in this same step.
  isShaking = shakeTimeRemaing >= 0 && !GameManager::Instance().IsGamePaused();
  shakeCamera->SetLocalPosition(isShaking ? oldPosition + PointInUnitSphere() * shakeAmount : oldPosition);
}

Vec3 CameraShake::PointInUnitSphere() {
  Vec3 point(1);
  while (glm::dot(point, point) > 1)
    point = Vec3{random_.Value(), random_.Value(), random_.Value()} * 2.0f - 1.0f;
  return point;
}

}  // namespace zarvo
