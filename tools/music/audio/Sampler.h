#pragma once

#include <span>

#include "music/audio/Sound.h"

namespace zarvo::music {

// An instrument of the General MIDI sound font, counted from 0.
struct Patch {
  int program = 0;
  int bank = 0;

  bool operator==(const Patch&) const = default;
};
inline constexpr int kDrumBank = 128;

struct SampledNote {
  Patch patch;
  double time = 0;
  double length = 0;
  int key = 60;
  float force = 0.8f;
  float detune = 0;     // semitones
  float glideFrom = 0;  // semitones from the note at which it starts
  float glideTime = 0.07f;
  float vibrato = 0;  // semitones, reached after the note has settled
};

// Plays the notes, dry, on the sound font.
Stereo PlaySampled(std::span<const SampledNote> notes, double seconds);

}  // namespace zarvo::music
