#pragma once

#include <cmath>
#include <cstdint>

namespace zarvo {

inline constexpr int kSampleRate = 44100;

// A length of sound, or an instant on a clock that counts it.
using Samples = std::int64_t;

struct StereoSample {
  float left = 0, right = 0;
};

inline Samples ToSamples(double seconds) { return std::llround(seconds * kSampleRate); }
constexpr double ToSeconds(Samples samples) { return static_cast<double>(samples) / kSampleRate; }

}  // namespace zarvo
