#pragma once

#include <map>

#include "core/Define.h"
#include "core/runtime/Singleton.h"
#include "core/runtime/Timer.h"
#include "platform/audio/AudioSource.h"

namespace zarvo {

// The one place that plays sound effects, in the menus as in a performance: effects by name, a
// background loop, the crowd, and a piece of music. It lives in the base scene.
class SFXManager : public SceneSingleton<SFXManager> {
 public:
  static constexpr std::string_view BG_MUSIC_LOOP_PATH = "SFX/ActionPhrase/";
  static constexpr std::string_view SFX_DATABASE = "General";
  static constexpr std::string_view SFX_LOOP_DATABASE = "Loop";
  static constexpr std::string_view SFX_TAP_FAIL_DATABASE = "TapFail";
  static constexpr float TIME_FAILED_COOLDOWN = 5;
  static constexpr float TIME_WASTE_CHEER = 5;

  struct SfxClip {
    Define::SFX key{};
    Asset<AudioClip> clip;

    void Describe(Fields& fields);
  };

  void Describe(Fields& fields) override;
  void Awake() override;
  void Start() override;
  void Update() override;

  // Dropped for half a second after SWIPE_ROW_CHANGE.
  void Play(Define::SFX key, bool loop = false);
  void Play(std::string_view audioName);
  // At most one for each stem in five seconds.
  void PlayTapFail(int stem);
  void StopSoundPlayers();

  void PlayBackGround(Define::SFX key, bool isLoop = true);
  void FadeInBG(Define::SFX key, float duration, bool isLoop = true);
  void FadeOutBG();
  void StopBG();
  void FadeVolumeOutBackGround(float duration, float to);

  // The crowd, on the one-shot source.
  void PlayCrowdEnd() { Play(Define::SFX::CROWD_CHEER_END); }
  void PlayRandomCrowdCheer();
  void FadeInCrowdCheer(float duration);
  void PlayOutRandomCrowdBoo();
  bool IsClipCrowdBoo() const;
  bool IsSFXCrowdPlaying() const { return asSFX->IsPlaying(); }
  void AddMistakes();
  void ResetMistakes() { mistakesNumber = 0; }

  // Also of the one-shot source, unless they are given another.
  void PlayStudioClip();
  bool IsFinished(Define::SFX id, float timeWaste) const;
  void FadeVolumeIn(float duration, float from, float to);
  void FadeVolumeOut(float duration, float to);
  void FadeVolumeOut(float duration, float from, float to);
  void FadeVolumeOut(AudioSource& source, float duration, float from, float to);
  void SetVolume(AudioSource& source, float value);
  void Stop();

  void LoadClipMusic(std::string_view path);
  void PlayMusic();
  void StopMusic();
  // The tutorial keeps its music until it is back in the studio.
  void UnloadMusic();

  void StopAll();
  // The crowd and the background go on where they stopped; effects are not resumed.
  void PauseAllSFX();
  void ResumeAllSFX();

  Handle<AudioSource> asSFX;
  Handle<AudioSource> asSFXBackGround;
  Handle<AudioSource> asMusic;  // may be missing

 private:
  void SetNoneSkip() { isSkip = false; }
  Asset<AudioClip> ClipOf(Define::SFX key) const;
  void PlayOnOneShotSource(Asset<AudioClip> clip);
  void PlayNextCheer();

  std::vector<SfxClip> listSfxClip;
  int MAX_MISTAKE = 6;

  std::map<Define::SFX, Asset<AudioClip>> dicSfx;
  std::size_t indexCrowdBoo = 0;
  std::size_t indexCrowdCheer = 0;
  int mistakesNumber = 0;
  std::array<Timer, 5> failedTimer;
  Timer cheerTimer;
  bool isSkip = false;
  bool isPausingCrowdSFX = false;
  bool isPausingBGSFX = false;

  Asset<AudioClip> bgMusicClip;
  Tween backgroundFade_;
  Asset<AudioClip> musicClip;
};

}  // namespace zarvo
