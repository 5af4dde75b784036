/*
 * Keeps the state that all screens share and drives what has to go on whichever screen is up.
 * Awake prepares two timers, Start brings the scene to rest with touches enabled and no
 * performance shown, and Update then runs the timers: one spaces out adverts, the other retries
 * the publishing SDK until it is ready. Screens report themselves through SetViewState, which also
 * switches the studio on or off. The rating popup passes a chain of conditions and leaves its
 * count and date in the profile for later runs.
 */
#include "flow/state/Game.h"

#include "core/profile/ProfileMgr.h"
#include "core/sprites/ItemSprites.h"
#include "flow/menu/ViewMainMenu.h"
#include "flow/popups/MessagePopups.h"
#include "flow/popups/PopupWebView.h"
#include "flow/state/DisableTouch.h"
#include "flow/state/RatingDate.h"
#include "flow/state/Volume.h"
#include "flow/tour/ViewVenue.h"
#include "flow/tutorial/TutorialManager.h"
#include "performance/chart/GameData.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "platform/render/Camera.h"
#include "platform/ui/screens/Popups.h"
#include "services/reminders/LocalNotification.h"
#include "services/sdk/PublishingSDKManager.h"
#include "stage/studio/StudioManager.h"

namespace zarvo {
namespace {

constexpr float kSdkRetrySeconds = 10;
constexpr float kAdvertCoolDownSeconds = 600;
constexpr std::chrono::days kRatingInterval{3};

}  // namespace

Game& Game::Instance() {
  if (Game* game = FindInstance<Game>()) return *game;
  throw std::logic_error("no loaded scene has a Game");
}

Game::Game() : songInfo(std::make_unique<SongInfo>()) {}

// Defined here because the header only declares SongInfo, and the unique_ptr needs the whole type
// to delete it.
Game::~Game() = default;

void Game::Describe(Fields& fields) {
  fields("gamePlay", gamePlay);
  fields("gameView", gameView);
  fields("studioCamera", studioCamera);
  fields("gameCamera", gameCamera);
  fields("disableTouch", disableTouch);
  fields("objInit", objInit);
  fields("viewMainMenu", viewMainMenu);
  fields("spritesVenue", spritesVenue);
  fields("rehearsalSprites", rehearsalSprites);
}

void Game::Awake() {
  Log::SetEnabled(false);
  viewVenue = FindComponent<ViewVenue>();
  timerInitSDK.SetDuration(kSdkRetrySeconds);
  timerCanShowAds.SetDuration(kAdvertCoolDownSeconds);
  // Starts out done, so the first advert need not wait the 600 seconds; ResetShowAdsTimer begins
  // the wait.
  timerCanShowAds.SetTimerDone();
}

void Game::Start() {
  EnableTouch();
  DeactiveGamePlay();
  // Moves the index alone; SetStadiumIndex is what sets venueID along with it.
  mCurStadiumIndex = 0;
}

void Game::Update() {
  timerCanShowAds.Update(Time::Delta());
  const PublishingSDKManager* sdk = PublishingSDKManager::Instance();
  // StepSdkRetry comes last in the condition, so its timer advances only while a manager exists
  // and is not ready.
  if (sdk && !sdk->IsSDKReady() && StepSdkRetry(Time::Delta())) InitPublishingSDK();
}

void Game::OnDestroy() {
  // GameData points at our songInfo, which dies with this object. Another owner's info is left
  // alone.
  if (GameData::GetInfo() == songInfo.get()) GameData::ClearInfo();
}

void Game::SetViewState(Define::VIEW state) {
  // Only one step back is remembered. Setting the same state twice makes both equal, and
  // BackPreViewState then changes nothing.
  preViewState = std::exchange(viewState, state);
  if (StudioManager* studio = StudioManager::Instance()) {
    state == Define::VIEW::STUDIO ? studio->ActiveStudio() : studio->DeactiveStudio();
  }
}

void Game::DisableTouch(bool hasLoadingIcon) {
  if (disableTouch) disableTouch->SetEnable(true, hasLoadingIcon);
}

void Game::EnableTouch() {
  if (disableTouch) disableTouch->SetEnable(false, false);
}

bool Game::IsDisablingTouch() const { return disableTouch && disableTouch->IsEnable(); }

bool Game::HasAnyTouchOnBlank() const { return disableTouch && disableTouch->HasAnyTouch(); }

void Game::DestroyObjInit() {
  if (objInit) objInit->Destroy();
}

void Game::RegisterPN(int index) { viewMainMenu->RegisterPN(index); }

void Game::UpdateInfoMainMenu() { viewMainMenu->UpdateInfoObjects(); }

void Game::VenueTourVideoFinished() { viewVenue->TourVideoIsFinished(); }

void Game::InitSoundSetting() {
  ProfileMgr& profile = ProfileMgr::Instance();
  Mixer::SetVolume("MasterVolume", VolumeToDecibels(profile.MusicVolume()));
  Mixer::SetVolume("MasterSfxVolume", VolumeToDecibels(profile.SoundEffects()));
}

bool Game::IsNoInternet() { return !Device::IsOnline(); }

void Game::OpenWebView(std::string_view link) {
  if (IsNoInternet())
    return Popups::Show<PopupOK>(Define::POPUP_OK).SetTextContent("STR_NOINTERNET_DESCRIPTION");
  Popups::Show<PopupWebView>(PopupWebView::kName).OpenWebView(link);
}

PublishingSDK::GameLanguage Game::GetPublishingSDKLanguage() {
  using enum PublishingSDK::GameLanguage;
  // The order has to follow the Language enum, since the language's index picks the entry. The
  // compiler refuses too many entries but accepts too few, and fills the rest with the enum's zero
  // value.
  constexpr std::array<PublishingSDK::GameLanguage, kLanguageCount> kByLanguage = {
      ENGLISH,
      FRENCH,
      GERMAN,
      INDONESIAN,
      ITALIAN,
      JAPANESE,
      KOREAN,
      PORTUGUESE,
      RUSSIAN,
      CHINESE_SIMPLIFIED,
      SPANISH,
      THAI,
      CHINESE_TRADITIONAL,
      TURKISH,
  };
  const std::size_t language = Index(ProfileMgr::Instance().Language());
  return language < kByLanguage.size() ? kByLanguage[language] : ENGLISH;
}

void Game::SetPublishingSDKLanguage() {
  if (const auto* sdk = PublishingSDKManager::Instance()) sdk->SetLanguage(GetPublishingSDKLanguage());
}

void Game::InitPublishingSDK() {
  // The manager must exist here; Update checks that before it calls.
  PublishingSDKManager::Instance()->Init(ProfileMgr::Instance().Age(), GetPublishingSDKLanguage());
}

void Game::AddAllNotifications() { Object().Get<LocalNotification>()->AddAllNotifications(); }

bool Game::StepSdkRetry(float seconds) {
  // Returns before the timer is touched, so seconds already counted are kept until the device is
  // online and the gate accepted.
  if (!ProfileMgr::Instance().IsAgreed() || IsNoInternet()) return false;
  timerInitSDK.Update(seconds);
  if (!timerInitSDK.JustFinished()) return false;
  // Without this the timer would stay finished and no further attempt would fall due.
  timerInitSDK.Reset();
  return true;
}

void Game::OnUserSignout() { Log::Info("User signed out of game!"); }

void Game::OpenPopupRating() {
  ProfileMgr& profile = ProfileMgr::Instance();
  // Italy's limit of 16 is among those of the GDPR.
  if (!IsNotUnderageUser(profile.Age()) || TutorialManager::Tutorial() != Define::TUTORIAL::DONE) return;
  // With a count of 0 the popup may open at once, with 1 it waits for the interval, and from 2 on
  // IsFinish3Days gives false for good.
  if (profile.CounterPopupRating() != 0 && !IsFinish3Days()) return;
  // Tested last because the test uses up the flag: a result that earned the popup on day two still
  // counts once the three days are over.
  if (!std::exchange(isCheckShowRatingPopup, false)) return;

  profile.CounterPopupRating() = Define::CareerSum(profile.CounterPopupRating(), 1);
  isShowRatingPopup = true;
  Popups::Show(Define::POPUP_RATING);
  profile.DatePopupRating() = FormatRatingDate(Device::Now());
  profile.Save();
}

bool Game::IsFinish3Days() {
  ProfileMgr& profile = ProfileMgr::Instance();
  // A stored date that cannot be read gives no value, and the second popup then stays closed.
  // Exactly 72 hours is already enough.
  const auto shown = ParseRatingDate(profile.DatePopupRating());
  return profile.CounterPopupRating() == 1 && shown && Device::Now() - *shown >= kRatingInterval;
}

std::string Game::GetCountryCode() {
  const std::string& country = Device::Facts().country;
  // KidRules compares codes letter for letter with lists in capitals. The fallback below puts a
  // player of unknown country under the US rules, so that a 12-year-old counts as a child and a
  // 13-year-old does not.
  if (!country.empty()) return ToUpper(country);
  Log::Info("locale null");
  return "US";
}

}  // namespace zarvo
