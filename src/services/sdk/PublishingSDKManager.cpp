/*
 * Connects the game to the publishing SDK: it opens the SDK, forwards calls and answers its
 * events. Without an open SDK, calls do nothing or give an empty or false answer. Asking for an
 * advert blocks touch under a timer; the events that follow complete the timer, and the game is
 * frozen while the advert is on screen. Update must keep running, since it delivers those events.
 */
#include "services/sdk/PublishingSDKManager.h"

#include "core/profile/ProfileMgr.h"
#include "flow/state/Game.h"
#include "flow/tutorial/TutorialManager.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/engine/Log.h"
#include "services/telemetry/TrackingEventsDescription.h"

namespace zarvo {
namespace {

constexpr const char* ADS_LOCATION = "main_menu";
// CreateInstance refuses an empty key with INVALID_PARAMETERS.
constexpr const char* GAME_KEY = ZARVO_SDK_GAME_KEY;
constexpr const char* kProductCode = "KOVB";
constexpr float kAdvertPatience = 10;

// Sets fixed values, a time scale of 0 or 1, so a repeated call changes nothing more.
void Freeze(bool frozen) {
  Time::SetScale(frozen ? 0 : 1);
  Mixer::SetPaused(frozen);
}

}  // namespace

void PublishingSDKManager::Init(int userAge, PublishingSDK::GameLanguage lang) {
  // When opening has failed, sdk is still null and a later call tries again.
  if (sdk) return;
  sdk = PublishingSDK::PublishingSDK::CreateInstance({.gameKey = GAME_KEY,
                                                      .gameVersion = std::string(Device::Version()),
                                                      .gameLanguage = lang,
                                                      .enableTestMode = IsTestMode,
                                                      .eventsDescription = TrackingEventsDescription::JSON(),
                                                      .restricted = Game::IsNotUnderageUser(userAge),
                                                      .userAge = userAge},
                                                     this);
}

void PublishingSDKManager::SetLanguage(PublishingSDK::GameLanguage lang) const {
  if (sdk) sdk->SetGameLanguage(lang);
}

void PublishingSDKManager::SendEvent(const TrackingEvent& t_event) const {
  if (sdk) sdk->SendEvent(&t_event);
}

std::string PublishingSDKManager::GetCustomerCareUrl() const {
  return sdk ? sdk->GetLink(PublishingSDK::LinkCategory::SUPPORT, kProductCode, "") : "";
}

bool PublishingSDKManager::IsIncentivizedAdAvailable() const {
  ProfileMgr& profile = ProfileMgr::Instance();
  const int age = profile.Age();
  // One rule that applies is enough to make the player a child here, and a child is offered no
  // advert.
  const bool child = Game::IsApplyKidRuleCOPPA_CCPA(age) || Game::IsApplyKidRuleOFT(age) ||
                     Game::IsApplyKidRuleGDPR(age) || Game::IsApplyKidRuleRussian(age) ||
                     Game::IsApplyKidRule_RotW(age);
  if (child || TutorialManager::Tutorial() != Define::TUTORIAL::DONE || !sdk) return false;

  const bool available = sdk->IsIncentivizedAdAvailable(ADS_LOCATION);
  Log::Info("PublishingSDK IsIncentivizedAdAvailable? {}", available);
  return available;
}

bool PublishingSDKManager::ShowAds() {
  if (!sdk || !isSDKReady) return false;
  Log::Info("PublishingSDK ShowAds");
  // Events come through the queue, so even an answer given at once reaches this object after the
  // method has returned, with touch blocked and the timer set.
  sdk->ShowIncentivizedAd(ADS_LOCATION);
  Game::Instance().DisableTouch(/*hasLoadingIcon=*/true);
  // Drops the timer of an earlier request: with requests at 0 and 6, the old one would give touch
  // back at 10, only 4 into the second wait.
  awaitingAdvert_.Kill();
  // Unscaled, so that the zero time scale set by Freeze cannot hold it up.
  awaitingAdvert_ = After(kAdvertPatience, [] { Game::Instance().EnableTouch(); }).SetUnscaled();
  // True means that the advert was asked for, not that it is on screen.
  return true;
}

void PublishingSDKManager::AdWillDisplay(std::string_view location, PublishingSDK::AdType adType) {
  Log::Info("AdWillDisplay location:{} adType:{}", location, EnumName(adType));
  awaitingAdvert_.Complete();
  // Undone by AdWasClosed. AdWillNotDisplay freezes nothing and so has nothing to undo.
  Freeze(true);
}

void PublishingSDKManager::AdWillNotDisplay(std::string_view location,
                                            PublishingSDK::AdNotDisplayReason reason,
                                            PublishingSDK::AdType adType) {
  Log::Info("AdWillNotDisplay location:{} reason:{} adType:{}", location, EnumName(reason), EnumName(adType));
  awaitingAdvert_.Complete();
}

void PublishingSDKManager::AdWasClosed(std::string_view location, PublishingSDK::AdType adType) {
  Log::Info("AdWasClosed location:{} adType:{}", location, EnumName(adType));
  awaitingAdvert_.Complete();
  Freeze(false);
}

void PublishingSDKManager::OnError(PublishingSDK::SDKErrorCode errorCode, std::string_view errorMessage) {
  isSDKReady = true;
  Log::Warning("OnError errorCode:{} errorMessage:{}", EnumName(errorCode), errorMessage);
  awaitingAdvert_.Complete();
}

void PublishingSDKManager::Update() {
  if (sdk) sdk->Update();
}

void PublishingSDKManager::OnApplicationPause(bool paused) {
  if (sdk) paused ? sdk->Pause() : sdk->Resume();
}

void PublishingSDKManager::OnDestroy() {
  // Destroying the instance closes the library if it is still open, which lets a later Init open
  // it again.
  sdk.reset();
  isSDKReady = false;
}

}  // namespace zarvo
