#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "music/score/Score.h"

namespace zarvo::music {

// A chord symbol. The notes are pitch classes (C is 0), the intervals semitones above the root.
struct Chord {
  int root = 0;
  int bass = 0;
  int third = 4;
  int fifth = 7;
  int added = 0;  // a sixth, seventh or ninth; 0 for none

  bool Holds(int pitch) const;
};

// The pitch class of a letter with its optional sharp or flat, which are taken off the front of `text`.
// C flat is -1 and B sharp 12, so that they stay in their written octave.
std::optional<int> TakeNoteName(std::string_view& text);

std::optional<Chord> ParseChord(std::string_view symbol);

// The chord as `part` would finger it, in its middle register or its high one.
std::vector<int> Voicing(const Chord& chord, Part part, bool high);

// A step of the chord in the register of `part`: 1 is the root, 8 its octave and 10 the third above that.
int Degree(const Chord& chord, Part part, int degree);

// What a second singer sings over `pitch`, in the major scale on `tonic` or its relative minor.
int HarmonyOver(int pitch, const Chord& chord, int tonic);

}  // namespace zarvo::music
