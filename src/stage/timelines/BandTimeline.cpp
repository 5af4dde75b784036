/*
 * Steps a PlayableDirector to a time read from a clock each frame. ScanTracks has to come first,
 * as it sets the director and matches tracks to animators. StartTimelineWithSchedule then arms the
 * delay, and UpdateTimeline counts it down, starts the timeline and from then on poses the band.
 * Muting works by binding a track to no animator.
 */
#include "stage/timelines/BandTimeline.h"

#include "platform/anim/Animator.h"
#include "platform/timeline/PlayableDirector.h"
#include "stage/SongClock.h"

namespace zarvo {

// The delay is counted only while the timeline is not playing, because UpdateTimeline looks at
// canUpdate first.
void BandTimeline::StartTimelineWithSchedule(float delay) {
  isStart = false;
  timeCounter = 0;
  delayTimeToStart = delay;
}

void BandTimeline::StartTimeline() {
  isStart = true;
  playableDirector->SetTime(0);
  Play();
}

void BandTimeline::UpdateTimeline() {
  // A playing timeline is stepped; one that was started but is now paused or stopped waits;
  // otherwise the delay is counted. With a delay of 2, the frame that brings the sum to 2 seconds
  // starts it, and the next frame sets the first pose from the clock.
  if (canUpdate) return UpdateTime(TimeNow());
  if (isStart) return;
  timeCounter += Time::Delta();
  if (timeCounter >= delayTimeToStart) StartTimeline();
}

void BandTimeline::UpdateTime(float time) {
  if (canUpdate) playableDirector->StepTo(time);
}

void BandTimeline::Play() {
  if (BindsWhilePlaying()) SetAllBound(true);
  playableDirector->Play();
  canUpdate = true;
}

void BandTimeline::MyStop() {
  // Unbinds even where BindsWhilePlaying is false. isStart is left alone, so a timeline that had
  // started stays still until it is armed or played again.
  SetAllBound(false);
  playableDirector->Stop();
  canUpdate = false;
}

void BandTimeline::MyPause() {
  if (BindsWhilePlaying()) SetAllBound(false);
  pauseTime = static_cast<float>(playableDirector->CurrentTime());
  playableDirector->Pause();
  canUpdate = false;
}

void BandTimeline::MyResume() {
  // Holds only until the next UpdateTimeline, which steps to the clock's time wherever the pause
  // was.
  playableDirector->SetTime(pauseTime);
  Play();
}

// Unlike Play, this binds nothing, so the timeline runs with its tracks loose until they are
// unmuted.
void BandTimeline::MyReset() {
  MyStop();
  playableDirector->Play();
  canUpdate = true;
}

bool BandTimeline::IsTrackBound(Define::CHARACTERS member) const {
  const AnimationControlTrack* track = TrackOf(member);
  return track && playableDirector->BoundAnimator(track->index);
}

void BandTimeline::Describe(Fields& fields) { fields.Required("timelineAsset", timelineAsset); }

float BandTimeline::TimeNow() const { return SongTime(); }

void BandTimeline::ScanTracks(PlayableDirector* director, const BandAnimators& animators) {
  playableDirector = director ? director : Object().Get<PlayableDirector>();
  playableDirector->SetTimeline(timelineAsset);

  animCtrlTracks.clear();
  for (std::size_t i = 0; i < timelineAsset->tracks.size(); ++i) {
    const TimelineTrack& track = timelineAsset->tracks[i];
    // Signal tracks are left out of the list but still counted in i, because the director is
    // addressed by the position in the whole asset.
    if (track.IsSignalTrack()) continue;
    AnimationControlTrack control{i, &track, Define::GetGamePlayCharacterName(track.name)};
    if (control.member != Define::CHARACTERS::UNKNOW) {
      control.animator = animators.members[Index(control.member)];
    } else if (Contains(ToLower(track.name), Define::PianoAnimName)) {
      control.animator = animators.piano;
    }
    // A track that matches neither a member nor the piano is kept with a null animator, so binding
    // it moves nothing.
    animCtrlTracks.push_back(control);
  }
}

const AnimationControlTrack* BandTimeline::TrackOf(Define::CHARACTERS member) const {
  const auto found = std::ranges::find(animCtrlTracks, member, &AnimationControlTrack::member);
  // UNKNOW is refused because several tracks may carry it, and the first would be an arbitrary
  // one.
  return member != Define::CHARACTERS::UNKNOW && found != animCtrlTracks.end() ? &*found : nullptr;
}

void BandTimeline::SetBound(const AnimationControlTrack* track, bool bound) {
  if (track) playableDirector->BindAnimator(track->index, bound ? track->animator.Get() : nullptr);
}

void BandTimeline::SetAllBound(bool bound) {
  for (const AnimationControlTrack& track : animCtrlTracks) SetBound(&track, bound);
}

}  // namespace zarvo
