#pragma once

#include <span>
#include <string>

#include "music/audio/Dice.h"
#include "music/audio/Sound.h"

namespace zarvo::music {

struct Throat {
  double size = 1;        // factor on the formants: above 1 for a smaller singer
  double breath = 0.05;   // noise against tone
  double vibrato = 0.35;  // semitones
  double rasp = 0.1;      // unsteadiness of the pitch, in semitones
};

struct SungNote {
  double time = 0;
  double length = 0;
  double pitch = 60;
  std::string syllable = "a";  // an optional consonant of b d h l m n w y, and one or two vowels
  float force = 0.8f;
  double glideTime = 0.022;  // time constant of the move to the pitch
  double scoop = 0.8;        // semitones under the pitch at which a note after a rest starts
  double fall = 0;           // semitones lost by the end of the note
};

// A wordless voice: the harmonics of one pitch, shaped by a mouth that moves from sound to sound.
// The notes are in order of time.
Mono Sing(std::span<const SungNote> notes, const Throat& throat, Dice& dice, double seconds);

}  // namespace zarvo::music
