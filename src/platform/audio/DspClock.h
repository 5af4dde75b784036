#pragma once

#include <optional>

#include "platform/audio/Samples.h"

namespace zarvo {

// Counts the samples heard. A device takes sound in blocks and at uneven moments, so the clock runs on
// frame time and is steered towards the device's count. Left unsteered, it is the silent clock.
class DspClock {
 public:
  Samples Now() const { return std::llround(now_); }
  // The reading at which the device's first sample was heard; none until a device has spoken.
  std::optional<Samples> DeviceStart() const { return deviceStart_; }

  void Advance(double seconds) { now_ += seconds * kSampleRate; }
  // After Advance: the device has played that many samples by now. The correction is a small part of
  // the frame's `seconds`, so the clock neither jumps nor runs backwards.
  void Follow(double played, double seconds);
  // Moves the device's count to the clock. What sounds then skips to where the clock is.
  void Anchor(double played);

 private:
  double now_ = 0;
  std::optional<Samples> deviceStart_;
  double secondsAstray_ = 0;
};

}  // namespace zarvo
