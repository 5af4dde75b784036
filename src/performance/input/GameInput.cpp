/*
 * Tells one lane whether a finger or its key acted on it in this frame. The lane queries rest on
 * FindTouch, which casts a ray for each finger with the wanted flag and looks up the object it
 * hits in target. Awake must run before them, as it creates the KeyInput and fills in a missing
 * camera.
 */
#include "performance/input/GameInput.h"

#include "performance/control/GameManager.h"
#include "performance/input/KeyInput.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace zarvo {

bool GameInput::IsTap() const { return IsTapOn(kAnyTarget); }

bool GameInput::IsTapOn(Target wanted) const {
  // A click of the key counts for whichever target is asked about, the borders included, and saves
  // the ray casts.
  return keyInput->Clicked() || FindTouch(&TouchInfo::tap, &TouchInfo::startTouch, wanted);
}

bool GameInput::IsStartOnMe() const {
  // Unlike IsTapOnLane, this ignores the key.
  return FindTouch(&TouchInfo::tap, &TouchInfo::startTouch, kLane).has_value();
}

bool GameInput::IsStartSwipeOnMe() const {
  // The ray goes through the point where the finger went down, so a swipe that has since left the
  // lane still counts.
  return keyInput->Clicked() || FindTouch(&TouchInfo::isDragging, &TouchInfo::startTouch, kLane);
}

bool GameInput::IsHolding() const {
  return FindTouch(&TouchInfo::isHolding, &TouchInfo::currentTouch, kAnyTarget).has_value();
}

Vec3 GameInput::GetCurrentTouch() const {
  return FindTouch(&TouchInfo::isHolding, &TouchInfo::currentTouch, kAnyTarget).value_or(Vec3(0));
}

std::optional<Vec3> GameInput::FindTouch(Flag flag, Vec2 TouchInfo::*point, Target wanted) const {
  for (const TouchInfo& finger : Tracker().Touches()) {
    if (!(finger.*flag)) continue;
    const auto hit =
        Physics::Raycast(raycastCamera->ScreenPointToRay(finger.*point), rayCastMaxDistance, layerMask);
    if (!hit) continue;
    const auto found = std::ranges::find(target, &hit->collider->Object(), &Handle<SceneObject>::Get);
    // The position in target is compared with the enum, so the list must hold the lane, the left
    // border and the right border in that order.
    if (found != target.end() && (wanted == kAnyTarget || wanted == found - target.begin()))
      return hit->point;
  }
  return std::nullopt;
}

bool GameInput::IsSwipe(Flag direction, bool onRight) {
  return std::ranges::any_of(Tracker().Touches(), [=](const TouchInfo& finger) {
    return finger.*direction && finger.isRightTouch == onRight;
  });
}

void GameInput::Describe(Fields& fields) {
  fields("target", target);
  fields("key", key);
  fields("raycastCamera", raycastCamera);
  fields("layerMask", layerMask);
  fields("rayCastMaxDistance", rayCastMaxDistance);
}

void GameInput::Awake() {
  if (target.empty()) throw std::logic_error("can not find input target");
  if (!raycastCamera) raycastCamera = GameManager::Instance().gameCamera;
  keyInput = &Object().CreateChild("Spawned KeyInput").AddComponent<KeyInput>();
  // Copied once, so a later change of this component's key does not reach the KeyInput.
  keyInput->key = key;
}

}  // namespace zarvo
