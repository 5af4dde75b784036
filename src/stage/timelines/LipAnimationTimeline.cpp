/*
 * Opens and shuts mouths by binding single lip tracks, and carries the vocalist's state on to the
 * piano.
 */
#include "stage/timelines/LipAnimationTimeline.h"

#include "platform/engine/Log.h"
#include "platform/timeline/TimelineAsset.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {

void LipAnimationTimeline::Init(PlayableDirector* director, const BandAnimators& animators) {
  ScanTracks(director, animators);
  SetAllBound(true);
}

void LipAnimationTimeline::Sing(Define::CHARACTERS member, bool sings) {
  const AnimationControlTrack* track = TrackOf(member);
  // Without a lip track nothing happens, so for the vocalist the piano is left as it was too.
  if (!track) return;
  Log::Info("character : {}; sing : {}", track->animTrack->name, sings ? "True" : "False");
  SetBound(track, sings);
  if (member != Define::CHARACTERS::TAVO_VELMANE) return;

  // The piano's track lies in the body timeline, which is reached through the manager.
  AnimationTimelineManager& timelines = *AnimationTimelineManager::Instance();
  sings ? timelines.UnmutePiano() : timelines.MutePiano();
}

}  // namespace zarvo
