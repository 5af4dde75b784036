#pragma once

#include <vector>

#include "music/chart/Style.h"

namespace zarvo::music {

// An event of the score that becomes a note, before it has a lane.
struct Pick {
  enum class Kind { Tap, Swipe, Hold, Drag };

  const Event* event = nullptr;
  Part part = Part::Drums;
  Kind kind = Kind::Tap;
  double end = 0;                   // when the thumb lifts
  std::vector<const Event*> steps;  // the glides that a drag follows
  bool isDouble = false;

  double Time() const { return event->time; }
};

// Chooses what the player plays: in each bar the weightiest events, about `density` a second, that two
// thumbs can reach between the folds of `chart`. In order of time.
std::vector<Pick> PickEvents(const Score& score, const Chart& chart, const Style& style, double density);

// Gives the picks their lanes, leaving out any for which neither thumb is free.
std::vector<ChartNote> PlaceOnLanes(const std::vector<Pick>& picks, const Score& score, const Chart& chart,
                                    const Style& style);

// The lanes on which a chain at that time is drawn as it is charted.
inline Layout SteadyLanes(const Chart& chart, double time) {
  return chart.LayoutAt(time) & chart.LayoutAt(time - kTravelTime);
}

}  // namespace zarvo::music
