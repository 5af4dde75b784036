#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "music/score/Score.h"

namespace zarvo::music {

// A written line of music with its names and repeats expanded: bars, each of one or more layers.
struct Staff {
  int line = 0;
  std::vector<std::vector<std::string>> bars;
};

struct Meter {
  int count = 4;
  int unit = 4;

  int Eighths() const { return count * 8 / unit; }
  int EighthsPerBeat() const { return unit == 8 && count % 3 == 0 ? 3 : 2; }
};

struct SectionSheet {
  std::string name;
  int line = 0;
  int barCount = 0;
  Energy energy = Energy::Medium;
  double tempo = 120;
  Meter meter;
  int swingUnit = 8;
  double swing = 0.5;  // share of a pair of swung notes that the first one takes
  bool harmony = false;
  std::vector<std::string> syllables = {"na"};
  std::vector<Part> follow;
  std::array<std::string, kPartCount> sounds;
  Staff chords;
  std::array<Staff, kPartCount> staves;
};

// A score as it is written, before it is laid out in time.
struct Sheet {
  struct Playing {
    int section = 0;
    int transpose = 0;
  };

  std::string code;
  int level = 1;
  int tonic = 0;  // of the major scale that has the key's notes
  Member singer = Member::Tavo;
  std::vector<SectionSheet> sections;
  std::vector<Playing> form;
};

std::vector<std::string_view> Words(std::string_view text);

Sheet ReadSheet(std::string_view text, std::string_view file);

}  // namespace zarvo::music
