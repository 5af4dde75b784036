#pragma once

#include <memory>
#include <string>

#include "services/sdk/IPublishingListener.h"

namespace zarvo {

class TrackingEvent;
struct SendrixLibrary;

namespace PublishingSDK {

// The game's side of the native publishing library: adverts, links and the transport of telemetry. A
// call that is refused reaches the listener's OnError through the queue.
class PublishingSDK {
 public:
  struct Options {
    std::string gameKey;
    std::string gameVersion;
    GameLanguage gameLanguage = GameLanguage::ENGLISH;
    bool enableTestMode = false;
    std::string eventsDescription;
    bool restricted = false;
    int userAge = 0;
  };

  // Null when one is open already or the library does not start.
  static std::unique_ptr<PublishingSDK> CreateInstance(const Options& options, IPublishingListener* listener);
  explicit PublishingSDK(const SendrixLibrary& library) : library_(library) {}
  ~PublishingSDK();

  void ShowBanner(const std::string& location, int xOffset, int yOffset, AdAlign align) const;
  void HideBanner() const;
  void ShowInterstitial(const std::string& location) const;
  void ShowIncentivizedAd(const std::string& location) const;
  bool IsIncentivizedAdAvailable(const std::string& location) const;
  void ShowMoreFreeGames() const;
  void Pause() const;
  void Resume() const;
  // True when the SDK took the key.
  bool OnBackPressed() const;
  void SetGameLanguage(GameLanguage language) const;
  void SendEvent(const TrackingEvent* trackingEvent) const;
  // Empty when there is none.
  std::string GetLink(LinkCategory category, const std::string& gameCode,
                      const std::string& extraParameters) const;
  // Delivers the queued callbacks.
  void Update() const;
  void Close();

 private:
  bool CheckOpen() const;
  bool CheckLocation(const std::string& location) const;

  const SendrixLibrary& library_;
  bool isClosed = false;
};

}  // namespace PublishingSDK
}  // namespace zarvo
