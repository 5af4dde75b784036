#pragma once

#include <algorithm>
#include <cmath>

namespace zarvo {

// The mixer's level for a volume of the settings, from 0 to 1.
inline float VolumeToDecibels(float volume) {
  return volume < 0.001f ? -80 : 20 * std::log10(std::min(volume, 1.0f));
}

}  // namespace zarvo
