#pragma once

#include <vector>

#include "music/chart/Style.h"

namespace zarvo::music {

struct Candidate {
  const Event* event = nullptr;
  Part part = Part::Drums;
  bool isFollowed = false;
  double worth = 0;
};

// The members' events in a bar, those that the player would most expect to play first.
std::vector<Candidate> CandidatesIn(const Score& score, int bar, const Style& style);

}  // namespace zarvo::music
