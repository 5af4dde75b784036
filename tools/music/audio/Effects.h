#pragma once

#include <span>

#include "music/audio/Sound.h"

namespace zarvo::music {

// Scales the sound so that it is about `rms` loud while it sounds, however long it rests.
void Normalize(Mono& sound, float rms);

// An overdriven amplifier stage. At `drive` 1 a sample of 1 is just rounded off.
void Overdrive(Mono& sound, float drive);

// Rounds off the peaks that reach `ceiling`.
void Saturate(Stereo& sound, float ceiling);

struct Compressor {
  double threshold;  // dB
  double ratio;
  double attack;  // seconds
  double release;
};
void Compress(Stereo& sound, const Compressor& compressor);

// Ducks all the sounds alike so that no choice of them, played together, passes `ceiling`.
void Limit(std::span<Stereo> sounds, float ceiling);

struct Room {
  double decay;  // seconds to fall by 60 dB
  double size;   // 1 for a hall
  double wet;    // dB against the dry sound
};
void Reverberate(Stereo& sound, const Room& room);

// Darkened repeats that go from side to side.
void Echo(Stereo& sound, double delay, float feedback, double wet);

}  // namespace zarvo::music
