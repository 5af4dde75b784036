#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "core/define/Band.h"
#include "platform/scene/Component.h"

namespace zarvo {

class Animator;
class PlayableDirector;
struct TimelineAsset;
struct TimelineTrack;

// The animators that a song's tracks can move.
struct BandAnimators {
  std::array<Handle<Animator>, Define::kMemberCount> members;  // in the order of Define::CHARACTERS
  Handle<Animator> piano;
};

// One animation track of a timeline, and whose it is by its name.
struct AnimationControlTrack {
  std::size_t index;
  const TimelineTrack* animTrack;
  Define::CHARACTERS member;  // UNKNOW for the piano's and any other
  Handle<Animator> animator;
};

// Plays one timeline of the band by hand, at song time, so that the pose is that of the music after any
// stall or pause. It is armed with the delay that the stems were scheduled with.
class BandTimeline : public Component {
 public:
  void StartTimelineWithSchedule(float delay);
  virtual void StartTimeline();
  // Called every frame: counts towards the start, or poses the band.
  void UpdateTimeline();
  void UpdateTime(float time);

  void Play();
  void MyStop();
  void MyPause();
  void MyResume();
  void MyReset();
  bool IsPlaying() const { return canUpdate; }

  void MuteTrack(Define::CHARACTERS member) { SetBound(TrackOf(member), false); }
  void UnmuteTrack(Define::CHARACTERS member) { SetBound(TrackOf(member), true); }
  bool IsTrackBound(Define::CHARACTERS member) const;
  const PlayableDirector& Director() const { return *playableDirector; }

  void Describe(Fields& fields) override;

 protected:
  // Whether playing binds all tracks and pausing unbinds them.
  virtual bool BindsWhilePlaying() const { return true; }
  virtual float TimeNow() const;

  // For null, the director is the one on this object.
  void ScanTracks(PlayableDirector* director, const BandAnimators& animators);
  std::span<const AnimationControlTrack> Tracks() const { return animCtrlTracks; }
  // The first of his tracks; null when he has none.
  const AnimationControlTrack* TrackOf(Define::CHARACTERS member) const;
  void SetBound(const AnimationControlTrack* track, bool bound);
  void SetAllBound(bool bound);

 private:
  // Longer than any intro.
  static constexpr float kUnarmed = 999;

  Asset<TimelineAsset> timelineAsset;

  Handle<PlayableDirector> playableDirector;
  std::vector<AnimationControlTrack> animCtrlTracks;
  float delayTimeToStart = kUnarmed;
  float timeCounter = 0;
  float pauseTime = 0;
  bool isStart = false;
  bool canUpdate = false;
};

}  // namespace zarvo
