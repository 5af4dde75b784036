#pragma once

#include <string>

#include "platform/device/Input.h"
#include "platform/device/Screen.h"
#include "platform/scene/Component.h"
#include "support/EngineTest.h"

namespace zarvo {

// An engine with one canvas on a screen of 1920 x 1080, so that a unit is a pixel.
class UiTest : public EngineTest {
 protected:
  UiTest() { Resize(1920, 1080); }

  void Resize(int width, int height) {
    Screen::SetWindowSize(width, height);
    Step();
  }

  // `children` is the inside of a JSON list of objects.
  void LoadCanvas(std::string_view children) {
    LoadScene(R"({"Canvas": {}, "children": [)" + std::string(children) + "]}");
    Step();
  }

  template <class T>
  static T& The(std::string_view name) {
    return *Handle<T>(Handle<SceneObject>(WorldRoot().Find(name))->Get<T>());
  }

  // Each takes a frame.
  void Down(Vec2 pixel, int finger = 0) {
    Global<Input>().PressFinger(finger, pixel / Screen::Size());
    Step();
  }
  void Move(Vec2 pixel, int finger = 0) {
    Global<Input>().MoveFinger(finger, pixel / Screen::Size());
    Step();
  }
  void Up(int finger = 0) {
    Global<Input>().ReleaseFinger(finger);
    Step();
  }
  void Tap(Vec2 pixel) {
    Down(pixel);
    Up();
  }
};

}  // namespace zarvo
