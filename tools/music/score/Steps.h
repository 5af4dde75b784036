#pragma once

#include <string_view>
#include <vector>

#include "music/score/Sheet.h"

namespace zarvo::music {

// One written step of a bar. Positions are in eighth notes from the bar line.
struct Step {
  double from = 0;
  double to = 0;
  std::string_view text;
};

// Cuts one layer of a bar into steps, which share the bar equally; those inside brackets share one step.
// Throws ContentError at `where` when their number does not fit the meter.
std::vector<Step> ReadSteps(std::string_view bar, bool isDrums, Meter meter, std::string_view where);

// The same for a bar of chord symbols, which are separated by blanks.
std::vector<Step> ReadChordSteps(std::string_view bar, Meter meter, std::string_view where);

Pulse PulseAt(double eighth, Meter meter);

}  // namespace zarvo::music
