/*
 * Appends a clock count and the token to a journal for each event, once Start has set the flag on
 * the shared instance.
 */
#include "platform/outside/Attribution.h"

#include <fmt/core.h>

#include "platform/device/Device.h"
#include "platform/engine/Global.h"
#include "platform/outside/DataFolder.h"

namespace zarvo {

void Attribution::Start() { Global<Attribution>().started_ = true; }

void Attribution::TrackEvent(std::string_view token) {
  if (!Global<Attribution>().started_) return;
  DataFolder::AppendLine("attribution.log",
                         fmt::format("{} {}", Device::Now().time_since_epoch().count(), token));
}

}  // namespace zarvo
