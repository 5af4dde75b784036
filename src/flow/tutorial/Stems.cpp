// The tutorial's hold on the song that is playing.

#include "flow/tutorial/TutorialManager.h"
#include "performance/control/GameManager.h"
#include "performance/sound/AudioFadeEffect.h"

namespace zarvo {
namespace {

template <class Visit>
void ForEachStem(Visit visit) {
  // The array may hold empty handles and sources without a clip, and both are skipped.
  for (const Handle<AudioSource>& stem : GameManager::Instance().GetArrayAudioSrouce()) {
    if (stem && stem->Clip()) visit(stem);
  }
}

}  // namespace

void TutorialManager::FadeOutAudio(float timeDelay) {
  // The capture by reference works because ForEachStem makes its calls before it returns. Each
  // stem gets a routine of its own, so they fade side by side.
  ForEachStem(
      [&](AudioSource* stem) { StartRoutine(AudioFadeEffect::FadeVolumeOut(stem, timeDelay, 1, 0)); });
}

void TutorialManager::FadeInAudio(float timeDelay) {
  ForEachStem([&](AudioSource* stem) { StartRoutine(AudioFadeEffect::FadeVolumeIn(stem, timeDelay, 0, 1)); });
}

void TutorialManager::PauseAudio() {
  ForEachStem([](AudioSource* stem) { stem->Pause(); });
}

void TutorialManager::ResumeAudio() {
  ForEachStem([](AudioSource* stem) { stem->UnPause(); });
}

void TutorialManager::PauseAudio(float delayTime) const {
  // The call without an argument picks the immediate overload. The stems are looked up when the
  // delay ends, not when it is set.
  After(delayTime, [] { PauseAudio(); });
}

void TutorialManager::ResumeAudio(float delayTime) const {
  After(delayTime, [] { ResumeAudio(); });
}

}  // namespace zarvo
