#pragma once

#include <optional>

#include "performance/input/TouchInput.h"
#include "platform/device/Key.h"
#include "platform/scene/LayerMask.h"

namespace zarvo {

class Camera;
class KeyInput;

// What the fingers and the key do to one lane in this frame. A touch concerns the lane when its ray
// first meets one of the lane's targets; a swipe concerns every lane.
class GameInput final : public Component {
 public:
  Key key = Key::None;

  bool IsTap() const;
  bool IsTapOnLane() const { return IsTapOn(kLane); }
  bool IsTapOnLeftBorderLane() const { return IsTapOn(kLeftBorder); }
  bool IsTapOnRightBorderLane() const { return IsTapOn(kRightBorder); }
  bool IsStartOnMe() const;
  bool IsStartSwipeOnMe() const;
  bool IsHolding() const;
  // Where a holding finger meets the lane in the world; zero for none.
  Vec3 GetCurrentTouch() const;

  bool IsSwipeLeft() const { return Tracker().HasAny(&TouchInfo::swipeLeft); }
  bool IsSwipeRight() const { return Tracker().HasAny(&TouchInfo::swipeRight); }
  bool IsSwipeUp() const { return Tracker().HasAny(&TouchInfo::swipeUp); }
  bool IsSwipeDown() const { return Tracker().HasAny(&TouchInfo::swipeDown); }
  bool IsSwipeLeftOnRightSide() const { return IsSwipe(&TouchInfo::swipeLeft, /*onRight=*/true); }
  bool IsSwipeRightOnRightSide() const { return IsSwipe(&TouchInfo::swipeRight, /*onRight=*/true); }
  bool IsSwipeUpOnRightSide() const { return IsSwipe(&TouchInfo::swipeUp, /*onRight=*/true); }
  bool IsSwipeDownOnRightSide() const { return IsSwipe(&TouchInfo::swipeDown, /*onRight=*/true); }
  bool IsSwipeLeftOnLeftSide() const { return IsSwipe(&TouchInfo::swipeLeft, /*onRight=*/false); }
  bool IsSwipeRightOnLeftSide() const { return IsSwipe(&TouchInfo::swipeRight, /*onRight=*/false); }
  bool IsSwipeUpOnLeftSide() const { return IsSwipe(&TouchInfo::swipeUp, /*onRight=*/false); }
  bool IsSwipeDownOnLeftSide() const { return IsSwipe(&TouchInfo::swipeDown, /*onRight=*/false); }

  void Describe(Fields& fields) override;
  void Awake() override;

 private:
  using Flag = bool TouchInfo::*;
  // Positions in `target`.
  enum Target { kLane, kLeftBorder, kRightBorder, kAnyTarget };

  static const TouchInput& Tracker() { return *TouchInput::Instance(); }
  // Where the first finger with `flag` meets that target, with the ray through its `point`.
  std::optional<Vec3> FindTouch(Flag flag, Vec2 TouchInfo::*point, Target wanted) const;
  bool IsTapOn(Target wanted) const;
  static bool IsSwipe(Flag direction, bool onRight);

  std::vector<Handle<SceneObject>> target;
  Handle<Camera> raycastCamera;
  LayerMask layerMask;
  float rayCastMaxDistance = 20;
  Handle<KeyInput> keyInput;
};

}  // namespace zarvo
