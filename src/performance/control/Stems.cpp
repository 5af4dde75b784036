/*
 * Starts, stops and mutes the song's separate tracks, its stems. PlayAudio starts them through a
 * routine, and DisableSong, EnableSong and EnableSongHalfVolume fade the ones that go with a given
 * stem. arrTimeCounter holds how long each stem has been muted, or -1, and UpdateMutedStems uses
 * it to bring a stem back at half volume. silentStems_ remembers which stems were last sent to
 * volume 0.
 */
#include "flow/tutorial/TutorialManager.h"
#include "performance/chart/GameData.h"
#include "performance/control/GameManager.h"
#include "performance/sound/AudioFadeEffect.h"
#include "performance/sound/SFXManager.h"
#include "platform/audio/AudioSource.h"
#include "stage/timelines/AnimationTimelineManager.h"

namespace zarvo {

void GameManager::PlayAudio(float delay) {
  if (WasAudioPlayed()) return;
  // Marked before the routine has started any sound, so a second call during its wait does not
  // start the stems twice.
  MarkAudioWasPlayed();
  stemStart_ = StartRoutine(StartStems(delay));
}

Routine GameManager::StartStems(float delay) {
  // Waits at least one frame, and for as long as the game is paused. Sound and timelines then get
  // the same delay, which keeps them in step.
  do co_await NextFrame();
  while (isGamePaused);
  if (audioSources.empty()) co_return;
  ScheduleStems(delay);
  if (auto* timelines = AnimationTimelineManager::Instance()) timelines->StartTimelinesWithSchedule(delay);
}

void GameManager::StopAudios() {
  StopRoutine(stemStart_);
  StopStems();
  // The cheer of the tutorial's opening scene carries on into its song.
  if (TutorialManager::Tutorial() != Define::TUTORIAL::INGAME_TAP) SFXManager::Instance()->Stop();
}

void GameManager::DisableSong(int stem) {
  // ResetData empties arrTimeCounter, so between songs every stem is turned away here.
  if (stem < 0 || stem >= std::ssize(arrTimeCounter)) return;
  // Starts the muted time at 0, and another miss sets it back, which prolongs the silence.
  arrTimeCounter[stem] = 0;
  FadeStems(StemsFollowing(stem, mainVocal, HasPiano()), AUDIO_VOLUME_IN_AP, 0);
}

void GameManager::EnableSong(int stem) {
  if (stem < 0 || stem >= std::ssize(arrTimeCounter)) return;
  arrTimeCounter[stem] = -1;
  FadeStems(StemsFollowing(stem, mainVocal, HasPiano()), 0, AUDIO_VOLUME_IN_AP);
}

void GameManager::EnableSongHalfVolume(int stem) {
  if (stem < 0 || stem >= kStemCount) return;
  // The fade begins at 0, so a stem that is still sounding would cut out; only silent ones are
  // taken.
  FadeStems(WithPiano(stem, HasPiano()) & silentStems_, 0, HALF_VOLUME);
  if (auto* timelines = AnimationTimelineManager::Instance()) {
    timelines->UpdateStatus(Define::ToGamePlayCharacterName(static_cast<Define::AUDIOS_INDEX>(stem)),
                            /*plays=*/true);
  }
}

void GameManager::UpdateMutedStems() {
  for (int stem = 0; stem < std::ssize(arrTimeCounter); ++stem) {
    float& mutedFor = arrTimeCounter[stem];
    // The time is added only to muted stems, as the first test stops at a negative value. With a
    // limit of 3, a stem at 2.9 and a frame of 0.2 reach 3.1, and it comes back.
    if (mutedFor < 0 || (mutedFor += Time::Delta()) < Define::TIME_ENABLE_MUSIC_LAYER) continue;
    mutedFor = -1;
    EnableSongHalfVolume(stem);
  }
}

void GameManager::FadeStems(StemSet stems, float from, float to) {
  for (int stem = 0; stem < kStemCount; ++stem) {
    if (!stems[stem]) continue;
    silentStems_[stem] = to == 0;
    // A fade would start a source that is not playing, out of step with the rest.
    if (AudioSource* source = Stem(stem); source && source->IsPlaying())
      StartRoutine(AudioFadeEffect::FadeVolumeIn(source, TIME_DELAY_AUDIO_TRACK, from, to));
    else if (source)
      source->SetVolume(to);
  }
}

bool GameManager::HasPiano() const {
  const SongInfo* song = GameData::GetInfo();
  // The size is tested first, since a song may have too few tracks to index the shared one.
  return song && std::ssize(song->audios) > kSharedStem && Contains(song->audios[kSharedStem], "PIANO");
}

void GameManager::SetMissingNote(bool isMissing) {
  isMissingNote = isMissing;
  if (!isMissing) missingTime = 0;
}

}  // namespace zarvo
