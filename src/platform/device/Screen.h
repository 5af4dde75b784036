#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Global.h"

namespace zarvo {

// The picture that the game draws. Screen points are its pixels, counted from the bottom-left corner.
// It fills the window, and has the window's size unless the game has lowered the resolution.
class Screen {
 public:
  static int Width() { return Global<Screen>().size_.x; }
  static int Height() { return Global<Screen>().size_.y; }
  static Vec2 Size() { return Global<Screen>().size_; }
  // In the display's own pixels.
  static glm::ivec2 WindowSize() { return Global<Screen>().window_; }
  // Of the display; 0 when it does not tell.
  static float Dpi() { return Global<Screen>().dpi_; }
  static int RefreshRate() { return Global<Screen>().refreshRate_; }

  // From the next frame on, draws the largest picture of the window's shape that fits in that size.
  // The share of the window's pixels is kept when the window changes.
  static void SetResolution(int width, int height);

  // 0 means the display's own rate.
  static void SetTargetFrameRate(int framesPerSecond) { Global<Screen>().targetFrameRate_ = framesPerSecond; }
  static int TargetFrameRate() { return Global<Screen>().targetFrameRate_; }

  // While off, the screen sleeps as the system is set.
  static void SetNeverSleep(bool neverSleep);

  // For backends. Components hear of a new size at the start of the next frame.
  static void SetWindowSize(int width, int height);
  static void SetDisplay(float dpi, int refreshRate);

  // For the engine's loop.
  void BeginFrame();

 private:
  glm::ivec2 ScaledWindow() const;

  glm::ivec2 window_{1280, 720};
  glm::ivec2 size_ = window_;
  glm::ivec2 announced_ = window_;
  float scale_ = 1;
  float dpi_ = 96;
  int refreshRate_ = 60;
  int targetFrameRate_ = 0;
};

}  // namespace zarvo
