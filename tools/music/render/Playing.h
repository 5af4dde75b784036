#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

#include "music/audio/Sampler.h"
#include "music/render/Instruments.h"

namespace zarvo::music {

// How a player's hands turn events into notes.
struct Hands {
  Patch open;
  Patch muted;
  double looseness = 0.007;  // greatest error of timing, seconds
  double strum = 0;          // seconds from one string to the next
  double ring = 0;           // how long single notes ring on under those that follow
  float vibrato = 0;
  // Plays the samples of a key this much higher and tunes them back, for a take that differs from its twin.
  int shift = 0;
  float detune = 0;
};

std::vector<SampledNote> Finger(std::span<const Event> events, const Hands& hands, Dice& dice);

// A player leans on the beat and is never twice alike.
float ForceOf(const Event& event, Dice& dice);

// The row of `sounds` with the take's name.
template <class Sound, std::size_t N>
const Sound& SoundOf(const Take& take, const Sound (&sounds)[N]) {
  const Sound* found = take.sound.empty() ? sounds : std::ranges::find(sounds, take.sound, &Sound::name);
  if (found == sounds + N) throw std::invalid_argument(fmt::format("there is no sound \"{}\"", take.sound));
  return *found;
}

}  // namespace zarvo::music
