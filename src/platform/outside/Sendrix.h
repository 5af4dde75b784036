#pragma once

#include <cstdint>

// The C interface of the native library "PublishingSDK". Text is UTF-8, and a switch is 0 or 1.
extern "C" {

// The library may call these on any thread.
struct SendrixListener {
  void (*sdkReady)();
  void (*adWillDisplay)(const char* location, int adType);
  void (*adWillNotDisplay)(const char* location, int reason, int adType);
  void (*adWasClosed)(const char* location, int adType);
  void (*adReward)(const char* location);
  void (*bannerWillExpand)();
  void (*bannerWasMinimized)();
  void (*moreFreeGamesStatusChanged)(int status);
  void (*onError)(int errorCode, const char* errorMessage);
};

// What the library needs of the program that hosts it, as it needs the activity on a phone.
struct SendrixHost {
  const char* dataFolder;
  // Shows or hides the card that stands for an advert. Called on any thread.
  void (*showAdvertCard)(std::int32_t shown);
};

// The support entries. The first comes before any other call.
void Sendrix_Attach(const SendrixHost* host);
void Sendrix_ShowAlert(const char* message);
void Sendrix_RegisterLockOrientation(void (*lock)(int orientation));
void Sendrix_RegisterRestoreOrientation(void (*restore)());

std::int32_t Sendrix_Init(const char* gameKey, const char* gameVersion, int gameLanguage,
                          std::int32_t enableTestMode, const char* eventsDescription,
                          const SendrixListener* listener, std::int32_t restricted);
void Sendrix_SetUserAge(int userAge);
void Sendrix_UseGameVersionInClientID();
void Sendrix_ShowBanner(const char* location, int xOffset, int yOffset, int align);
void Sendrix_HideBanner();
void Sendrix_ShowInterstitial(const char* location);
void Sendrix_ShowIncentivizedAd(const char* location);
std::int32_t Sendrix_IsIncentivizedAdAvailable(const char* location);
void Sendrix_Pause();
void Sendrix_Resume();
std::int32_t Sendrix_OnBackPressed();
void Sendrix_SetGameLanguage(int gameLanguage);
void Sendrix_SendEvent(const char* eventJSON);
void Sendrix_ShowMoreFreeGames();
int Sendrix_GetLinkSize(int category, const char* gameCode, const char* extraParameters);
const char* Sendrix_GetLink(int category, const char* gameCode, const char* extraParameters, char* buffer,
                            int bufferSize);
// No callback comes after this returns.
void Sendrix_Close();
}
