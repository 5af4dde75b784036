/*
 * Derives the picture's size from the window's size and a scale, and tells the world once per
 * frame if it changed.
 */
#include "platform/device/Screen.h"

#include <utility>

#include "platform/device/Device.h"
#include "platform/scene/World.h"

namespace zarvo {

void Screen::SetResolution(int width, int height) {
  Screen& screen = Global<Screen>();
  const Vec2 share = Vec2(width, height) / Vec2(screen.window_);
  // The smaller share keeps the window's shape: 640x480 asked of a 1280x720 window gives 0.5, so
  // 640x360.
  screen.scale_ = Clamp01(std::min(share.x, share.y));
}

void Screen::SetNeverSleep(bool neverSleep) { Device::CurrentHost().KeepAwake(neverSleep); }

void Screen::SetWindowSize(int width, int height) {
  Screen& screen = Global<Screen>();
  screen.window_ = glm::max(glm::ivec2(width, height), 1);
  screen.size_ = screen.ScaledWindow();
}

void Screen::SetDisplay(float dpi, int refreshRate) {
  Screen& screen = Global<Screen>();
  screen.dpi_ = dpi;
  if (refreshRate > 0) screen.refreshRate_ = refreshRate;
}

void Screen::BeginFrame() {
  size_ = ScaledWindow();
  // Compares with the size last announced, not with size_, which SetWindowSize may already have
  // changed between frames.
  if (std::exchange(announced_, size_) != size_) Global<World>().NotifyScreenResized();
}

glm::ivec2 Screen::ScaledWindow() const {
  return glm::max(glm::ivec2(glm::round(Vec2(window_) * scale_)), 1);
}

}  // namespace zarvo
