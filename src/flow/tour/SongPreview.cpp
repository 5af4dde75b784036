/*
 * Holds a cued song back for a second before its clip is loaded and played, so that pages passed
 * quickly only restart the wait, and then repeats the clip with a pause between rounds.
 */
#include "flow/tour/SongPreview.h"

#include "core/define/Tours.h"
#include "platform/assets/Resources.h"
#include "platform/base/Strings.h"

namespace zarvo {

void SongPreview::Cue(std::string_view songName) {
  Stop();
  songName_ = songName;
  // Has to follow Stop, which clears the timer.
  previewPlayTimer.SetDuration(TIME_TO_START_SONG);
}

void SongPreview::Stop() {
  audioSource->Stop();
  audioSource->SetClip(nullptr);
  previewPlayTimer = {};
  delayTimeToReplayPreviewMusic = 0;
}

void SongPreview::Update(float seconds) {
  // Time counts towards the pause only while the clip has ended.
  if (audioSource->HasEnded() && (delayTimeToReplayPreviewMusic += seconds) > kPauseBeforeReplay) {
    delayTimeToReplayPreviewMusic = 0;
    audioSource->Play();
  }

  previewPlayTimer.Update(seconds);
  if (!previewPlayTimer.JustFinished()) return;
  for (const std::string_view code : Define::SONG_NAME) {
    if (!Contains(songName_, code)) continue;
    audioSource->SetClip(Resources::TryLoad<AudioClip>(std::string(Define::PREVIEW_PATH).append(code)));
    audioSource->Play();
  }
}

}  // namespace zarvo
