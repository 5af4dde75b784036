/*
 * Advances the clocks once a frame, then hands out one by one the fixed steps that scaled time has
 * reached.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace zarvo {

void Time::BeginFrame(double seconds) {
  const double scaled = std::min(seconds, kLongestFrame) * scale_;
  now_ += scaled;
  delta_ = static_cast<float>(scaled);
  unscaledNow_ += seconds;
  unscaledDelta_ = static_cast<float>(seconds);
  ++frame_;
}

bool Time::NextFixedStep() {
  // Multiplying the count, not summing steps, keeps rounding errors from piling up.
  inFixedStep_ = static_cast<double>(fixedSteps_ + 1) * kFixedStep <= now_;
  if (inFixedStep_) ++fixedSteps_;
  return inFixedStep_;
}

}  // namespace zarvo
