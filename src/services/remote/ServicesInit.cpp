/*
 * Checks the services suite's dependencies and raises the shared event if they are available;
 * otherwise it logs an error and subscribers hear nothing.
 */
#include "services/remote/ServicesInit.h"

#include "platform/engine/Log.h"
#include "platform/outside/ServicesSuite.h"

namespace zarvo {
namespace {

// A type of its own, so that Global keeps this event apart from other Events.
struct Completion {
  Event event;
};

}  // namespace

Event& ServicesInit::OnServicesInitCompleted() { return Global<Completion>().event; }

void ServicesInit::Start() {
  ServicesSuite::CheckDependencies([](ServicesSuite::Status status) {
    if (status != ServicesSuite::Status::Available) {
      return Log::Error("The services' dependencies cannot be resolved: {}", EnumName(status));
    }
    Log::Info("The services are ready");
    OnServicesInitCompleted()();
  });
}

}  // namespace zarvo
