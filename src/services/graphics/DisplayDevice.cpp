/*
 * Scales the resolution relative to the window and keeps the density in step with it, taking a
 * guess from FallbackDpi when the screen reports none.
 */
#include "services/graphics/DisplayDevice.h"

#include "platform/device/Device.h"
#include "platform/device/Screen.h"
#include "services/graphics/FallbackDpi.h"

namespace zarvo::GraphicProfiler {

void DisplayDevice::SetScreenScale(float scale) {
  const glm::ivec2 size(Vec2(Screen::WindowSize()) * scale);
  Screen::SetResolution(size.x, size.y);
  // The size starts from the window but the density from its last value, so reset before applying
  // another scale.
  dpi *= scale;
}

void DisplayDevice::ResetToDefaultScreenScale() {
  SetScreenScale(1);
  CalculateDPI();
}

void DisplayDevice::CalculateDPI() {
  const glm::ivec2 size = Screen::WindowSize();
  dpi = Screen::Dpi() > 0 ? Screen::Dpi()
                          : FallbackDpi(DevicePlatform::Desktop, std::max(size.x, size.y),
                                        std::min(size.x, size.y), IsLaptop(Device::Facts().gpu));
}

}  // namespace zarvo::GraphicProfiler
