#pragma once

#include <memory>
#include <string>

#include "core/runtime/Singleton.h"
#include "services/sdk/PublishingSDK.h"

namespace zarvo {

// Owns the publishing SDK and listens to it. An advert freezes the game and rewards nothing.
class PublishingSDKManager final : public SceneSingleton<PublishingSDKManager>,
                                   public PublishingSDK::IPublishingListener {
 public:
  bool IsTestMode = false;

  // Does nothing once it has succeeded.
  void Init(int userAge, PublishingSDK::GameLanguage lang);
  // The SDK has answered, if only with an error.
  bool IsSDKReady() const { return isSDKReady; }
  void SetLanguage(PublishingSDK::GameLanguage lang) const;
  void SendEvent(const TrackingEvent& t_event) const;
  // Empty without an SDK.
  std::string GetCustomerCareUrl() const;

  // Never for a player under a kid rule, or during the tutorial.
  bool IsIncentivizedAdAvailable() const;
  // Blocks touches until the SDK answers or has taken too long. False when it cannot be asked.
  bool ShowAds();

  void SDKReady() override { isSDKReady = true; }
  void AdWillDisplay(std::string_view location, PublishingSDK::AdType adType) override;
  void AdWillNotDisplay(std::string_view location, PublishingSDK::AdNotDisplayReason reason,
                        PublishingSDK::AdType adType) override;
  void AdWasClosed(std::string_view location, PublishingSDK::AdType adType) override;
  void OnError(PublishingSDK::SDKErrorCode errorCode, std::string_view errorMessage) override;

  void Describe(Fields& fields) override { fields("IsTestMode", IsTestMode); }
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

 private:
  std::unique_ptr<PublishingSDK::PublishingSDK> sdk;
  bool isSDKReady = false;
  // Runs while an advert has been asked for and not answered; its completion lowers the touch blocker.
  Tween awaitingAdvert_;
};

}  // namespace zarvo
