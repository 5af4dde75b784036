/*
 * Turns script lines into touches, keys, typed text and changes between background and foreground.
 * Finger lines only change the input, while the others also run frames so that the game can react.
 */
#include <fmt/core.h>

#include "drive/Driver.h"
#include "drive/lines/Lines.h"
#include "platform/base/Names.h"
#include "platform/device/Application.h"
#include "platform/device/Input.h"

namespace zarvo {
namespace {

// The ids above these are left to the other lines that touch, and to the keys.
constexpr int kScriptFingers = 100;

int FingerId(Words& words) {
  const int id = words.Integer();
  if (id < 0 || id >= kScriptFingers)
    throw DriveError(fmt::format("a finger's id is 0 to {}", kScriptFingers - 1));
  return id;
}

// Braces evaluate from left to right, so the first number is x.
Vec2 Position(Words& words) { return Vec2{words.Number(), words.Number()}; }

Key KeyNamed(std::string_view name) {
  const std::string lower = ToLower(name);
  if (lower == "back") return Key::Escape;
  // Starts at 1, so the key with value 0 cannot be named.
  for (int i = 1; i < kKeyCount; ++i) {
    if (ToLower(EnumName(static_cast<Key>(i))) == lower) return static_cast<Key>(i);
  }
  throw DriveError(fmt::format("there is no key {}", name));
}

}  // namespace

void AddDeviceLines(Driver& driver) {
  Input& input = Global<Input>();

  // Fingers take no time, so that several can go down in one frame.
  driver.AddLine("down", [&](Words& words) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed.
    const int id = FingerId(words);
    input.PressFinger(id, Position(words));
  });
  driver.AddLine("move", [&](Words& words) {
    const int id = FingerId(words);
    input.MoveFinger(id, Position(words));
  });
  driver.AddLine("up", [&](Words& words) { input.ReleaseFinger(FingerId(words)); });

  driver.AddLine("key", [&](Words& words) {
    const Key key = KeyNamed(words.Next());
    input.PressKey(key);
    driver.Frame();
    input.ReleaseKey(key);
    // The frame with the key held may have made the application quit, and then no other is run.
    if (!Application::IsQuitting()) driver.Frame();
  });
  driver.AddLine("type", [&](Words& words) {
    input.Type(words.Rest());
    driver.Frame();
  });

  for (const bool away : {true, false}) {
    driver.AddLine(away ? "background" : "foreground", [&driver, away](Words&) {
      Application::SetInBackground(away);
      driver.Frame();
    });
  }
}

}  // namespace zarvo
