/*
 * Sends sounds down two roads. Effects go to SoundPlayer by database and name, while the
 * background, the one-shot sounds and the music each have an AudioSource whose clip is swapped.
 * FadeInBG and FadeOutBG keep their tween in backgroundFade_, where a later call can kill it; the
 * FadeVolume methods start routines instead. The timers run down in Update and, with isSkip, hold
 * back sounds that would come too often. Pausing notes which sources were playing, and resuming
 * goes by those notes.
 */
#include "performance/sound/SFXManager.h"

#include <fmt/core.h>

#include "core/profile/ProfileMgr.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/AudioFadeEffect.h"
#include "platform/audio/SoundPlayer.h"
#include "platform/engine/Random.h"

namespace zarvo {
namespace {

constexpr float kSkipWindow = 0.5f;
constexpr float kBackgroundFadeOut = 1;
constexpr std::string_view kStudioClip = "SFX/lic_mm_studio/m_lic_sfx_mm_studio_RUST_short";

// By stem.
constexpr std::array<std::array<std::string_view, 4>, 4> kTapFailSounds = {{
    {"sfx_tap_fail_guitar_01", "sfx_tap_fail_guitar_02", "sfx_tap_fail_guitar_03", "sfx_tap_fail_guitar_04"},
    {"sfx_tap_fail_drums_01", "sfx_tap_fail_drums_02", "sfx_tap_fail_drums_03", "sfx_tap_fail_drums_04"},
    {"sfx_tap_fail_vocal_01", "sfx_tap_fail_vocal_02", "sfx_tap_fail_vocal_03", "sfx_tap_fail_vocal_04"},
    {"sfx_tap_fail_bass_01", "sfx_tap_fail_bass_02", "sfx_tap_fail_bass_03", "sfx_tap_fail_bass_04"},
}};

}  // namespace

void SFXManager::SfxClip::Describe(Fields& fields) {
  fields.Required("key", key);
  fields.Required("clip", clip);
}

void SFXManager::Describe(Fields& fields) {
  fields.Required("asSFX", asSFX);
  fields.Required("asSFXBackGround", asSFXBackGround);
  fields("asMusic", asMusic);
  fields("listSfxClip", listSfxClip);
  fields("MAX_MISTAKE", MAX_MISTAKE);
}

void SFXManager::Awake() {
  if (!Instance()) SceneSingleton::Awake();
  // If a key is listed twice, the later clip wins.
  for (const SfxClip& entry : listSfxClip) dicSfx[entry.key] = entry.clip;
  for (const auto database : {SFX_DATABASE, SFX_LOOP_DATABASE, SFX_TAP_FAIL_DATABASE})
    SoundPlayer::Preload(database);
}

void SFXManager::Start() {
  for (Timer& timer : failedTimer) timer.SetDuration(TIME_FAILED_COOLDOWN);
  cheerTimer.SetDuration(TIME_WASTE_CHEER);
}

void SFXManager::Update() {
  for (Timer& timer : failedTimer) timer.Update(Time::Delta());
  cheerTimer.Update(Time::Delta());
}

void SFXManager::Play(Define::SFX key, bool loop) {
  if (isSkip) return;
  SoundPlayer::Play(loop ? SFX_LOOP_DATABASE : SFX_DATABASE, Define::GetStringValue(key));
  // The swipe itself is heard; what is asked for by key after it is dropped until the window ends.
  // The overload that takes a name does not look at isSkip.
  if (key != Define::SFX::SWIPE_ROW_CHANGE) return;
  isSkip = true;
  After(kSkipWindow, [this] { SetNoneSkip(); });
}

void SFXManager::Play(std::string_view audioName) { SoundPlayer::Play(SFX_DATABASE, audioName); }

void SFXManager::PlayTapFail(int stem) {
  // The range is checked first, because stem goes on to index failedTimer and the table.
  if (stem < 0 || stem >= std::ssize(kTapFailSounds) || !failedTimer[stem].IsDone()) return;
  failedTimer[stem].SetDuration(TIME_FAILED_COOLDOWN);
  const auto& sounds = kTapFailSounds[stem];
  SoundPlayer::Play(SFX_TAP_FAIL_DATABASE, sounds[Global<Random>().Index(sounds.size())]);
}

void SFXManager::StopSoundPlayers() { SoundPlayer::StopAll(); }

void SFXManager::PlayBackGround(Define::SFX key, bool isLoop) {
  StopBG();
  bgMusicClip =
      Resources::TryLoad<AudioClip>(fmt::format("{}{}", BG_MUSIC_LOOP_PATH, Define::GetStringValue(key)));
  asSFXBackGround->SetClip(bgMusicClip);
  asSFXBackGround->SetLoop(isLoop);
  asSFXBackGround->SetVolume(ProfileMgr::Instance().SoundEffects());
  asSFXBackGround->Play();
}

void SFXManager::FadeInBG(Define::SFX key, float duration, bool isLoop) {
  PlayBackGround(key, isLoop);
  // PlayBackGround has just set the player's volume for effects, which is what the fade climbs to:
  // with 0.8, a t of 0.5 gives 0.4.
  const float volume = asSFXBackGround->Volume();
  asSFXBackGround->SetVolume(0);
  backgroundFade_ = Animate(duration, [this, volume](float t) { asSFXBackGround->SetVolume(volume * t); });
}

void SFXManager::FadeOutBG() {
  // Killed first, so that a running fade-in does not write against this one. The way down begins
  // at the level it had reached: from 0.4, a t of 0.25 gives 0.3.
  backgroundFade_.Kill();
  const auto fade = [this, volume = asSFXBackGround->Volume()](float t) {
    asSFXBackGround->SetVolume(volume * (1 - t));
  };
  // The tween's id is already 0 when StopBG is called from here, so the Kill in there does nothing
  // to it.
  backgroundFade_ = Animate(kBackgroundFadeOut, fade).OnComplete([this] { StopBG(); });
}

void SFXManager::StopBG() {
  // A fade that went on would silence and stop the next background.
  backgroundFade_.Kill();
  asSFXBackGround->SetClip(nullptr);
  bgMusicClip.reset();
}

void SFXManager::FadeVolumeOutBackGround(float duration, float to) {
  FadeVolumeOut(*asSFXBackGround, duration, asSFXBackGround->Volume(), to);
}

void SFXManager::PlayStudioClip() { PlayOnOneShotSource(Resources::TryLoad<AudioClip>(kStudioClip)); }

// True once no more than timeWaste seconds of the one-shot source's clip are left: a clip of 10
// seconds with a timeWaste of 2 is finished from second 8. Without a clip it is false.
bool SFXManager::IsFinished(Define::SFX /*id*/, float timeWaste) const {
  return asSFX->Clip() && asSFX->Clip()->Length() <= asSFX->PlaybackTime() + timeWaste;
}

void SFXManager::FadeVolumeIn(float duration, float from, float to) {
  // The routine does not start a source that has ended, so that is done here.
  if (asSFX->HasEnded()) asSFX->Play();
  StartRoutine(AudioFadeEffect::FadeVolumeIn(asSFX, duration, from, to));
}

void SFXManager::FadeVolumeOut(float duration, float to) { FadeVolumeOut(duration, asSFX->Volume(), to); }

void SFXManager::FadeVolumeOut(float duration, float from, float to) {
  FadeVolumeOut(*asSFX, duration, from, to);
}

void SFXManager::FadeVolumeOut(AudioSource& source, float duration, float from, float to) {
  StartRoutine(AudioFadeEffect::FadeVolumeOut(&source, duration, from, to));
}

void SFXManager::SetVolume(AudioSource& source, float value) { AudioFadeEffect::SetVolume(source, value); }

void SFXManager::Stop() {
  asSFX->Stop();
  ResetMistakes();
}

void SFXManager::LoadClipMusic(std::string_view path) {
  // The same path gives the clip that is already loaded.
  musicClip = Resources::TryLoad<AudioClip>(path);
}

void SFXManager::PlayMusic() {
  if (!asMusic) return;
  asMusic->SetClip(musicClip);
  asMusic->SetVolume(ProfileMgr::Instance().MusicVolume());
  asMusic->Play();
}

void SFXManager::StopMusic() {
  if (asMusic) asMusic->Stop();
}

void SFXManager::UnloadMusic() {
  if (!musicClip || TutorialManager::Tutorial() < Define::TUTORIAL::STUDIO_2) return;
  if (asMusic) asMusic->SetClip(nullptr);
  musicClip.reset();
}

// Effects already handed to SoundPlayer go on; StopSoundPlayers ends those.
void SFXManager::StopAll() {
  Stop();
  StopBG();
  StopMusic();
}

void SFXManager::PauseAllSFX() {
  // Added to the flags rather than assigned: a second pause finds the sources silent, and would
  // otherwise forget that they are to be resumed.
  isPausingCrowdSFX |= asSFX->IsPlaying();
  isPausingBGSFX |= asSFXBackGround->IsPlaying();
  asSFX->Pause();
  asSFXBackGround->Pause();
  StopSoundPlayers();
}

void SFXManager::ResumeAllSFX() {
  // The flag is cleared as it is read, so a second resume does nothing, and a source that was
  // silent at the pause stays so.
  if (std::exchange(isPausingCrowdSFX, false)) asSFX->UnPause();
  if (std::exchange(isPausingBGSFX, false)) asSFXBackGround->UnPause();
}

void SFXManager::PlayOnOneShotSource(Asset<AudioClip> clip) {
  // Without a clip the source keeps playing what it had.
  if (!clip) return;
  asSFX->SetClip(std::move(clip));
  asSFX->Play();
}

}  // namespace zarvo
