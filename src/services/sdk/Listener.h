#pragma once

#include "platform/outside/Sendrix.h"
#include "services/sdk/IPublishingListener.h"

namespace zarvo::PublishingSDK {

// Turns the native library's callbacks, which come on any thread, into queued calls of the game's
// listener.
class Listener {
 public:
  static SendrixListener RegisterCallbacks();
  // It must outlive the draining of the queue.
  static void SetListener(IPublishingListener* listener);
  static void OnError(int errorCode, const char* errorMessage);

 private:
  template <class... Parameters, class... Values>
  static void Queue(void (IPublishingListener::*operation)(Parameters...), Values... values);

  IPublishingListener* s_listener = nullptr;
};

}  // namespace zarvo::PublishingSDK
