#pragma once

#include <array>

#include "music/chart/Chart.h"

namespace zarvo::music {

// What a chart asks of the player. Times are seconds.
struct Style {
  double density;   // notes a second over the whole song
  double gap;       // least time between two notes
  double thumbGap;  // the same for one thumb
  double shortestHold;
  double shortestStep;  // between the sideways steps of a drag; 0 for a chart without drags
  int barsPerSwipe;     // 0 for a chart without swipes
  bool playsOverHolds;
  bool doublesCrashes;  // both thumbs strike together
  bool doublesSnares;
  double strayCost;                  // of turning to another part while the followed one is busy
  std::array<double, 5> pulseWorth;  // by Pulse
  std::array<Layout, 3> layouts;     // by Energy
};

Style StyleOf(Difficulty difficulty, int level);

// A press counts as a bad tap from 0.47 s ahead of a note, and a swipe begins with a press anywhere on
// its half. A chain's last lane takes whatever comes within 0.34 s.
inline constexpr double kAfterSwipe = 0.5;
inline constexpr double kAfterChain = 0.35;

// While a finger moves, every lane counts as touched and takes no second note.
inline constexpr double kAroundMove = 0.24;

// Notes are on the board for 6.7 s, and a chain that appears on a folded lane is bent out of shape.
inline constexpr double kTravelTime = 7;

}  // namespace zarvo::music
