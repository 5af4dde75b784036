/*
 * Loads the advert library at run time and offers its entry points as a table of function
 * pointers. Attach finds the file, resolves the names, gives the library its host and keeps the
 * table in a global for later calls. The library shows or hides the advert popup through the host,
 * and the popup's component reports back when the player wants out, without hiding the popup
 * itself.
 */
#include "platform/outside/SendrixLibrary.h"

#include <filesystem>

#include <dlfcn.h>

#include "platform/device/Input.h"
#include "platform/engine/EngineOptions.h"
#include "platform/engine/Jobs.h"
#include "platform/ui/screens/Popups.h"

namespace zarvo {
namespace {

constexpr std::string_view kAdvertPopup = "PopupAdvert";

// It is never unloaded, since nothing says when a library's own threads have let go of its code.
void* OpenLibrary() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // The folders are relative to the program, not to the working directory. For a program in
  // /opt/game/bin the last is /opt/game/bin/../lib/zarvo. The first file that loads is taken.
  for (const char* folder : {".", "..", "../lib/zarvo"}) {
    if (void* library = dlopen((program / folder / "libPublishingSDK.so").c_str(), RTLD_NOW)) return library;
  }
  return nullptr;
}

void ShowAdvertCard(std::int32_t shown) {
  // Popups are touched only in the posted job, since the library may call from a thread of its
  // own.
  Jobs::Post([shown] {
    if (shown) {
      Popups::Show(kAdvertPopup);
    } else {
      Popups::Hide(kAdvertPopup);
    }
  });
}

}  // namespace

const SendrixLibrary* SendrixLibrary::Attach() {
  std::optional<SendrixLibrary>& attached = Global<std::optional<SendrixLibrary>>();
  // Only a complete table is kept, so after a failure the next call tries again.
  if (attached) return &*attached;

  void* library = OpenLibrary();
  bool complete = library != nullptr;
  // Casts each symbol to the type of the pointer it fills. After one failure `complete` stays
  // false and the remaining entries become null without a lookup, so the single test below covers
  // the library and all its names.
  const auto find = [&]<class Entry>(Entry& entry, const char* name) {
    entry = complete ? reinterpret_cast<Entry>(dlsym(library, name)) : nullptr;
    complete = entry != nullptr;
  };
  SendrixLibrary entries{};
  decltype(&Sendrix_Attach) attach = nullptr;
  find(attach, "Sendrix_Attach");
  find(entries.ShowAlert, "Sendrix_ShowAlert");
  find(entries.RegisterLockOrientation, "Sendrix_RegisterLockOrientation");
  find(entries.RegisterRestoreOrientation, "Sendrix_RegisterRestoreOrientation");
  find(entries.Init, "Sendrix_Init");
  find(entries.SetUserAge, "Sendrix_SetUserAge");
  find(entries.UseGameVersionInClientID, "Sendrix_UseGameVersionInClientID");
  find(entries.ShowBanner, "Sendrix_ShowBanner");
  find(entries.HideBanner, "Sendrix_HideBanner");
  find(entries.ShowInterstitial, "Sendrix_ShowInterstitial");
  find(entries.ShowIncentivizedAd, "Sendrix_ShowIncentivizedAd");
  find(entries.IsIncentivizedAdAvailable, "Sendrix_IsIncentivizedAdAvailable");
  find(entries.Pause, "Sendrix_Pause");
  find(entries.Resume, "Sendrix_Resume");
  find(entries.OnBackPressed, "Sendrix_OnBackPressed");
  find(entries.SetGameLanguage, "Sendrix_SetGameLanguage");
  find(entries.SendEvent, "Sendrix_SendEvent");
  find(entries.ShowMoreFreeGames, "Sendrix_ShowMoreFreeGames");
  find(entries.GetLinkSize, "Sendrix_GetLinkSize");
  find(entries.GetLink, "Sendrix_GetLink");
  find(entries.Close, "Sendrix_Close");
  if (!complete) return nullptr;

  // The struct lasts only until Attach returns, while the folder's text belongs to the global
  // options.
  const SendrixHost host{Global<EngineOptions>().dataFolder.c_str(), ShowAdvertCard};
  // Attaching comes before the table is stored, so no caller gets an entry point earlier than the
  // library gets its host.
  attach(&host);
  return &attached.emplace(entries);
}

void AdvertCard::Close() {
  // Does nothing when the library cannot be loaded.
  if (const SendrixLibrary* library = SendrixLibrary::Attach()) library->OnBackPressed();
}

void AdvertCard::Update() {
  if (Input::KeyDown(Key::Escape)) Close();
}

}  // namespace zarvo
