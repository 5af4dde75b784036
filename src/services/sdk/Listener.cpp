/*
 * Bridges the callbacks of the native library to the game's listener. Each callback copies its
 * arguments into an action on the Dispatcher's queue, and the listener is called when the queue is
 * next drained.
 */
#include "services/sdk/Listener.h"

#include <string>

#include "platform/engine/Global.h"
#include "services/sdk/Dispatcher.h"

namespace zarvo::PublishingSDK {
namespace {

// The library's text is only good during the callback.
std::string Copy(const char* text) { return text ? text : ""; }

}  // namespace

// The parameter types come from the method; the values are stored by copy and cast when the action
// runs: type 2 becomes AdType::INCENTIVIZED, and a string becomes a string_view that is good for
// that call only. The listener is looked up at that moment too; with none set, the event is
// dropped.
template <class... Parameters, class... Values>
void Listener::Queue(void (IPublishingListener::*operation)(Parameters...), Values... values) {
  Dispatcher::Enqueue([operation, values...] {
    if (IPublishingListener* listener = Global<Listener>().s_listener)
      (listener->*operation)(static_cast<Parameters>(values)...);
  });
}

SendrixListener Listener::RegisterCallbacks() {
  using To = IPublishingListener;
  return {
      .sdkReady = [] { Queue(&To::SDKReady); },
      .adWillDisplay = [](const char* at, int type) { Queue(&To::AdWillDisplay, Copy(at), type); },
      .adWillNotDisplay = [](const char* at, int why,
                             int type) { Queue(&To::AdWillNotDisplay, Copy(at), why, type); },
      .adWasClosed = [](const char* at, int type) { Queue(&To::AdWasClosed, Copy(at), type); },
      .adReward = [](const char* at) { Queue(&To::AdReward, Copy(at)); },
      .bannerWillExpand = [] { Queue(&To::BannerWillExpand); },
      .bannerWasMinimized = [] { Queue(&To::BannerWasMinimized); },
      .moreFreeGamesStatusChanged = [](int status) { Queue(&To::MoreFreeGamesStatusChanged, status); },
      .onError = OnError,
  };
}

void Listener::SetListener(IPublishingListener* listener) { Global<Listener>().s_listener = listener; }

// A named function because the SDK's own refusals use it as well as the library.
void Listener::OnError(int errorCode, const char* errorMessage) {
  Queue(&IPublishingListener::OnError, errorCode, Copy(errorMessage));
}

}  // namespace zarvo::PublishingSDK
