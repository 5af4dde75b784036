#pragma once

#include <memory>

#include "platform/device/Device.h"
#include "platform/sdl/Subsystem.h"

namespace zarvo {

// The Linux machine that the window is on.
class SdlHost final : public Host {
 public:
  SdlHost();

  // Needs a current GL context.
  static DeviceFacts Detect();

  bool IsOnline() override;
  void Vibrate(int milliseconds) override;
  bool OpenUrl(const std::string& url) override;
  void KeepAwake(bool awake) override;
  void ShowKeyboard(bool shown) override;

 private:
  Subsystem haptics_{SDL_INIT_HAPTIC};
  std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> motor_{nullptr, SDL_HapticClose};
  bool online_ = false;
  Uint64 nextNetworkCheck_ = 0;  // in SDL's ticks
};

}  // namespace zarvo
