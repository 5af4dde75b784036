#pragma once

#include <span>

#include "core/runtime/Singleton.h"

namespace zarvo {

struct Touch;

// What is known of one finger in this frame. Positions are screen pixels.
struct TouchInfo {
  int id = 0;
  bool tap = false;  // it went down in this frame
  bool doubleTap = false;
  bool isDragging = false;  // it moved since the last frame
  bool isHolding = false;   // it has stayed down past the frame of its press
  Vec2 startTouch, currentTouch;
  double lastTap = 0;

  // One is set in every frame in which it moves outside the dead zone.
  bool swipeLeft = false, swipeRight = false, swipeUp = false, swipeDown = false;
  Vec2 swipeDelta;
  bool isRightTouch = false;  // the middle of its swipe lies on the right half of the screen
};

// Tracks the fingers. It runs before the judges.
class TouchInput final : public SceneSingleton<TouchInput> {
 public:
  std::span<const TouchInfo> Touches() const { return touches; }

  bool HasAnyTap() const { return HasAny(&TouchInfo::tap); }
  bool HasAnyDoubleTap() const { return HasAny(&TouchInfo::doubleTap); }
  bool HasAnyDragging() const { return HasAny(&TouchInfo::isDragging); }
  bool HasAnyHolding() const { return HasAny(&TouchInfo::isHolding); }
  bool HasAnySwipe() const;
  bool HasAny(bool TouchInfo::*flag) const { return std::ranges::any_of(touches, flag); }

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override { sqrDeadZone = deadzone * deadzone; }
  void Update() override;
  // It would not see the fingers lift.
  void OnDisable() override { touches.clear(); }

 private:
  void Track(const Touch& touch);
  void DetectSwipe(TouchInfo& finger) const;

  float doubleTapDelta = 0.5f;
  float deadzone = 10;  // pixels
  float sqrDeadZone = 0;
  std::vector<TouchInfo> touches;
};

}  // namespace zarvo
