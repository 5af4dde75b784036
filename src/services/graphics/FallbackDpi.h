#pragma once

#include <string_view>

namespace zarvo::GraphicProfiler {

enum class DevicePlatform { Android, iOS, Desktop, Other };

// A guess at the density of a screen that reports none, from its sides in pixels. 0 for no guess.
float FallbackDpi(DevicePlatform platform, int longer, int shorter, bool isLaptop);

// By the name of its graphics device.
bool IsLaptop(std::string_view gpu);

}  // namespace zarvo::GraphicProfiler
