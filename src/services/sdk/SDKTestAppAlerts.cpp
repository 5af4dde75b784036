/*
 * Collects messages under a mutex and shows them at the next Update, in the order in which they
 * came.
 */
#include "services/sdk/SDKTestAppAlerts.h"

#include <mutex>
#include <vector>

#include "platform/outside/SendrixLibrary.h"

namespace zarvo {
namespace {

struct Alerts {
  std::mutex slock;
  std::vector<std::string> sAlerts;
};

}  // namespace

void SDKTestAppAlerts::Show(std::string message) {
  Alerts& alerts = Global<Alerts>();
  const std::scoped_lock lock(alerts.slock);
  alerts.sAlerts.push_back(std::move(message));
}

// Touches the shared queue so that it exists before other threads call Show.
void SDKTestAppAlerts::Start() { Global<Alerts>(); }

void SDKTestAppAlerts::Update() {
  Alerts& alerts = Global<Alerts>();
  const std::scoped_lock lock(alerts.slock);
  for (const std::string& message : alerts.sAlerts) {
    if (const SendrixLibrary* library = SendrixLibrary::Attach()) library->ShowAlert(message.c_str());
  }
  // Runs whether or not the library could be attached, so a message gets one attempt.
  alerts.sAlerts.clear();
}

}  // namespace zarvo
