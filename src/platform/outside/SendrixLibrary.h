#pragma once

#include "platform/outside/Sendrix.h"
#include "platform/scene/Component.h"

namespace zarvo {

// The entry points of the native library, which is loaded while the game runs.
struct SendrixLibrary {
  // Loads it, if that has not happened, and attaches it to this run. Null when it is not there.
  static const SendrixLibrary* Attach();

  decltype(&Sendrix_ShowAlert) ShowAlert;
  decltype(&Sendrix_RegisterLockOrientation) RegisterLockOrientation;
  decltype(&Sendrix_RegisterRestoreOrientation) RegisterRestoreOrientation;
  decltype(&Sendrix_Init) Init;
  decltype(&Sendrix_SetUserAge) SetUserAge;
  decltype(&Sendrix_UseGameVersionInClientID) UseGameVersionInClientID;
  decltype(&Sendrix_ShowBanner) ShowBanner;
  decltype(&Sendrix_HideBanner) HideBanner;
  decltype(&Sendrix_ShowInterstitial) ShowInterstitial;
  decltype(&Sendrix_ShowIncentivizedAd) ShowIncentivizedAd;
  decltype(&Sendrix_IsIncentivizedAdAvailable) IsIncentivizedAdAvailable;
  decltype(&Sendrix_Pause) Pause;
  decltype(&Sendrix_Resume) Resume;
  decltype(&Sendrix_OnBackPressed) OnBackPressed;
  decltype(&Sendrix_SetGameLanguage) SetGameLanguage;
  decltype(&Sendrix_SendEvent) SendEvent;
  decltype(&Sendrix_ShowMoreFreeGames) ShowMoreFreeGames;
  decltype(&Sendrix_GetLinkSize) GetLinkSize;
  decltype(&Sendrix_GetLink) GetLink;
  decltype(&Sendrix_Close) Close;
};

// The content of the popup "PopupAdvert", the card that stands for an advert. Its button and the back
// key both tell the library that the player wants out.
class AdvertCard final : public Component {
 public:
  void Close();

  void Expose(Actions& actions) override { actions("Close", &AdvertCard::Close); }
  void Update() override;
};

}  // namespace zarvo
