/*
 * Turns a difficulty and a level into the one set of numbers that says how demanding a chart is.
 * Each difficulty has its own block of figures; within a block some glide evenly with the level
 * and others jump at a threshold. Nothing is kept between calls, so equal arguments give equal
 * styles.
 */
#include "music/chart/Style.h"

#include <cmath>

namespace zarvo::music {

Style StyleOf(Difficulty difficulty, int level) {
  // Level 1 gives the first figure and level 20 the last, also where the figure falls. On medium
  // at level 10 the density is 2.0 + 0.48 * 9 / 19, about 2.23.
  const auto rising = [level](double first, double last) {
    return std::lerp(first, last, (level - 1) / 19.0);
  };
  // Above level 6 the even levels take the outer lanes: 7 is inner, 8 outer, 9 inner. Easy does
  // not use this choice.
  const Layout fourLanes = level > 6 && level % 2 == 0 ? kOuterLanes : kInnerLanes;
  if (difficulty == Difficulty::Easy) {
    // The first song is played before the tutorial has shown swipes and drags.
    return {.density = rising(1.05, 1.5),
            .gap = rising(0.38, 0.3),
            .thumbGap = rising(0.38, 0.3),
            .shortestHold = 0.95,
            .shortestStep = level == 1 ? 0 : 0.42,
            .barsPerSwipe = level == 1  ? 0
                            : level < 9 ? 8
                                        : 4,
            .playsOverHolds = false,
            .doublesCrashes = false,
            .doublesSnares = false,
            .strayCost = 2.5,
            .pulseWorth = {5.5, 4.8, 4.2, 1.8, -1},
            .layouts = level <= 6 ? std::array{kTwoLanes, kInnerLanes, kInnerLanes}
                                  : std::array{kInnerLanes, kInnerLanes, kSixLanes}};
  }
  if (difficulty == Difficulty::Medium) {
    // The gap for one thumb is wider than the gap between notes, so the quickest runs must
    // alternate thumbs.
    return {.density = rising(2.0, 2.48),
            .gap = rising(0.19, 0.16),
            .thumbGap = rising(0.26, 0.2),
            .shortestHold = 0.75,
            .shortestStep = 0.34,
            .barsPerSwipe = 4,
            .playsOverHolds = level > 4,
            .doublesCrashes = true,
            .doublesSnares = false,
            .strayCost = 1,
            .pulseWorth = {3, 2.5, 2.2, 1.5, 0.3},
            .layouts = {fourLanes, fourLanes, kSixLanes}};
  }
  return {.density = rising(3.1, 4.4),
          .gap = rising(0.13, 0.09),
          .thumbGap = rising(0.19, 0.16),
          .shortestHold = 0.7,
          .shortestStep = 0.28,
          .barsPerSwipe = level < 9 ? 4 : 2,
          .playsOverHolds = true,
          .doublesCrashes = true,
          .doublesSnares = level > 6,
          .strayCost = 0,
          .pulseWorth = {2, 1.7, 1.5, 1.1, 0.6},
          .layouts = {fourLanes, kSixLanes, kSixLanes}};
}

}  // namespace zarvo::music
