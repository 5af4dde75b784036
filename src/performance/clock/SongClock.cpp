/*
 * Schedules the stems on the DSP clock and works out song time from that same clock. ResetClock
 * sizes the table of start times, SetAudioPosition fills it and GetSongPosition reads it, so the
 * reset has to come first. A pause freezes the reading at the moment it began and joins a running
 * total when it ends, which keeps song time continuous.
 */
#include "performance/clock/SongClock.h"

#include "performance/chart/GameData.h"
#include "performance/stems/StemRules.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"

namespace zarvo {

void SongClock::InitAudioSources() {
  const std::span clips = GameData::GetAudioInfo();
  if (clips.empty()) return;
  audioSources.clear();
  for (const Asset<AudioClip>& clip : clips) {
    // The count of sources taken so far is the index of the next one; at() throws if the song has
    // more clips than there are sources.
    AudioSource& source = *listAudioSource.at(audioSources.size());
    source.SetClip(clip);
    source.SetPlayOnAwake(false);
    source.SetLoop(false);
    source.SetGroup(MixerGroup::Music);
    audioSources.emplace_back(&source);
  }
}

void SongClock::ReleaseStems() const {
  for (AudioSource* source : audioSources) source->SetClip(nullptr);
}

void SongClock::SetAudioPosition(double delay) {
  dspSongTime = Mixer::DspTime();
  std::ranges::fill(songPositions, dspSongTime + delay);
}

double SongClock::GetSongPosition(int stem) const {
  const int keeper = IsSounding(stem) ? stem : StandIn();
  if (audioSources.empty() || keeper >= std::ssize(songPositions)) return 0;
  // A start at 100, an ended pause of 3 and a clock at 110 give 110 - 100 - 3 = 7.
  return (isInterrupted_ ? starInterruptTime : Mixer::DspTime()) - songPositions[keeper] - totalInterruptTime;
}

float SongClock::GetTimeAudio(int stem) const {
  const AudioSource* source = Stem(Stem(stem) ? stem : StandIn());
  return source ? source->PlaybackTime() : 0;
}

float SongClock::GetDurationAudio(int stem) const {
  const AudioSource* source = Stem(Stem(stem) ? stem : StandIn());
  return source ? source->Clip()->Length() : 0;
}

AudioSource* SongClock::Stem(int stem) const {
  AudioSource* source = stem >= 0 && stem < std::ssize(audioSources) ? audioSources[stem].Get() : nullptr;
  return source && source->Clip() ? source : nullptr;
}

bool SongClock::IsSounding(int stem) const { return Stem(stem) && Stem(stem)->PlaybackTime() > 0; }

int SongClock::StandIn() const { return IsSounding(kBackStem) ? kBackStem : kVocalStem; }

float SongClock::VocalTime() const {
  if (const AudioSource* vocal = Stem(kVocalStem); vocal && !vocal->HasEnded()) return vocal->PlaybackTime();
  // Reached when the vocal stem is missing or has ended. The position is negative while the
  // scheduled start lies ahead, hence the floor of 0.
  return areStemsScheduled_ ? static_cast<float>(std::max(GetSongPosition(kVocalStem), 0.0)) : 0;
}

float SongClock::SongLength(float lastNoteTime) const {
  constexpr float kShortestRingOut = 2.5f;
  if (const AudioSource* vocal = Stem(kVocalStem); vocal && vocal->Clip()->Length() >= lastNoteTime)
    return vocal->Clip()->Length();

  float length = lastNoteTime + kShortestRingOut;
  // With a vocal of 180, a last note at 200 and a longest stem of 201, the result is max(202.5,
  // 201) = 202.5.
  for (int stem = 0; stem < kStemCount; ++stem) length = std::max(length, GetDurationAudio(stem));
  return length;
}

void SongClock::ScheduleStems(float delay) {
  areStemsScheduled_ = true;
  // GetSongPosition takes off all earlier pauses, which must not count against a start set now.
  // With 3 seconds paused, a delay of 2 and a clock at 100, the table holds 99, and at 102 the
  // position is 102 - 99 - 3 = 0.
  SetAudioPosition(delay - totalInterruptTime);
  for (AudioSource* source : audioSources) {
    source->SetVolume(AUDIO_VOLUME_IN_AP);
    source->PlayScheduled(dspSongTime + delay);
  }
}

void SongClock::StopStems() {
  for (AudioSource* source : audioSources) source->Stop();
  wasAudiosPlayed = areStemsScheduled_ = false;
}

// A stem that is scheduled and has not sounded yet is put off by the length of the pause.
void SongClock::BeginInterrupt() {
  for (AudioSource* source : audioSources) source->Pause();
  starInterruptTime = Mixer::DspTime();
  isInterrupted_ = true;
}

void SongClock::EndInterrupt() {
  // Without a pause under way, starInterruptTime is stale and would add a false length to the
  // total.
  if (!std::exchange(isInterrupted_, false)) return;
  for (AudioSource* source : audioSources) source->UnPause();
  interruptTime = Mixer::DspTime() - starInterruptTime;
  totalInterruptTime += interruptTime;
}

void SongClock::ResetClock(std::size_t stemCount) {
  songPositions.assign(stemCount, 0);
  currentTime = 0;
  isInterrupted_ = false;
  starInterruptTime = interruptTime = totalInterruptTime = 0;
}

}  // namespace zarvo
