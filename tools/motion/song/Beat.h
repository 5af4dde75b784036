#pragma once

#include "motion/gestures/Gesture.h"
#include "music/score/Score.h"

namespace zarvo::motion {

// The pulse that a body feels in a song.
class Beat {
 public:
  explicit Beat(const music::Score& score);

  // Beats since the song began, and the fraction of the present one.
  float CountAt(float time) const { return count_.At(time).x; }
  // The last onset of drums, bass and guitars.
  float LastHit() const { return lastHit_; }

 private:
  Track count_;
  float lastHit_ = 0;
};

Span SpanOf(const music::Section& section);

// Whether the part has an onset in that span.
bool Sounds(const music::Score& score, music::Part part, Span span);

}  // namespace zarvo::motion
