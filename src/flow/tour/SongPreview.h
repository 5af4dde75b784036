#pragma once

#include <string>

#include "core/runtime/Timer.h"
#include "platform/audio/AudioSource.h"

namespace zarvo {

// Plays the preview of the song on which the carousel has come to rest, over and over.
class SongPreview {
 public:
  static constexpr float TIME_TO_START_SONG = 1;
  static constexpr float kPauseBeforeReplay = 3;

  Handle<AudioSource> audioSource;

  // Stops the present one. `songName` is the song's text key, which holds its code.
  void Cue(std::string_view songName);
  // Also unloads the clip, and forgets what is cued.
  void Stop();
  void Update(float seconds);

 private:
  std::string songName_;
  Timer previewPlayTimer;
  float delayTimeToReplayPreviewMusic = 0;
};

}  // namespace zarvo
