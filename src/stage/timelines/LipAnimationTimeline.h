#pragma once

#include "stage/timelines/BandTimeline.h"

namespace zarvo {

// A song's mouths. They lie over the body, which keeps them shut.
class LipAnimationTimeline final : public BandTimeline {
 public:
  void Init(PlayableDirector* director, const BandAnimators& animators);
  // The vocalist's piano falls still with his lips.
  void Sing(Define::CHARACTERS member, bool sings);
};

}  // namespace zarvo
