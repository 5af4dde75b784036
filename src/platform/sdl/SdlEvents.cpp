/*
 * Turns SDL's event queue into calls on `Input`, `Screen` and `Application`. `Poll` empties the
 * queue, and `Handle` sends each event on by type. Mouse and touch both end up as numbered
 * fingers, with positions given as fractions of the window measured from the bottom left. The list
 * `fingers_` ties SDL's touch ids to those small numbers for as long as a finger is down.
 */
#include "platform/sdl/SdlEvents.h"

#include "platform/device/Application.h"
#include "platform/device/Input.h"
#include "platform/device/Screen.h"

namespace zarvo {
namespace {

// Touches are numbered from 1 up, so they cannot collide with the mouse.
constexpr int kMouseFinger = 0;

Key KeyOf(SDL_Scancode code) {
  static constexpr std::pair<SDL_Scancode, Key> kNamedKeys[] = {{SDL_SCANCODE_ESCAPE, Key::Escape},
                                                                {SDL_SCANCODE_AC_BACK, Key::Escape},
                                                                {SDL_SCANCODE_RETURN, Key::Return},
                                                                {SDL_SCANCODE_KP_ENTER, Key::Return},
                                                                {SDL_SCANCODE_BACKSPACE, Key::Backspace},
                                                                {SDL_SCANCODE_DELETE, Key::Delete},
                                                                {SDL_SCANCODE_TAB, Key::Tab},
                                                                {SDL_SCANCODE_SPACE, Key::Space},
                                                                {SDL_SCANCODE_LEFT, Key::Left},
                                                                {SDL_SCANCODE_RIGHT, Key::Right},
                                                                {SDL_SCANCODE_UP, Key::Up},
                                                                {SDL_SCANCODE_DOWN, Key::Down}};

  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) {
    // Relies on `Key` listing its letters in the same unbroken order as SDL: `SDL_SCANCODE_C` is
    // two past A and gives `Key::A` plus 2.
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  }
  for (const auto& [named, key] : kNamedKeys) {
    if (named == code) return key;
  }
  return Key::None;
}

void HandleKey(const SDL_KeyboardEvent& event) {
  Input& input = Global<Input>();
  const Key key = KeyOf(event.keysym.scancode);
  // Held keys send repeats, and only Backspace lets them through, so that holding it keeps
  // deleting.
  if (event.repeat && key != Key::Backspace) return;
  // A repeat is released first and then pressed, so that it counts as a new press of a key that is
  // already down.
  if (event.repeat || event.state == SDL_RELEASED) input.ReleaseKey(key);
  if (event.state == SDL_PRESSED) input.PressKey(key);
}

}  // namespace

// Measured at once, since `Screen` needs its sizes before the first window event arrives.
SdlEvents::SdlEvents(SDL_Window* window) : window_(window) { MeasureScreen(); }

void SdlEvents::Poll() {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void SdlEvents::Handle(const SDL_Event& event) {
  Input& input = Global<Input>();
  switch (event.type) {
    case SDL_QUIT:
      return Application::Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event.window);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return HandleKey(event.key);
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.PressFinger(kMouseFinger, FractionOf(event.button.x, event.button.y));
    case SDL_MOUSEMOTION:
      // Motion without the left button is hovering, and no finger is down to be moved.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return;
      return input.MoveFinger(kMouseFinger, FractionOf(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      return input.ReleaseFinger(kMouseFinger);
    case SDL_MOUSEWHEEL:
      return input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY});
    default:
      return;
  }
}

void SdlEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
  // A touchpad already moves the mouse.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;

  auto finger = std::ranges::find_if(fingers_, [&](const Finger& other) {
    // Finger ids are matched together with their device, and only among those down, as a lifted
    // finger leaves its old ids in the slot.
    return other.down && other.device == event.touchId && other.id == event.fingerId;
  });
  if (finger == fingers_.end()) {
    // A motion or release without a known press is dropped, such as one from a finger still held
    // when the loss of focus cleared the list.
    if (event.type != SDL_FINGERDOWN) return;
    // The slot of a lifted finger is used again before the list grows. With fingers 1 and 2 down,
    // lifting 1 and touching anew gives 1 again, while the other remains 2. Slots are never erased
    // singly, since that would renumber the fingers behind them.
    finger = std::ranges::find(fingers_, false, &Finger::down);
    if (finger == fingers_.end()) finger = fingers_.emplace(finger);
  }
  *finger = {event.touchId, event.fingerId, event.type != SDL_FINGERUP};

  Input& input = Global<Input>();
  const int id = kMouseFinger + 1 + static_cast<int>(finger - fingers_.begin());
  // SDL counts y from the top, the input from the bottom: 0.25 becomes 0.75.
  const Vec2 position(event.x, 1 - event.y);
  if (event.type == SDL_FINGERDOWN) input.PressFinger(id, position);
  if (event.type == SDL_FINGERMOTION) input.MoveFinger(id, position);
  if (event.type == SDL_FINGERUP) input.ReleaseFinger(id);
}

void SdlEvents::HandleWindow(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Releases may go to another window from now on, and a slot left down would stay taken.
      fingers_.clear();
      return Application::SetInBackground(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return Application::SetInBackground(false);
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    // Another display can have a different density and refresh rate even if the size stays the
    // same.
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
      return MeasureScreen();
    default:
      return;
  }
}

void SdlEvents::MeasureScreen() {
  int width = 0, height = 0;
  // The drawable size is in pixels, unlike the window size that `FractionOf` divides by.
  SDL_GL_GetDrawableSize(window_, &width, &height);
  Screen::SetWindowSize(width, height);

  const int display = SDL_GetWindowDisplayIndex(window_);
  // The zeros are what `Screen` receives for a value that SDL does not fill in.
  float dpi = 0;
  SDL_DisplayMode mode{};
  SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr);
  SDL_GetCurrentDisplayMode(display, &mode);
  Screen::SetDisplay(dpi, mode.refresh_rate);
}

// The mouse counts in the window's own units, which on a dense display are not pixels.
Vec2 SdlEvents::FractionOf(int x, int y) const {
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  // The half aims at the middle of a unit: in a window 800 wide, x = 0 gives 0.000625 and x = 799
  // gives 0.999375, so neither edge is reached exactly. The `max` keeps a window of size zero from
  // dividing by zero.
  const Vec2 fraction = (Vec2(x, y) + 0.5f) / Vec2(glm::max(size, 1));
  return {fraction.x, 1 - fraction.y};
}

}  // namespace zarvo
