/*
 * Turns the state of one key into click, double click and hold flags, which Update works out anew
 * in each frame.
 */
#pragma once

#include "platform/device/Input.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Watches one lane's key.
class KeyInput final : public Component {
 public:
  Key key = Key::None;
  float doubleClickedDelta = 0.1f;

  bool Clicked() const { return clicked; }
  bool DoubleClicked() const { return doubleClicked; }
  bool Pressing() const { return isPressing; }

  // Acts as a press of the key.
  void Init() {
    clicked = true;
    isPressing = false;
    // Compared before lastClicked is overwritten. With a delta of 0.1, presses at 1.00 and 1.08
    // make a double click, and presses at 1.00 and 1.20 do not.
    doubleClicked = Time::Now() - lastClicked < doubleClickedDelta;
    lastClicked = Time::Now();
  }

  void Reset() { isPressing = clicked = false; }

  void Start() override { lastClicked = Time::Now(); }

  void Update() override {
    clicked = doubleClicked = false;
    if (Input::KeyDown(key)) {
      Init();
    } else {
      // A key counts as held only once it has been down for longer than doubleClickedDelta.
      isPressing = Input::KeyHeld(key) && Time::Now() - lastClicked > doubleClickedDelta;
    }
  }

 private:
  bool clicked = false;
  bool doubleClicked = false;
  bool isPressing = false;
  double lastClicked = 0;
};

}  // namespace zarvo
