#pragma once

#include "stage/timelines/BandTimeline.h"

namespace zarvo {

// Resting hands, which lie over the body of a member whose notes the player has missed.
class HandIdleAnimationTimeline final : public BandTimeline {
 public:
  void Init(PlayableDirector* director, const BandAnimators& animators);
  void PlayInstrument(Define::CHARACTERS member, bool plays) { SetBound(TrackOf(member), !plays); }

  void StartTimeline() override;
  // Makes this moment its beginning.
  void ResetPlayableTime();
  void ResumeAtBeginning() { StartTimeline(); }

 private:
  bool BindsWhilePlaying() const override { return false; }
  float TimeNow() const override;

  float startTime = 0;  // in the song
};

}  // namespace zarvo
