#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Voices.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Plays one clip at a time, and one-shots over it. Everything takes effect at the frame's reading of
// the DSP clock. It stops when it is disabled, and does not start while it is.
class AudioSource : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void OnAnimated() override { UpdateVoices(); }

  const Asset<AudioClip>& Clip() const { return clip_; }
  // Another clip than the present one stops that.
  void SetClip(Asset<AudioClip> clip);
  // From 0 to 1; it applies to the one-shots too.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  MixerGroup Group() const { return group_; }
  void SetGroup(MixerGroup group);
  // Applies from the next start.
  void SetLoop(bool loop) { loop_ = loop; }
  void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }

  // From the beginning, as soon as the device can sound it.
  void Play();
  // In step with the DSP clock: the first sample falls on `dspTime`, even if that is in the past.
  void PlayScheduled(double dspTime);
  void PlayOneShot(Asset<AudioClip> clip, float volumeScale = 1);
  // Pausing before a scheduled start puts that start off by the length of the pause.
  void Pause();
  void UnPause();
  void Stop();

  // From the call that starts or schedules it to its end, and during one-shots; not while paused.
  bool IsPlaying() const;
  bool IsPaused() const { return head_ && head_->pausedAt; }
  // Its clip has played to the end, and it has been neither stopped nor started since.
  bool HasEnded() const;
  // In seconds: 0 before the start and after a stop, the clip's length after the end.
  float PlaybackTime() const;

 private:
  void Begin(Samples origin, bool inStep);
  void StopClip();
  void UpdateVoices();

  Asset<AudioClip> clip_;
  float volume_ = 1;
  MixerGroup group_ = MixerGroup::Effects;
  bool loop_ = false;
  bool playOnAwake_ = false;
  std::optional<Playhead> head_;  // of the clip; it outlasts the voice
};

}  // namespace zarvo
