/*
 * Runs the settings screen between its controls and the player's profile. Enabling it loads the
 * controls from the profile, and the handlers write changes back at once but merely mark them as
 * unsaved. SaveChanges stores them together when the screen is disabled. Update watches for what
 * changes without a handler here, namely the language and the sign-in, and refreshes the captions.
 * Age rules decide which switches can be used.
 */
#include "flow/settings/ViewSetting.h"

#include "core/profile/ProfileMgr.h"
#include "core/text/Localization.h"
#include "flow/boot/LegalPages.h"
#include "flow/state/Game.h"
#include "flow/state/GameEventMgr.h"
#include "flow/state/Volume.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/sound/SFXManager.h"
#include "platform/assets/Resources.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/controls/ScrollView.h"
#include "platform/ui/controls/Slider.h"
#include "platform/ui/graphics/Image.h"
#include "platform/ui/graphics/Text.h"
#include "services/cloud/CloudSaveLoadSystem.h"
#include "services/downloads/AssetBundleMgr.h"
#include "services/telemetry/PavixModule.h"

namespace zarvo {
namespace {

constexpr std::string_view kPreviewClip = "Music/Previews/VANE";
constexpr float kSliderRange = 80;
constexpr float kLanguageCloseDelay = 0.4f;

// By Language.
constexpr std::array<std::string_view, kLanguageCount> ARRAY_LANGUAGE = {
    "STR_ENGLISH",  "STR_FRENCH", "STR_GERMAN",       "STR_INDON",   "STR_ITALIAN",
    "STR_JAPANESE", "STR_KOREAN", "STR_PORTUGUESE",   "STR_RUSSIAN", "STR_SIMP_CHINESE",
    "STR_SPANISH",  "STR_THAI",   "STR_TRAD_CHINESE", "STR_TURKISH",
};

// The slider runs from -80 to 0 and the stored volume from 0 to 1: -80 gives 0, -40 gives 0.5 and
// 0 gives 1.
constexpr float VolumeAt(float sliderValue) { return (sliderValue + kSliderRange) / kSliderRange; }
// The inverse of VolumeAt, so a stored 0.75 puts the slider at -20.
constexpr float SliderValueOf(float volume) { return volume * kSliderRange - kSliderRange; }

}  // namespace

void ViewSetting::Describe(Fields& fields) {
  fields.Required("Music", Music);
  fields.Required("SoundEffects", SoundEffects);
  fields.Required("audioSourceMusic", audioSourceMusic);
  fields.Required("audioSourceGFX", audioSourceGFX);
  fields.Required("HapticFeedbackContainer", HapticFeedbackContainer);
  fields.Required("HapticFeedbackOnBtn", haptics_.on);
  fields.Required("HapticFeedbackOffBtn", haptics_.off);
  fields.Required("NotificationsOnBtn", reminders_.on);
  fields.Required("NotificationsOffBtn", reminders_.off);
  fields.Required("LoginOnBtn", login_.on);
  fields.Required("LoginOffBtn", login_.off);
  fields.Required("ImageLoginOnBtn", ImageLoginOnBtn);
  fields.Required("ImageLoginOffBtn", ImageLoginOffBtn);
  fields.Required("LanguageContainer", LanguageContainer);
  fields.Required("LanguageTxt", LanguageTxt);
  fields("ActiveSprite", ActiveSprite);
  fields("InactiveSprite", InactiveSprite);
  fields.Required("osTxt", osTxt);
  fields.Required("accountLinkTxt", accountLinkTxt);
  fields.Required("scrollbarVertical", scrollbarVertical);
  fields.Required("downloadsButton", downloadsButton_);
  fields.Required("btnTutorialBasic", btnTutorialBasic);
  fields.Required("btnTutorialAdvance", btnTutorialAdvance);
}

void ViewSetting::Expose(Actions& actions) {
  actions("MusicSliderChanged", &ViewSetting::MusicSliderChanged);
  actions("SoundEffectsSliderChanged", &ViewSetting::SoundEffectsSliderChanged);
  actions("StartSoundMusicSlider", &ViewSetting::StartSoundMusicSlider);
  actions("StopSoundMusicSlider", &ViewSetting::StopSoundMusicSlider);
  actions("StartSoundGFXSlider", &ViewSetting::StartSoundGFXSlider);
  actions("StopSoundGFXSlider", &ViewSetting::StopSoundGFXSlider);
  actions("OnHapticFeedbackOnClick", &ViewSetting::OnHapticFeedbackOnClick);
  actions("OnHapticFeedbackOffClick", &ViewSetting::OnHapticFeedbackOffClick);
  actions("OnNotificationsOnClick", &ViewSetting::OnNotificationsOnClick);
  actions("OnNotificationskOffClick", &ViewSetting::OnNotificationskOffClick);
  actions("OnLoginOnClick", &ViewSetting::OnLoginOnClick);
  actions("OnLoginOffClick", &ViewSetting::OnLoginOffClick);
  actions("OnLanguageClick", &ViewSetting::OnLanguageClick);
  actions("OnBackFromLanguageClick", &ViewSetting::OnBackFromLanguageClick);
  actions("OnHomeClick", &ViewSetting::OnHomeClick);
  actions("OnTutorialBasicClick", &ViewSetting::OnTutorialBasicClick);
  actions("OnTutorialAdvancedClick", &ViewSetting::OnTutorialAdvancedClick);
  actions("OnCreditsClick", &ViewSetting::OnCreditsClick);
  actions("OnParentInfoClick", &ViewSetting::OnParentInfoClick);
  actions("OnCustomerCareClick", &ViewSetting::OnCustomerCareClick);
  actions("OnPrivacyPolicyClick", &ViewSetting::OnPrivacyPolicyClick);
  actions("OnTermsOfUseClick", &ViewSetting::OnTermsOfUseClick);
  actions("OnEndUserLicenseAgreementClick", &ViewSetting::OnEndUserLicenseAgreementClick);
}

void ViewSetting::OnEnable() {
  // The first enabling does nothing, so the controls are loaded from the second one on.
  if (std::exchange(isFirst, false)) return;
  ProfileMgr& profile = ProfileMgr::Instance();
  scrollbarVertical->SetValue(1);
  HideLanguageScreen();
  // Update compares against this to notice that another language was picked.
  oldLang = profile.Language();

  audioSourceMusic->SetClip(Resources::TryLoad<AudioClip>(kPreviewClip));
  Music->SetValue(SliderValueOf(profile.MusicVolume()));
  SoundEffects->SetValue(SliderValueOf(profile.SoundEffects()));
  haptics_.Show(profile.Vibration());
  ShowSignIn(CloudSaveLoadSystem::isAuthenticated());
  ApplyKidRules();
  // Needed although ShowSignIn can do it too, since that one refreshes the captions just when the
  // sign-in state changes.
  UpdateCaptions();
  downloadsButton_->SetActive(AssetBundleMgr::HasContentServer());

  Game::Instance().SetViewState(Define::VIEW::SETTING);
  TutorialManager::Instance()->UpdateState();
  btnTutorialBasic->interactable = btnTutorialAdvance->interactable =
      TutorialManager::Tutorial() == Define::TUTORIAL::DONE;
  // The controls now show what the profile holds, so there is nothing to save until one is used.
  isNeedSave = false;
}

void ViewSetting::Start() {
  // That device cannot vibrate.
  if (Contains(Device::Facts().model, "iPad")) HapticFeedbackContainer->SetActive(false);
}

void ViewSetting::Update() {
  // Read once at the start, so that the back key below acts on the list as it stood when the frame
  // began.
  const bool isListOpen = LanguageContainer->IsActiveSelf();
  // While the list is open, the captions follow each change of language. Going from English to
  // French redraws them and keeps the watch on; once the list is closed they are redrawn a last
  // time and the watch ends.
  if (isUpdateLang && (!isListOpen || oldLang != ProfileMgr::Instance().Language())) {
    isUpdateLang = isListOpen;
    oldLang = ProfileMgr::Instance().Language();
    UpdateCaptions();
  }
  // OnLoginOffClick merely starts a login, and its outcome is picked up by asking here on every
  // frame.
  ShowSignIn(CloudSaveLoadSystem::isAuthenticated());

  // The key's state has to be brought up to date before it is asked for.
  backKey_.Update();
  if (!backKey_.IsActiveBackKey()) return;
  SFXManager::Instance()->Play(Define::SFX::UI_MENU_BACK);
  // With the language list open the key closes that alone, and it takes a second press to leave
  // the settings.
  isListOpen ? HideLanguageScreen() : OnHomeClick();
}

void ViewSetting::OnDisable() {
  // Changes from the whole visit are written here in one go.
  SaveChanges();
  scrollbarVertical->SetValue(1);
  audioSourceMusic->SetClip(nullptr);
}

// Changes the mixer alone, so the new volume is heard during the drag. The profile gets its value
// when the slider is let go, in StopSoundMusicSlider.
void ViewSetting::MusicSliderChanged(float value) {
  Mixer::SetVolume("MasterVolume", VolumeToDecibels(VolumeAt(value)));
}

void ViewSetting::SoundEffectsSliderChanged(float value) {
  Mixer::SetVolume("MasterSfxVolume", VolumeToDecibels(VolumeAt(value)));
}

void ViewSetting::StartSoundMusicSlider() { audioSourceMusic->Play(); }

void ViewSetting::StopSoundMusicSlider() {
  KeepVolume(ProfileMgr::Instance().MusicVolume(), *Music, *audioSourceMusic);
}

void ViewSetting::StartSoundGFXSlider() { audioSourceGFX->Play(); }

void ViewSetting::StopSoundGFXSlider() {
  KeepVolume(ProfileMgr::Instance().SoundEffects(), *SoundEffects, *audioSourceGFX);
}

// The "on" button is the one shown while signed in, so pressing it signs out. The switch is turned
// at once instead of on the next Update.
void ViewSetting::OnLoginOnClick() {
  CloudSaveLoadSystem::SignOut();
  ShowSignIn(false);
}

void ViewSetting::OnLoginOffClick() {
  if (!CloudSaveLoadSystem::isAuthenticated()) CloudSaveLoadSystem::Instance()->LoginAlwaysDisplay();
}

void ViewSetting::OnLanguageClick() {
  LanguageContainer->SetActive(true);
  // Starts the watch in Update, which ends by itself after the list closes.
  isUpdateLang = true;
}

void ViewSetting::OnBackFromLanguageClick() {
  // The list stays open for another 0.4 seconds, during which Update still treats it as open.
  After(kLanguageCloseDelay, [this] { HideLanguageScreen(); });
}

void ViewSetting::OnSetSprite(Image& pressed) {
  // Takes the present language as already known, so Update reacts to a change made after this
  // call; closing the list redraws the captions in either case.
  oldLang = ProfileMgr::Instance().Language();
  pressed.sprite = ActiveSprite;
}

void ViewSetting::OnHomeClick() { GameEventMgr::SendEvent("go_back"); }

void ViewSetting::OnTutorialBasicClick() {
  // Keeps a second press from starting the replay again. OnEnable decides anew whether the button
  // can be used.
  btnTutorialBasic->interactable = false;
  TutorialManager::Instance()->StartReplay(Define::TUTORIAL_TYPE::BASIC_TUTORIAL_REPLAY);
}

void ViewSetting::OnTutorialAdvancedClick() {
  btnTutorialAdvance->interactable = false;
  TutorialManager::Instance()->StartReplay(Define::TUTORIAL_TYPE::ADVANCED_TUTORIAL_REPLAY);
}

void ViewSetting::OnCreditsClick() { GameEventMgr::SendEvent("open_credit"); }

void ViewSetting::OnParentInfoClick() { GameEventMgr::SendEvent("open_parent_info"); }

void ViewSetting::OnCustomerCareClick() {
  PavixModule::SendVisitScreenEvent(Tracking::ScreenName::TRACKING_SCREEN_SETTINGS,
                                    Tracking::ScreenName::TRACKING_SCREEN_CUSTOMER_CARE);
  LegalPages::OpenCustomerCare();
}

void ViewSetting::OnPrivacyPolicyClick() { LegalPages::OpenPrivacyPolicy(); }

void ViewSetting::OnTermsOfUseClick() { LegalPages::OpenTermsOfUse(); }

void ViewSetting::OnEndUserLicenseAgreementClick() { LegalPages::OpenEndUserLicenseAgreement(); }

void ViewSetting::SetVibration(bool isOn) {
  ProfileMgr::Instance().Vibration() = isOn;
  haptics_.Show(isOn);
  // The profile in memory is already changed, but SaveSetting waits for SaveChanges.
  isNeedSave = true;
}

void ViewSetting::SetReminders(bool isOn) {
  ProfileMgr::Instance().PushNotificaltion() = isOn;
  reminders_.Show(isOn);
  isNeedSave = true;
}

// Shared by both sliders. `setting` refers to the profile's own value, so the assignment changes
// the profile directly: a slider left at -20 stores 0.75. The sample sound that began with the
// drag stops here.
void ViewSetting::KeepVolume(float& setting, const Slider& slider, AudioSource& sound) {
  setting = VolumeAt(slider.Value());
  sound.Stop();
  isNeedSave = true;
  // A slider that is held while the screen closes is let go only after that.
  if (!IsRunning()) SaveChanges();
}

void ViewSetting::ApplyKidRules() const {
  const int age = ProfileMgr::Instance().Age();
  // Italy's limit of 16 is among those of the GDPR.
  const bool mayBeReminded = Game::IsNotUnderageUser(age);
  reminders_.SetInteractable(mayBeReminded);
  // For a player who is too young the switch shows "off", while the choice stored in the profile
  // stays as it was.
  reminders_.Show(mayBeReminded && ProfileMgr::Instance().PushNotificaltion());

  // One rule that applies is enough to bar the sign-in.
  const bool maySignIn =
      !Game::IsApplyKidRuleOFT(age) && !Game::IsApplyKidRuleGDPR(age) && !Game::IsApplyKidRuleCOPPA_CCPA(age);
  login_.SetInteractable(maySignIn);
  // Both images appear when the sign-in is barred, so the switch has one whichever of its buttons
  // is shown.
  ImageLoginOnBtn->SetActive(!maySignIn);
  ImageLoginOffBtn->SetActive(!maySignIn);
}

void ViewSetting::ShowSignIn(bool signedIn) {
  login_.Show(signedIn);
  // Update calls this on every frame, so the texts are looked up again just when the state differs
  // from the one shown last.
  if (std::exchange(isSignedInShown, signedIn) != signedIn) UpdateCaptions();
}

// The language comes from the profile. NONE has no name in the table, so it is shown as English.
void ViewSetting::UpdateCaptions() const {
  const Localization& texts = Localization::Instance();
  const Language language = ProfileMgr::Instance().Language();
  LanguageTxt->SetText(
      texts.GetString(ARRAY_LANGUAGE[Index(language == Language::NONE ? Language::English : language)]));
  osTxt->SetText(texts.GetString("STR_GOOGLE_PLAY_LOGIN"));
  accountLinkTxt->SetText(
      texts.GetString(isSignedInShown ? "STR_GOOGLE_PLAY_SIGNED_IN" : "STR_GOOGLE_PLAY_DESCRIPTION"));
}

void ViewSetting::SaveChanges() {
  // Taking the flag down while testing it makes a second call without new changes do nothing, so
  // KeepVolume and OnDisable can both call this.
  if (!std::exchange(isNeedSave, false) || !Game::Instance().m_IsInitData) return;
  ProfileMgr& profile = ProfileMgr::Instance();
  profile.SaveSetting();
  // Volumes are reported as whole percentages with the fraction cut off, so 0.756 is sent as 75.
  PavixModule::SendSettingChangedEvent(static_cast<int>(profile.MusicVolume() * 100),
                                       profile.PushNotificaltion(),
                                       static_cast<int>(profile.SoundEffects() * 100));
}

}  // namespace zarvo
