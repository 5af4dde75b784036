#pragma once

#include "core/define/Flow.h"
#include "core/runtime/GameUtils.h"
#include "flow/settings/SwitchPair.h"

namespace zarvo {

class AudioSource;
class Button;
class Image;
class ScrollView;
class Slider;
struct Sprite;

// The settings. What the player changes takes effect at once, and is saved when he leaves.
class ViewSetting final : public Component {
 public:
  void Describe(Fields& fields) override;
  void Expose(Actions& actions) override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // The sliders run from -80 to 0, and each plays a sound while it is held.
  void MusicSliderChanged(float value);
  void SoundEffectsSliderChanged(float value);
  void StartSoundMusicSlider();
  void StopSoundMusicSlider();
  void StartSoundGFXSlider();
  void StopSoundGFXSlider();

  // Each is named after the button that is showing, so "On" turns its setting off.
  void OnHapticFeedbackOnClick() { SetVibration(false); }
  void OnHapticFeedbackOffClick() { SetVibration(true); }
  void OnNotificationsOnClick() { SetReminders(false); }
  void OnNotificationskOffClick() { SetReminders(true); }
  void OnLoginOnClick();
  void OnLoginOffClick();

  void OnLanguageClick();
  void OnBackFromLanguageClick();
  void OnSetSprite(Image& pressed);

  void OnTutorialBasicClick();
  void OnTutorialAdvancedClick();

  void OnHomeClick();
  void OnCreditsClick();
  void OnParentInfoClick();
  void OnCustomerCareClick();
  void OnPrivacyPolicyClick();
  void OnTermsOfUseClick();
  void OnEndUserLicenseAgreementClick();

 private:
  void SetVibration(bool isOn);
  void SetReminders(bool isOn);
  void KeepVolume(float& setting, const Slider& slider, AudioSource& sound);
  void ApplyKidRules() const;
  // The switch and the note under the service's name tell the same state.
  void ShowSignIn(bool signedIn);
  void UpdateCaptions() const;
  void HideLanguageScreen() const { LanguageContainer->SetActive(false); }
  void SaveChanges();

  Handle<Slider> Music;
  Handle<Slider> SoundEffects;
  Handle<AudioSource> audioSourceMusic;
  Handle<AudioSource> audioSourceGFX;
  Handle<SceneObject> HapticFeedbackContainer;
  SwitchPair haptics_, reminders_, login_;
  // Over the sign-in buttons, for a player who is too young.
  Handle<SceneObject> ImageLoginOnBtn;
  Handle<SceneObject> ImageLoginOffBtn;
  Handle<SceneObject> LanguageContainer;
  Handle<Text> LanguageTxt;
  // For a language list whose buttons show the choice by their picture; ours has looks of its own.
  Asset<Sprite> ActiveSprite;
  Asset<Sprite> InactiveSprite;
  Handle<Text> osTxt;
  Handle<Text> accountLinkTxt;
  Handle<ScrollView> scrollbarVertical;
  Handle<SceneObject> downloadsButton_;
  Handle<Button> btnTutorialBasic, btnTutorialAdvance;

  Language oldLang = Language::NONE;
  bool isNeedSave = false;
  bool isUpdateLang = false;  // the language list has been opened
  bool isFirst = true;
  bool isSignedInShown = false;
  BackKeyGuard backKey_;
};

}  // namespace zarvo
