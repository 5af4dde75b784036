/*
 * Reads chord symbols and turns them into MIDI pitches for each part. A symbol is split into root,
 * suffix and bass note, and the suffix is looked up in a table of intervals. Roots may lie outside
 * 0 to 11, as after transposing, because the pitch arithmetic wraps them.
 */
#include "music/score/Chord.h"

#include <algorithm>

namespace zarvo::music {
namespace {

struct Quality {
  std::string_view suffix;
  int third, fifth, added;
};

constexpr Quality kQualities[] = {
    {"", 4, 7, 0},    {"m", 3, 7, 0},     {"7", 4, 7, 10},     {"m7", 3, 7, 10},  {"maj7", 4, 7, 11},
    {"6", 4, 7, 9},   {"m6", 3, 7, 9},    {"sus2", 2, 7, 0},   {"sus4", 5, 7, 0}, {"dim", 3, 6, 0},
    {"aug", 4, 8, 0}, {"add9", 4, 7, 14}, {"7sus4", 5, 7, 10},
};

// The % of C++ keeps the sign of its left side, hence the added 12: -1 gives 11.
int Wrap(int pitch) { return (pitch % 12 + 12) % 12; }

// The lowest pitch of the class that is not under `floor`.
int AtOrAbove(int pitchClass, int floor) { return floor + Wrap(pitchClass - floor); }

int LowestRoot(Part part) {
  if (part == Part::Bass) return 28;
  if (part == Part::Guitar) return 40;
  return part == Part::Keys ? 48 : 55;
}

}  // namespace

bool Chord::Holds(int pitch) const {
  const int interval = Wrap(pitch - root);
  return interval == 0 || interval == third || interval == fifth || interval == Wrap(added);
}

std::optional<int> TakeNoteName(std::string_view& text) {
  // The index of a letter in the string is its pitch class: d stands at 2, f at 5. The test
  // against 'A' keeps a space in the text from matching the filler between them.
  const std::size_t letter = text.empty() ? text.npos : std::string_view("c d ef g a b").find(text[0] | 0x20);
  if (letter == text.npos || text[0] < 'A') return std::nullopt;
  const int accidental = text.substr(1).starts_with('#') ? 1 : text.substr(1).starts_with('b') ? -1 : 0;
  text.remove_prefix(accidental == 0 ? 1 : 2);
  return static_cast<int>(letter) + accidental;
}

std::optional<Chord> ParseChord(std::string_view symbol) {
  const std::optional<int> root = TakeNoteName(symbol);
  const std::size_t slash = symbol.find('/');
  std::string_view under = slash == symbol.npos ? "" : symbol.substr(slash + 1);
  const std::optional<int> bass = slash == symbol.npos ? root : TakeNoteName(under);
  const auto quality = std::ranges::find(kQualities, symbol.substr(0, slash), &Quality::suffix);
  if (!root || !bass || !under.empty() || quality == std::end(kQualities)) return std::nullopt;
  return Chord{*root, *bass, quality->third, quality->fifth, quality->added};
}

std::vector<int> Voicing(const Chord& chord, Part part, bool high) {
  if (part == Part::Guitar && !high) {
    const int root = Degree(chord, part, 1);
    std::vector<int> barre = {root, root + chord.fifth, root + (chord.added ? chord.added : 12),
                              root + 12 + chord.third, root + 12 + chord.fifth};
    // Roots from 40 to 44 get a sixth note: E gives 40, 47, 52, 56, 59, 64. From A (45) up the
    // shape has five.
    if (root < 45) barre.push_back(root + 24);
    return barre;
  }
  // Every chord is folded into the same octave, so that the voices move by small steps.
  const int floor = !high ? 55 : part == Part::Guitar ? 60 : 64;
  std::vector<int> pitches;
  for (const int interval : {0, chord.third, chord.fifth}) {
    pitches.push_back(AtOrAbove(chord.root + interval, floor));
  }
  if (chord.added) pitches.push_back(AtOrAbove(chord.root + chord.added, floor));
  std::ranges::sort(pitches);
  return pitches;
}

int Degree(const Chord& chord, Part part, int degree) {
  // Only the bass plays the note after the slash, and only on 1 and its octaves: over C/E, degree
  // 1 is 28, but 5 is 43, counted from C at 36. A degree must be at least 1.
  const bool onBassNote = part == Part::Bass && degree % 7 == 1;
  const int intervals[] = {0, 2, chord.third, 5, chord.fifth, 9, chord.added == 11 ? 11 : 10};
  return AtOrAbove(onBassNote ? chord.bass : chord.root, LowestRoot(part)) + intervals[(degree - 1) % 7] +
         (degree - 1) / 7 * 12;
}

int HarmonyOver(int pitch, const Chord& chord, int tonic) {
  for (const int interval : {3, 4, 5}) {
    if (chord.Holds(pitch) && chord.Holds(pitch + interval)) return pitch + interval;
  }
  // Together these two chords hold the seven notes of the major scale: 0, 4, 7, 11 and 2, 5, 9. In
  // C, a D over a C chord finds no chord tone 3 or 4 above it and gets F.
  const Chord scaleThirds[] = {{.root = tonic, .added = 11}, {.root = tonic + 2, .third = 3}};
  for (const int interval : {3, 4}) {
    if (chord.Holds(pitch + interval)) return pitch + interval;
  }
  const bool minorThirdInScale = scaleThirds[0].Holds(pitch + 3) || scaleThirds[1].Holds(pitch + 3);
  return pitch + (minorThirdInScale ? 3 : 4);
}

}  // namespace zarvo::music
