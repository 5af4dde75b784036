#pragma once

#include <algorithm>
#include <optional>

#include "platform/audio/Samples.h"

namespace zarvo {

// Where in its clip a sound is at any reading of the DSP clock. It is all whole samples, so sounds
// that start and pause at the same readings can never part.
struct Playhead {
  Samples origin = 0;  // the reading at which the clip's first sample is heard
  Samples length = 0;
  bool loop = false;
  std::optional<Samples> pausedAt;

  // Negative before the start; counts on through the passes of a loop.
  Samples Elapsed(Samples now) const { return pausedAt.value_or(now) - origin; }
  bool HasEnded(Samples now) const { return !loop && Elapsed(now) >= length; }
  bool IsPlaying(Samples now) const { return !pausedAt && !HasEnded(now); }

  Samples Position(Samples now) const {
    const Samples elapsed = std::max<Samples>(Elapsed(now), 0);
    return loop ? elapsed % length : std::min(elapsed, length);
  }

  void Pause(Samples now) {
    if (IsPlaying(now)) pausedAt = now;
  }

  void UnPause(Samples now) {
    origin += now - pausedAt.value_or(now);
    pausedAt.reset();
  }
};

}  // namespace zarvo
