#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/Host.h"
#include "platform/device/SystemLanguage.h"

namespace zarvo {

// The defaults describe the device of a run without a window.
struct DeviceFacts {
  std::string country = "US";  // two capitals; empty when it is unknown
  SystemLanguage language = SystemLanguage::English;
  std::string name = "Virtual device";
  std::string model = "Virtual device";
  std::string processorType = "Virtual processor";
  int processorCount = 8;
  int processorMegahertz = 0;
  int systemMegabytes = 8192;
  std::string gpu = "Virtual graphics";
  std::string graphicsApi = "OpenGL ES 3.0";
  int graphicsMegabytes = 2048;
};

// The machine that the game runs on. The settings `country`, `language`, `gpu`, `online`, `date` and
// `free_bytes` take the place of what is detected.
class Device {
 public:
  Device();

  static const DeviceFacts& Facts();
  static bool IsOnline();
  // The bytes that the game may still write on the disk of the data folder; nothing when the disk
  // cannot tell.
  static std::optional<std::uint64_t> FreeBytes();
  // The game's version, such as "1.0.0".
  static std::string_view Version();

  // The wall clock. On the virtual clock it starts at a fixed date and follows the frames.
  static std::chrono::sys_seconds Now();

  static void Vibrate(int milliseconds);
  // Hands an http, https or mailto address to the system. False for any other, or when that fails.
  static bool OpenUrl(std::string_view url);

  // For backends and tests. The host must outlive the engine.
  static void Attach(Host& host, DeviceFacts detected = {});
  static Host& CurrentHost();

 private:
  void Adopt(DeviceFacts detected);

  Host idleHost_;
  Host* host_ = &idleHost_;
  DeviceFacts facts_;
};

}  // namespace zarvo
