#pragma once

#include <algorithm>
#include <cmath>

#include "music/score/Score.h"

// Where in a song a clip is cut. The band's motions for it start at the same place.
namespace zarvo::music {

inline constexpr double kPickUp = 0.06;  // heard before the bar line, so that the first stroke is whole

// The start of a section from which the stems sound for the greatest part of the clip, with the most
// changes of note.
inline double BusiestStart(const Score& score, const std::vector<Stem>& stems, double seconds) {
  const auto business = [&](const Section& section) {
    double sum = 0;
    for (int index = 0; index < kPartCount; ++index) {
      if (!std::ranges::count(stems, StemOf(static_cast<Part>(index)))) continue;
      const Event* before = nullptr;
      for (const Event& event : score.parts[index]) {
        if (event.time < section.time - kPickUp || event.time > section.time + seconds) continue;
        sum += std::min(event.length, 1.0) + (before && before->pitches != event.pitches ? 0.1 : 0);
        before = &event;
      }
    }
    return std::lround(10 * sum);
  };
  return std::ranges::max_element(score.sections, {}, business)->time;
}

}  // namespace zarvo::music
