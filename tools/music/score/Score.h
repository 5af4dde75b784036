#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A song as timed events, read from the notation of docs/content/music.md. Times are seconds of song
// time, exactly on the grid; the small errors of real playing are added only to the sound.
namespace zarvo::music {

enum class Part { Drums, Bass, Guitar, Lead, Voice, Harmony, Choir, Keys, Pad };
inline constexpr int kPartCount = 9;

// In the game's order. The first four belong to Kelm, Doral, Tavo and Ulvo.
enum class Stem { Guitar, Drums, Vocal, Bass, Others, Back };
inline constexpr int kStemCount = 6;

enum class Member { Kelm, Doral, Tavo, Ulvo };

// The values are General MIDI keys.
enum class Drum {
  Sticks = 31,
  Kick = 36,
  Rim = 37,
  Snare = 38,
  Clap = 39,
  Hat = 42,
  FloorTom = 43,
  OpenHat = 46,
  MidTom = 47,
  Crash = 49,
  HighTom = 50,
  Ride = 51,
  Bell = 53,
  Tambourine = 54,
  Cowbell = 56,
};

enum class Energy { Soft, Medium, Loud };
enum class Stroke { Open, Muted, Dead };

// The strongest division of the bar that an event falls on.
enum class Pulse { Bar, HalfBar, Beat, Eighth, Finer };

// One attack: a note, a chord or a drum hit.
struct Event {
  double time = 0;
  double length = 0;
  std::vector<int> pitches;  // MIDI keys, lowest first; a drum hit has one, a Drum
  float force = 0;           // 0 to 1
  Stroke stroke = Stroke::Open;
  bool accent = false;
  bool slide = false;  // glides from the event before it
  bool bend = false;   // rises from a tone below
  Pulse pulse = Pulse::Bar;
  int bar = 0;           // index in Score::bars
  std::string syllable;  // sung parts: an optional consonant and one or two of the vowels a e i o u

  double End() const { return time + length; }
  Drum AsDrum() const { return static_cast<Drum>(pitches.front()); }
};

struct Bar {
  double time = 0;
  double length = 0;
  double beat = 0;  // length of the beat that a foot would tap
  int section = 0;  // index in Score::sections
};

// One playing of a section.
struct Section {
  std::string name;
  int line = 0;  // where the source defines it
  int firstBar = 0;
  int barCount = 0;
  double time = 0;
  double length = 0;
  Energy energy = Energy::Medium;
  std::array<std::string, kPartCount> sounds;  // by Part; empty for the part's usual sound
  std::vector<Part> follow;                    // the parts that the charts follow, in equal turns
};

struct Score {
  std::string file;
  std::string code;
  int level = 1;  // place in the career, 1 to 20
  Member singer = Member::Tavo;
  std::vector<Section> sections;
  std::vector<Bar> bars;
  std::array<std::vector<Event>, kPartCount> parts;  // by Part, each in order of time

  const std::vector<Event>& Events(Part part) const { return parts[static_cast<int>(part)]; }
  const Section& SectionOf(const Event& event) const { return sections[bars[event.bar].section]; }

  // The first playing of the section. Throws ContentError when the song has none of that name.
  const Section& FindSection(std::string_view name) const;

  // Whether Tavo plays the keys part, on a piano.
  bool HasPiano() const;

  // Length of every stem: the last bar and the time that it takes to die away.
  double Length() const;

  std::string StemName(Stem stem) const;
};

Stem StemOf(Part part);

// Throws ContentError, naming `file` and the line, when the text is no score.
Score ParseScore(std::string_view text, std::string_view file);
Score LoadScore(const std::filesystem::path& path);

}  // namespace zarvo::music
