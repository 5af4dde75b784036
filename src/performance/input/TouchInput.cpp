/*
 * Turns raw touches into the state of each finger for the current frame. Update clears the
 * momentary flags, Track matches each touch to its entry by id, and DetectSwipe then works from
 * the new positions. The entry of a lifted finger stays in the list, so that the time of its last
 * tap is there for the next press.
 */
#include "performance/input/TouchInput.h"

#include "platform/device/Input.h"
#include "platform/device/Screen.h"

namespace zarvo {

bool TouchInput::HasAnySwipe() const {
  return HasAny(&TouchInfo::swipeLeft) || HasAny(&TouchInfo::swipeRight) || HasAny(&TouchInfo::swipeUp) ||
         HasAny(&TouchInfo::swipeDown);
}

void TouchInput::Describe(Fields& fields) {
  fields("doubleTapDelta", doubleTapDelta);
  fields("deadzone", deadzone);
}

void TouchInput::Awake() {
  // A second instance does not take the place of the first.
  if (!Instance()) SceneSingleton::Awake();
}

void TouchInput::Update() {
  for (TouchInfo& finger : touches) {
    // isDragging and isHolding are not cleared here, because Track rewrites them for each finger
    // that is still reported.
    finger.tap = finger.doubleTap = false;
    finger.swipeLeft = finger.swipeRight = finger.swipeUp = finger.swipeDown = false;
  }
  for (const Touch& touch : Input::Touches()) Track(touch);
  for (TouchInfo& finger : touches) DetectSwipe(finger);
}

void TouchInput::Track(const Touch& touch) {
  const auto known = std::ranges::find(touches, touch.id, &TouchInfo::id);
  const bool isKnown = known != touches.end();

  if (touch.phase == TouchPhase::Began) {
    // Worked out before the entry is overwritten with the new tap time. With a delta of 0.5, taps
    // of the same id at 2.0 and 2.4 are a double tap, and at 2.0 and 2.6 they are not.
    const bool doubleTap = isKnown && Time::Now() - known->lastTap < doubleTapDelta;
    (isKnown ? *known : touches.emplace_back()) = {.id = touch.id,
                                                   .tap = true,
                                                   .doubleTap = doubleTap,
                                                   .startTouch = touch.position,
                                                   .currentTouch = touch.position,
                                                   .lastTap = Time::Now()};
  } else if (isKnown && touch.IsDown()) {
    // The exchange stores the new position and returns the old one, so the comparison tells
    // whether the finger moved.
    known->isDragging = std::exchange(known->currentTouch, touch.position) != touch.position;
    known->isHolding = true;
  } else if (isKnown) {
    *known = {.id = touch.id, .lastTap = known->lastTap};
  }
}

void TouchInput::DetectSwipe(TouchInfo& finger) const {
  // Measured from where the finger went down, not from the last frame; a finger that rests in this
  // frame gets zero and so no swipe.
  const Vec2 delta = finger.swipeDelta =
      finger.isDragging ? finger.currentTouch - finger.startTouch : Vec2(0);
  // Squared lengths spare a square root. With a dead zone of 10, (6, 8) gives exactly 100 and is
  // no swipe, while (6, 9) gives 117 and is a swipe up.
  if (glm::dot(delta, delta) <= sqrDeadZone) return;

  // On a screen 1920 wide, a swipe from x 900 to 1100 has its middle at 1000, beyond 960, and so
  // belongs to the right.
  finger.isRightTouch =
      (finger.currentTouch.x + finger.startTouch.x) / 2 > static_cast<float>(Screen::Width() / 2);
  // An exact diagonal counts as vertical.
  if (std::abs(delta.x) > std::abs(delta.y)) {
    (delta.x > 0 ? finger.swipeRight : finger.swipeLeft) = true;
  } else {
    (delta.y > 0 ? finger.swipeUp : finger.swipeDown) = true;
  }
}

}  // namespace zarvo
