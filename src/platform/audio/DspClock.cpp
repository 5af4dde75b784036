#include "platform/audio/DspClock.h"

#include <algorithm>

namespace zarvo {
namespace {

// Seconds over which an error is steered out; long enough to even out the callbacks' jitter.
constexpr double kSettlingTime = 0.7;
// How much faster or slower than frame time the clock may run.
constexpr double kLargestCorrection = 0.05;
// An error beyond the first, in seconds, for longer than kPatience, or beyond the second at all, means
// that the device has stood still.
constexpr double kAstray = 0.05;
constexpr double kLost = 0.25;
constexpr double kPatience = 0.3;

}  // namespace

void DspClock::Follow(double played, double seconds) {
  if (!deviceStart_) return Anchor(played);
  const double error = (static_cast<double>(*deviceStart_) + played - now_) / kSampleRate;
  // One long frame is one look at the device, however long it was.
  const double weight = std::min(seconds, kPatience / 3);
  secondsAstray_ = std::abs(error) > kAstray ? secondsAstray_ + weight : 0;
  if (std::abs(error) > kLost || secondsAstray_ > kPatience) return Anchor(played);
  Advance(weight * std::clamp(error / kSettlingTime, -kLargestCorrection, kLargestCorrection));
}

void DspClock::Anchor(double played) {
  deviceStart_ = std::llround(now_ - played);
  secondsAstray_ = 0;
}

}  // namespace zarvo
