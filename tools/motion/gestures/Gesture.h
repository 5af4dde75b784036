#pragma once

#include <string>

#include "motion/rig/Stance.h"
#include "motion/rig/Track.h"

namespace zarvo::motion {

// Tracks for some of a figure's controls.
struct Gesture {
  // A shake or a swing that is added to a control for a while.
  struct Wave {
    int slot;
    Vec3 size;
    float rate, phase;  // turns in a unit of time, and where in a turn it starts
    float from, to;
  };

  Track& operator[](Slot slot) { return tracks[slot.index]; }
  // Moves the controls that it has tracks for towards their values; a weight of 1 is all the way.
  void Lay(Stance& stance, float time, float weight = 1) const;

  std::string name;
  float length = 0;
  bool loop = false;
  std::array<Track, Slot::kCount> tracks;
  std::vector<Wave> waves;
  std::vector<float> blows;  // the moments at which it strikes something
};

// A stretch of time, in seconds.
struct Span {
  float start = 0, end = 0;

  float Length() const { return end - start; }
  bool Touches(const Span& other) const { return start < other.end && other.start < end; }
  // Rises from 0 to 1 just after the start and falls again just before the end.
  float Weight(float time, float ramp) const {
    return Smooth(0, ramp, time - start) * Smooth(0, ramp, end - time);
  }
};

}  // namespace zarvo::motion
