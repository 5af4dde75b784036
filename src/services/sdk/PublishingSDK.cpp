/*
 * Guards the native publishing library so that one instance at a time is open, and checks calls
 * before passing them on. CreateInstance registers the callbacks and starts the library; from then
 * on its events wait in the Dispatcher's queue until Update runs them. Calls refused by an
 * instance take the same path to the listener. Close ends the waiting on the queue before it
 * closes the library, and only then may another instance be created.
 */
#include "services/sdk/PublishingSDK.h"

#include <optional>

#include "core/define/Enums.h"
#include "platform/outside/SendrixLibrary.h"
#include "services/sdk/Dispatcher.h"
#include "services/sdk/Listener.h"
#include "services/sdk/PublishingSDKOrientationHelper.h"
#include "services/telemetry/TrackingEvent.h"

namespace zarvo::PublishingSDK {
namespace {

// The library is given the address of sendrixListenerInstance, and the orientation callbacks carry
// no object of their own, so this state sits in Global rather than in the instance.
struct Bridge {
  bool isOpen = false;
  SendrixListener sendrixListenerInstance{};
  std::optional<PublishingSDKOrientationHelper> orientationHelper;
};

// Only queued, so the library's thread goes on at once. The helper is made at the first lock,
// where the queue is drained.
void LockOrientation(int orientation) {
  Dispatcher::Enqueue([orientation] {
    auto& helper = Global<Bridge>().orientationHelper;
    if (!helper) helper.emplace();
    helper->LockOrientation(static_cast<PublishingSDKOrientationHelper::Orientation>(orientation));
  });
}

// Unlike the lock, this waits until the action has run or the queue is no longer drained. Without
// an earlier lock there is no helper and nothing to restore.
void RestoreOrientation() {
  Dispatcher::RunOnMainThread([] {
    if (const auto& helper = Global<Bridge>().orientationHelper) helper->RestoreOrientation();
  });
}

// Reports the error unless `fine`.
bool Require(bool fine, SDKErrorCode code, const char* message) {
  if (!fine) Listener::OnError(ToInt(code), message);
  return fine;
}

}  // namespace

std::unique_ptr<PublishingSDK> PublishingSDK::CreateInstance(const Options& options,
                                                             IPublishingListener* listener) {
  Bridge& bridge = Global<Bridge>();
  if (bridge.isOpen || !listener) return nullptr;
  if (options.gameKey.empty() || options.gameVersion.empty() || options.eventsDescription.empty()) {
    // Called directly, not queued: there is no new instance yet whose Update would drain the
    // queue.
    listener->OnError(SDKErrorCode::INVALID_PARAMETERS, "");
    return nullptr;
  }
  const SendrixLibrary* library = SendrixLibrary::Attach();
  if (!library) {
    listener->OnError(SDKErrorCode::ERROR_LOADING_NATIVE_LIBRARY, "");
    return nullptr;
  }

  // An earlier Close left this false, and RunOnMainThread would then not wait.
  Dispatcher::SetDrained(true);
  library->RegisterLockOrientation(LockOrientation);
  library->RegisterRestoreOrientation(RestoreOrientation);
  bridge.sendrixListenerInstance = Listener::RegisterCallbacks();
  Listener::SetListener(listener);
  library->SetUserAge(options.userAge);
  library->UseGameVersionInClientID();
  // The callbacks and the listener are in place by now, so an event raised during Init is queued
  // and not lost.
  bridge.isOpen =
      library->Init(options.gameKey.c_str(), options.gameVersion.c_str(), ToInt(options.gameLanguage),
                    options.enableTestMode, options.eventsDescription.c_str(),
                    &bridge.sendrixListenerInstance, options.restricted) != 0;
  return bridge.isOpen ? std::make_unique<PublishingSDK>(*library) : nullptr;
}

PublishingSDK::~PublishingSDK() {
  // Calling Close on a closed instance would queue an SDK_IS_CLOSED error.
  if (!isClosed) Close();
}

void PublishingSDK::ShowBanner(const std::string& location, int xOffset, int yOffset, AdAlign align) const {
  if (CheckLocation(location)) library_.ShowBanner(location.c_str(), xOffset, yOffset, ToInt(align));
}

void PublishingSDK::HideBanner() const {
  if (CheckOpen()) library_.HideBanner();
}

void PublishingSDK::ShowInterstitial(const std::string& location) const {
  if (CheckLocation(location)) library_.ShowInterstitial(location.c_str());
}

void PublishingSDK::ShowIncentivizedAd(const std::string& location) const {
  if (CheckLocation(location)) library_.ShowIncentivizedAd(location.c_str());
}

bool PublishingSDK::IsIncentivizedAdAvailable(const std::string& location) const {
  return CheckLocation(location) && library_.IsIncentivizedAdAvailable(location.c_str()) != 0;
}

void PublishingSDK::ShowMoreFreeGames() const {
  if (CheckOpen()) library_.ShowMoreFreeGames();
}

void PublishingSDK::Pause() const {
  if (CheckOpen()) library_.Pause();
}

void PublishingSDK::Resume() const {
  if (CheckOpen()) library_.Resume();
}

bool PublishingSDK::OnBackPressed() const { return CheckOpen() && library_.OnBackPressed() != 0; }

void PublishingSDK::SetGameLanguage(GameLanguage language) const {
  if (CheckOpen()) library_.SetGameLanguage(ToInt(language));
}

void PublishingSDK::SendEvent(const TrackingEvent* trackingEvent) const {
  // The checks stop at the first refusal, so a null event after closing reports SDK_IS_CLOSED
  // alone.
  if (CheckOpen() && Require(trackingEvent, SDKErrorCode::INVALID_PARAMETERS, "trackingEvent is null")) {
    library_.SendEvent(trackingEvent->ToString().c_str());
  }
}

std::string PublishingSDK::GetLink(LinkCategory category, const std::string& gameCode,
                                   const std::string& extraParameters) const {
  const int size = library_.GetLinkSize(ToInt(category), gameCode.c_str(), extraParameters.c_str());
  if (size <= 0) return "";
  // Leaves room beyond the size reported: 50 gives a capacity of 200.
  const int capacity = 2 * size + 100;
  std::string buffer(static_cast<std::size_t>(capacity), '\0');
  library_.GetLink(ToInt(category), gameCode.c_str(), extraParameters.c_str(), buffer.data(), capacity);
  // Going through c_str() cuts the string at the first zero and drops the unused rest of the
  // buffer.
  return buffer.c_str();
}

void PublishingSDK::Update() const { Dispatcher::Update(); }

void PublishingSDK::Close() {
  if (!CheckOpen()) return;
  // First, since closing waits for the library's thread, which may be waiting for this one.
  Dispatcher::SetDrained(false);
  // A thread held in RunOnMainThread sees the flag after about 100 ms at most and lets go; its
  // action stays queued for a later Update.
  library_.Close();
  isClosed = true;
  // Lets CreateInstance open another instance, while isClosed bars this one for good.
  Global<Bridge>().isOpen = false;
}

bool PublishingSDK::CheckOpen() const { return Require(!isClosed, SDKErrorCode::SDK_IS_CLOSED, ""); }

bool PublishingSDK::CheckLocation(const std::string& location) const {
  return CheckOpen() && Require(!location.empty(), SDKErrorCode::INVALID_PARAMETERS, "Invalid location");
}

}  // namespace zarvo::PublishingSDK
