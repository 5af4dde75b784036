#include "platform/device/Application.h"

#include <utility>

#include "platform/device/Input.h"
#include "platform/device/KeyValueStore.h"
#include "platform/scene/World.h"

namespace zarvo {

void Application::SetInBackground(bool inBackground) {
  Global<Application>().changes_.push_back(inBackground);
  if (inBackground) Global<Input>().CancelAll();
}

void Application::BeginFrame() {
  for (const bool inBackground : std::exchange(changes_, {})) {
    if (std::exchange(inBackground_, inBackground) == inBackground) continue;
    Global<World>().NotifyApplicationPause(inBackground);
    // The system may end a program in the background without another word.
    if (inBackground) KeyValueStore::Save();
  }
}

}  // namespace zarvo
