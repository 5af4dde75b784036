#pragma once

#include <bitset>
#include <string>
#include <vector>

#include "music/score/Score.h"

namespace zarvo::music {

inline constexpr int kLaneCount = 6;
inline constexpr int kHalfWidth = kLaneCount / 2;

// The lanes that are unfolded, by index.
using Layout = std::bitset<kLaneCount>;
inline constexpr Layout kSixLanes = 0b111111;
inline constexpr Layout kInnerLanes = 0b011110;
inline constexpr Layout kOuterLanes = 0b110011;
inline constexpr Layout kTwoLanes = 0b010010;

enum class Difficulty { Easy, Medium, Hard };

enum class NoteKind { Tap, SwipeLeft, SwipeRight, Chain };

// One thing that a thumb does. A chain without steps is a hold, and one with steps a drag.
struct ChartNote {
  struct Step {
    double time = 0;
    int lane = 0;  // where the thumb goes
  };

  double time = 0;
  int lane = 0;
  Stem stem = Stem::Guitar;
  NoteKind kind = NoteKind::Tap;
  double end = 0;  // of a chain
  std::vector<Step> steps;
};

// A mighty swipe, or a pair of them, and the layout that it leaves.
struct Fold {
  double time = 0;
  Stem stem = Stem::Drums;
  Layout layout;
  bool isPair = true;
};

struct Chart {
  std::string name;
  Difficulty difficulty = Difficulty::Easy;
  Layout opening = kSixLanes;
  std::vector<Fold> folds;       // in order of time
  std::vector<ChartNote> notes;  // in order of time
  std::vector<double> marks;     // ends of the tutorial's steps

  Layout LayoutAt(double time) const {
    Layout layout = opening;
    for (const Fold& fold : folds) {
      if (fold.time <= time) layout = fold.layout;
    }
    return layout;
  }
};

Chart DeriveChart(const Score& score, Difficulty difficulty);

// A tutorial chart from its lesson file (docs/content/music.md).
Chart ReadLesson(const Score& score, std::string_view text, std::string_view file);

// The chart as the game reads it. The score gives the times at which the members play and sing.
std::string ToCsv(const Chart& chart, const Score& score);

}  // namespace zarvo::music
