#pragma once

#include <vector>

#include "platform/scene/Handle.h"

namespace zarvo {

class AudioSource;

// The stems and the song time that they keep: one of GameManager's jobs. Song time is the DSP clock
// less the instant of the song's start and the time spent paused; it never comes from frame time.
class SongClock {
 public:
  // The seconds that a note travels.
  float duration = 0;
  // The song time of the vocal stem in this frame; 0 until it sounds.
  float currentTime = 0;
  float AUDIO_VOLUME_IN_AP = 1;
  std::vector<Handle<AudioSource>> audioSources;  // by stem; a stem that the song lacks has no clip

  float GetDuration() const { return duration; }
  const std::vector<Handle<AudioSource>>& GetArrayAudioSrouce() const { return audioSources; }
  bool WasAudioPlayed() const { return wasAudiosPlayed; }
  void MarkAudioWasPlayed() { wasAudiosPlayed = true; }
  double GetTotalInterruptTime() const { return totalInterruptTime; }

  void InitAudioSources();
  // Lets go of their clips.
  void ReleaseStems() const;
  // Puts song time 0 that many seconds from now.
  void SetAudioPosition(double delay);

  // These four give 0 without stems. Song time is negative before the start and stands still in a pause.
  double GetSongPosition(int stem) const;
  // The due time of a note that spawns now.
  double GetBeatPosition(int stem) const { return GetSongPosition(stem) + duration; }
  float GetTimeAudio(int stem) const;
  float GetDurationAudio(int stem) const;

 protected:
  // Null unless the song has that stem.
  AudioSource* Stem(int stem) const;
  // The vocal stem's playback time, carried on by the DSP clock where there is none.
  float VocalTime() const;
  // That of the vocal stem, unless it is missing or ends before `lastNoteTime`.
  float SongLength(float lastNoteTime) const;

  void ScheduleStems(float delay);
  void StopStems();
  void BeginInterrupt();
  void EndInterrupt();
  void ResetClock(std::size_t stemCount);

  std::vector<Handle<AudioSource>> listAudioSource;  // one for each stem that a song may have

 private:
  // The stem that keeps the time for one that is missing or silent.
  int StandIn() const;
  bool IsSounding(int stem) const;

  bool wasAudiosPlayed = false;  // their start has been asked for
  bool areStemsScheduled_ = false;
  double dspSongTime = 0;
  std::vector<double> songPositions;  // by stem: the DSP time of song time 0, pauses aside

  bool isInterrupted_ = false;
  double starInterruptTime = 0;
  double interruptTime = 0;  // the length of the last pause
  double totalInterruptTime = 0;
};

}  // namespace zarvo
