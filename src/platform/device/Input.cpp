/*
 * Gathers what backends report between frames and publishes it in BeginFrame, so that readers see
 * one steady state per frame. Touches go through Fingers, while key changes, text and wheel turns
 * have queues of their own here. A bound key reports to Fingers as well, under an id of its own,
 * so its touches obey the same one-phase rule as real ones.
 */
#include "platform/device/Input.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/device/Screen.h"

namespace zarvo {
namespace {

int FingerOf(Key key) { return Input::kFirstKeyFinger + static_cast<int>(key); }

}  // namespace

std::span<const Touch> Input::Touches() { return Global<Input>().fingers_.Touches(); }

const Touch* Input::Pointer() {
  for (const Touch& touch : Touches()) {
    if (touch.id == Global<Input>().pointerId_) return &touch;
  }
  return nullptr;
}

Vec2 Input::Scroll() { return Global<Input>().scroll_; }

bool Input::KeyDown(Key key) {
  const KeyState& state = StateOf(key);
  return state.changed && state.held && !state.forgotten;
}

bool Input::KeyHeld(Key key) { return StateOf(key).held; }

bool Input::KeyUp(Key key) { return StateOf(key).changed && !StateOf(key).held; }

void Input::ForgetKeyDown(Key key) { StateOf(key).forgotten = true; }

std::string_view Input::Text() { return Global<Input>().text_; }

void Input::SetTextEntry(bool active) { Device::CurrentHost().ShowKeyboard(active); }

void Input::BindKeyToPoint(Key key, Vec2 point) {
  // Fingers multiplies by the screen size when it applies a change, so bindings are stored as
  // fractions: x 540 on a width of 1080 is kept as 0.5.
  StateOf(key).point = point / Screen::Size();
  StateOf(key).flickTo.reset();
}

void Input::BindKeyToFlick(Key key, Vec2 from, Vec2 to) {
  StateOf(key).point = from / Screen::Size();
  StateOf(key).flickTo = to / Screen::Size();
}

void Input::UnbindKeys() {
  // Clearing the point is enough, since PressKey looks at flickTo only when there is a point.
  for (KeyState& state : Global<Input>().keys_) state.point.reset();
}

bool Input::IsKeyboardInUse() { return Global<Input>().keyboardInUse_; }

void Input::PressFinger(int id, Vec2 position) {
  keyboardInUse_ = false;
  fingers_.Report(id, TouchPhase::Began, position);
}

void Input::MoveFinger(int id, Vec2 position) { fingers_.Report(id, TouchPhase::Moved, position); }

void Input::ReleaseFinger(int id) { fingers_.Report(id, TouchPhase::Ended); }

void Input::PressKey(Key key) {
  if (key == Key::None) return;
  if (key != Key::Escape) keyboardInUse_ = true;
  keyChanges_.push_back({key, true});

  const KeyState& state = StateOf(key);
  if (!state.point) return;
  fingers_.Report(FingerOf(key), TouchPhase::Began, *state.point);
  // All three reports are made at once, and Fingers spreads them over three frames. The flick thus
  // ends by itself, however long the key is held.
  if (state.flickTo) {
    fingers_.Report(FingerOf(key), TouchPhase::Moved, *state.flickTo);
    fingers_.Report(FingerOf(key), TouchPhase::Ended);
  }
}

void Input::ReleaseKey(Key key) {
  keyChanges_.push_back({key, false});
  // Bound or not: the binding may have gone while the key was held.
  if (!StateOf(key).point || !StateOf(key).flickTo) ReleaseFinger(FingerOf(key));
}

void Input::CancelAll() {
  fingers_.CancelAll();
  keyChanges_.clear();
  for (int key = 0; key < kKeyCount; ++key) {
    // Held keys are released through the queue, not at once, so that KeyUp is seen in the next
    // frame.
    if (keys_[key].held) keyChanges_.push_back({static_cast<Key>(key), false});
  }
}

void Input::BeginFrame() {
  // This must precede the fingers' BeginFrame, which removes the lifted touch. Pointer would then
  // find nothing, and the old id would keep ChoosePointer from taking a new finger.
  if (const Touch* pointer = Pointer(); pointer && !pointer->IsDown()) pointerId_.reset();
  fingers_.BeginFrame(Screen::Size());
  ChoosePointer();
  ApplyKeyChanges();
  // The new text comes in and the old is cleared, so each text lasts one frame.
  text_.swap(nextText_);
  nextText_.clear();
  scroll_ = std::exchange(nextScroll_, {});
}

Input::KeyState& Input::StateOf(Key key) { return Global<Input>().keys_.at(static_cast<std::size_t>(key)); }

// A key changes once a frame; its further changes wait.
void Input::ApplyKeyChanges() {
  for (KeyState& state : keys_) state.changed = state.forgotten = false;
  auto kept = keyChanges_.begin();
  for (const KeyChange& change : keyChanges_) {
    KeyState& state = StateOf(change.key);
    if (state.changed) {
      *kept++ = change;
    } else {
      // A repeated press of a held key changes nothing and gives no second KeyDown. After press,
      // release, press within one frame, the last two wait, and the next frame takes the release.
      state.changed = std::exchange(state.held, change.held) != change.held;
    }
  }
  keyChanges_.erase(kept, keyChanges_.end());
}

void Input::ChoosePointer() {
  for (const Touch& touch : fingers_.Touches()) {
    // Only a touch that began in this frame qualifies, so a second finger already resting on the
    // screen does not take over when the pointer lifts.
    if (!pointerId_ && touch.phase == TouchPhase::Began && touch.id < kFirstKeyFinger) pointerId_ = touch.id;
  }
}

}  // namespace zarvo
