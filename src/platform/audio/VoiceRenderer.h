#pragma once

#include <limits>
#include <span>

#include "platform/audio/Samples.h"

namespace zarvo {

class Stream;

// What a voice is to do, on the device's own count of samples.
struct VoicePlan {
  static constexpr Samples kEndless = std::numeric_limits<Samples>::max();

  std::uint32_t take = 0;
  Samples origin = 0;     // when its first sample is due
  Samples end = 0;        // the position at which it ends
  Samples restingAt = 0;  // its position while it is not running
  float gain = 0;
  bool running = false;
  bool inStep = false;
};

// One voice as the audio callback sees it. Its position is always the device's count less the plan's
// origin, never a cursor of its own, so nothing that goes wrong for a moment leaves it out of step.
class VoiceRenderer {
 public:
  // Any change of volume, and any entry or exit in mid-sound, is a ramp this long at most.
  static constexpr int kRampLength = 220;

  // Adds the voice to `out`, whose first sample is the device's sample `now`.
  void Render(const VoicePlan& plan, Stream& stream, Samples now, std::span<StereoSample> out);

 private:
  void Mix(const VoicePlan& plan, Stream& stream, Samples position, float gain, std::span<StereoSample> out);

  std::uint32_t take_ = 0;
  Samples origin_ = 0;
  Samples delay_ = 0;  // of a voice that is not in step
  bool begun_ = false;
  float gain_ = 0;
};

}  // namespace zarvo
