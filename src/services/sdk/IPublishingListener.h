/*
 * Gives the vocabulary shared by the game and the publishing library: the numbers that cross
 * between them and the interface through which the game hears of events. Library callbacks arrive
 * as integers and text and are turned back into these types.
 */
#pragma once

#include <string_view>

namespace zarvo::PublishingSDK {

// These values cross to the native library as integers.
// clang-format off
enum class GameLanguage {
  ENGLISH, FRENCH, GERMAN, ITALIAN, SPANISH, PORTUGUESE, JAPANESE, KOREAN, RUSSIAN, TURKISH, ARABIC,
  CHINESE_TRADITIONAL, CHINESE_SIMPLIFIED, THAI, INDONESIAN,
};
// Runs row by row in threes, so the number is 3 * row + column: BOTTOM_CENTER is 3 * 2 + 1 = 7.
enum class AdAlign {
  TOP_LEFT, TOP_CENTER, TOP_RIGHT, MIDDLE_LEFT, CENTER, MIDDLE_RIGHT, BOTTOM_LEFT, BOTTOM_CENTER, BOTTOM_RIGHT,
};
// clang-format on
enum class AdType { BANNER, INTERSTITIAL, INCENTIVIZED };
enum class AdNotDisplayReason {
  INVALID_SERVER_RESPONSE,
  NETWORK_ERROR,
  NO_AD_AVAILABLE,
  ALREADY_SHOWING,
  CANCELLED
};
enum class SDKErrorCode { ERROR_LOADING_NATIVE_LIBRARY, SDK_NOT_READY, INVALID_PARAMETERS, SDK_IS_CLOSED };
enum class MoreFreeGamesStatus { NOT_AVAILABLE, AVAILABLE, AVAILABLE_WITH_NEW_GAMES };
enum class LinkCategory { SUPPORT };

// Hears from the SDK, on the main thread.
class IPublishingListener {
 public:
  virtual void SDKReady() = 0;
  virtual void AdWillDisplay(std::string_view location, AdType adType) = 0;
  virtual void AdWillNotDisplay(std::string_view location, AdNotDisplayReason reason, AdType adType) = 0;
  virtual void AdWasClosed(std::string_view location, AdType adType) = 0;
  // This and the next three have empty bodies, so a listener may leave them out; the pure ones it
  // must write.
  virtual void AdReward(std::string_view /*location*/) {}
  virtual void BannerWillExpand() {}
  virtual void BannerWasMinimized() {}
  virtual void MoreFreeGamesStatusChanged(MoreFreeGamesStatus) {}
  virtual void OnError(SDKErrorCode errorCode, std::string_view errorMessage) = 0;

 protected:
  // Protected and not virtual, so a listener cannot be deleted through this interface by its
  // users.
  ~IPublishingListener() = default;
};

}  // namespace zarvo::PublishingSDK
