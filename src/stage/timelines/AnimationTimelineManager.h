#pragma once

#include <string>
#include <vector>

#include "core/define/Band.h"
#include "core/runtime/Singleton.h"

namespace zarvo {

class Animator;
class HandIdleAnimationTimeline;
class SongTimeline;
class SpecialMoveTimeline;

// Keeps the band on the music. Every frame it poses the members at song time, in layers: the song's
// body timeline, resting hands, lips, and a special move on top.
class AnimationTimelineManager final : public SceneSingleton<AnimationTimelineManager> {
 public:
  // Loads the timelines of the selected song. Without them the band stands and the song plays on.
  void Initialize();
  // The templates that Initialize copies for the selected song, which the loading thread may build
  // beforehand: Initialize then only copies them, and releases them.
  std::vector<std::string> SongTemplates() const;
  void StartTimelinesWithSchedule(float delay);
  void EndSong();
  void MyStop();
  bool IsEndSong() const;
  // 0 while the body timeline is not playing.
  double GetDurationTimeline() const;

  // A member who does not play rests his hands and shuts his mouth.
  void UpdateStatus(Define::CHARACTERS member, bool plays);
  void MuteTrackInBody(Define::CHARACTERS member);
  void UnmuteTrackInBody(Define::CHARACTERS member);
  void MutePiano();
  void UnmutePiano();
  // Without `force`, the answer to the last question about the piano, whichever moment that was for.
  bool IsTavoPlayingPiano(bool force);
  bool WillTavoPlayPiano(float offset);

  void StartSpecialMoveTimeline(SpecialMoveTimeline& move);
  void PauseSpecialMove();
  void ResumeSpecialMove();
  bool IsSpecialMoveTimelinePlaying() const;
  void EndSpecialMoveTimeline();
  void BackToSongAnimation();
  void StopSpecialMove();

  void Describe(Fields& fields) override;
  void Update() override;

 private:
  // A new copy of the template, as a child; null when it cannot be loaded.
  SceneObject* Load(std::string_view path);
  std::string SongTimelinePath() const;

  std::vector<std::string> songTimelinesNames;
  std::string songTimelinesInResPath = "SongTimelinePrefabs/";
  std::string handIdle = "HAND_IDLE";
  Handle<Animator> kelm_animator, doral_animator, tavo_animator, ulvo_animator;

  Handle<SongTimeline> _currentSongTimeline;
  Handle<HandIdleAnimationTimeline> _idleTimeline;
  Handle<SpecialMoveTimeline> curr_SM_TimelinePlaying;
  bool tavoIsPlayingPiano = false;
};

}  // namespace zarvo
