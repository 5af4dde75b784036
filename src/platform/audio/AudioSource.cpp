/*
 * Turns a component's calls to play, pause and stop into voices of the global mixer, each marked
 * with its source as owner. The source keeps a playhead of the clip beside the copy in the voice
 * and answers questions about the clip from its own, so a pause has to reach both. Volume and
 * group are pushed to the voices after a start and after a change.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/Mixer.h"

namespace zarvo {
namespace {

Voices& AllVoices() { return Global<Mixer>().AllVoices(); }

}  // namespace

void AudioSource::Describe(Fields& fields) {
  fields("clip", clip_);
  fields("volume", volume_);
  fields("group", group_);
  fields("loop", loop_);
  fields("playOnAwake", playOnAwake_);
}

void AudioSource::Expose(Actions& actions) {
  actions("Play", &AudioSource::Play);
  actions("Stop", &AudioSource::Stop);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
  // Setting the present clip again lets it play on.
  if (clip != clip_) StopClip();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  UpdateVoices();
}

void AudioSource::SetGroup(MixerGroup group) {
  group_ = group;
  UpdateVoices();
}

void AudioSource::Play() { Begin(Mixer::Reading(), /*inStep=*/false); }

void AudioSource::PlayScheduled(double dspTime) { Begin(ToSamples(dspTime), /*inStep=*/true); }

void AudioSource::PlayOneShot(Asset<AudioClip> clip, float volumeScale) {
  if (!clip || !IsEnabled() || !Object().IsActive()) return;
  // The length is taken here because the clip is moved into the voice below.
  const Playhead head{.origin = Mixer::Reading(), .length = clip->SampleCount()};
  AllVoices().Start(
      {.owner = this, .clip = std::move(clip), .head = head, .scale = volumeScale, .oneShot = true});
  UpdateVoices();
}

void AudioSource::Pause() {
  if (head_) head_->Pause(Mixer::Reading());
  AllVoices().ForEachOf(this, [](Voice& voice) { voice.head.Pause(Mixer::Reading()); });
}

void AudioSource::UnPause() {
  if (head_) head_->UnPause(Mixer::Reading());
  AllVoices().ForEachOf(this, [](Voice& voice) { voice.head.UnPause(Mixer::Reading()); });
}

void AudioSource::Stop() {
  head_.reset();
  AllVoices().Stop(this);
}

bool AudioSource::IsPlaying() const {
  const Samples now = Mixer::Reading();
  return (head_ && head_->IsPlaying(now)) || AllVoices().IsPlayingOneShot(this, now);
}

bool AudioSource::HasEnded() const { return head_ && head_->HasEnded(Mixer::Reading()); }

float AudioSource::PlaybackTime() const {
  return head_ ? static_cast<float>(ToSeconds(head_->Position(Mixer::Reading()))) : 0;
}

// The old clip stops first, so a start that is refused, as with no clip or a disabled source,
// still ends what was playing.
void AudioSource::Begin(Samples origin, bool inStep) {
  StopClip();
  if (!clip_ || !IsEnabled() || !Object().IsActive()) return;
  head_ = {.origin = origin, .length = clip_->SampleCount(), .loop = loop_};
  AllVoices().Start({.owner = this, .clip = clip_, .head = *head_, .inStep = inStep});
  UpdateVoices();
}

void AudioSource::StopClip() {
  head_.reset();
  AllVoices().ForEachOf(this, [](Voice& voice) {
    // One-shots keep their owner and play on. A voice without an owner is no longer running in the
    // mixer's next plan.
    if (!voice.oneShot) voice.owner = nullptr;
  });
}

void AudioSource::UpdateVoices() {
  // Limited here and not in SetVolume, because OnAnimated comes straight here. The comparison
  // turns NaN into 0 as well as negatives, and 1.5 becomes 1.
  volume_ = volume_ > 0 ? std::min(volume_, 1.0f) : 0;
  AllVoices().ForEachOf(this, [this](Voice& voice) {
    voice.volume = volume_;
    voice.group = group_;
  });
}

}  // namespace zarvo
