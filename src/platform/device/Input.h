#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Fingers.h"
#include "platform/device/Key.h"

namespace zarvo {

// Fingers, keys and typed text, as they stand for the whole of one frame. The mouse is a finger.
class Input {
 public:
  // Every finger that is down or was lifted in this frame, those that keys stand in for too.
  static std::span<const Touch> Touches();
  // The finger that works the interface: the first to go down, until it is lifted; never one that a
  // key stands in for. Null while there is none.
  static const Touch* Pointer();
  // Turns of the mouse wheel in this frame; up and right are positive.
  static Vec2 Scroll();

  static bool KeyDown(Key key);  // in this frame
  static bool KeyHeld(Key key);
  static bool KeyUp(Key key);  // in this frame
  // For the rest of this frame, KeyDown answers false for that key.
  static void ForgetKeyDown(Key key);

  // What was typed in this frame, in UTF-8.
  static std::string_view Text();
  // A text field has the focus: shows the device's keyboard, if it has one.
  static void SetTextEntry(bool active);

  // The keyboard as a touchscreen, in screen points. A key bound to a point is a finger that rests
  // there while the key is held. A key bound to a flick is a finger that goes down at `from`, is at
  // `to` a frame later and is lifted in the frame after that. Binding allocates nothing.
  static void BindKeyToPoint(Key key, Vec2 point);
  static void BindKeyToFlick(Key key, Vec2 from, Vec2 to);
  static void UnbindKeys();
  // The latest press was a key's, the back key aside, and not a finger's.
  static bool IsKeyboardInUse();

  // For backends and for tools that play. Positions are fractions of the screen from its bottom-left
  // corner, ids are below kFirstKeyFinger, and all is seen from the next frame on.
  static constexpr int kFirstKeyFinger = 1000;
  void PressFinger(int id, Vec2 position);
  void MoveFinger(int id, Vec2 position);
  void ReleaseFinger(int id);
  void PressKey(Key key);
  void ReleaseKey(Key key);
  void Type(std::string_view text) { nextText_ += text; }
  void TurnWheel(Vec2 turns) { nextScroll_ += turns; }
  void CancelAll();

  // For the engine's loop.
  void BeginFrame();

 private:
  struct KeyState {
    bool held = false;
    bool changed = false;  // in this frame
    bool forgotten = false;
    // The finger that it stands in for, in fractions of the screen.
    std::optional<Vec2> point, flickTo;
  };
  struct KeyChange {
    Key key;
    bool held;
  };

  static KeyState& StateOf(Key key);
  void ApplyKeyChanges();
  void ChoosePointer();

  Fingers fingers_;
  std::optional<int> pointerId_;
  std::array<KeyState, kKeyCount> keys_;
  std::vector<KeyChange> keyChanges_;
  std::string text_, nextText_;
  Vec2 scroll_, nextScroll_;
  bool keyboardInUse_ = false;
};

}  // namespace zarvo
