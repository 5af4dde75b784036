/*
 * Runs the resting hands on a clock that begins when they are started, and leaves their bindings
 * to PlayInstrument, so that playing does not bind them and pausing does not release them.
 */
#include "stage/timelines/HandIdleAnimationTimeline.h"

#include "stage/SongClock.h"

namespace zarvo {

void HandIdleAnimationTimeline::Init(PlayableDirector* director, const BandAnimators& animators) {
  ScanTracks(director, animators);
  SetAllBound(false);
}

void HandIdleAnimationTimeline::StartTimeline() {
  ResetPlayableTime();
  BandTimeline::StartTimeline();
}

void HandIdleAnimationTimeline::ResetPlayableTime() { startTime = SongTime(); }

// Started at 12 seconds into the song, the hands are at second 3 of their own timeline when the
// song reaches 15.
float HandIdleAnimationTimeline::TimeNow() const { return SongTime() - startTime; }

}  // namespace zarvo
