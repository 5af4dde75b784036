/*
 * Moves a source's volume a step each frame, in coroutines that wait for the next one. The other
 * routines all go through FadeVolumeIn, so its clamping to the end value and its checks of the
 * handle serve them too.
 */
#include "performance/sound/AudioFadeEffect.h"

namespace zarvo::AudioFadeEffect {

Routine FadeVolumeIn(Handle<AudioSource> audioSource, float FadeTime, float from, float to) {
  if (!audioSource) co_return;
  audioSource->SetVolume(from);
  if (!audioSource->IsPlaying() && !audioSource->IsPaused() && !audioSource->HasEnded()) audioSource->Play();

  for (float elapsed = 0; elapsed < FadeTime;) {
    audioSource->SetVolume(Lerp(from, to, elapsed / FadeTime));
    elapsed += Time::Delta();
    co_await NextFrame();
    // The source may have been destroyed during the wait.
    if (!audioSource) co_return;
  }
  // The loop stops short of the end value, and does not run at all for a FadeTime of 0, so this
  // write makes it exact.
  audioSource->SetVolume(to);
}

Routine FadeVolumeOut(Handle<AudioSource> audioSource, float FadeTime, float from, float to) {
  return FadeVolumeIn(audioSource, FadeTime, from, to);
}

Routine FadeIn(Handle<AudioSource> audioSource, float FadeTime) {
  if (!audioSource) co_return;
  audioSource->Play();
  co_await FadeVolumeIn(audioSource, FadeTime, 0, audioSource->Volume());
}

Routine FadeOut(Handle<AudioSource> audioSource, float FadeTime) {
  if (!audioSource) co_return;
  const float volume = audioSource->Volume();
  co_await FadeVolumeOut(audioSource, FadeTime, volume, 0);
  if (!audioSource) co_return;
  audioSource->Stop();
  audioSource->SetVolume(volume);
}

}  // namespace zarvo::AudioFadeEffect
