#pragma once

#include "motion/gestures/Repertoire.h"
#include "motion/gestures/Route.h"
#include "motion/song/Beat.h"

namespace zarvo::motion {

// Where a member goes during a song.
struct Staging {
  Route route;
  std::vector<Span> piano;  // from sitting down to standing up

  // The part of each passage for which he is right on the bench.
  std::vector<Span> Seated() const;
};

// On the stage of docs/content/stage.md, in its coordinates. Not for Doral, who stays where he is.
Staging PlanStaging(const music::Score& score, const Beat& beat, const Repertoire& repertoire);

}  // namespace zarvo::motion
