/*
 * Turns the origin of a settings answer into one log line; it applies no values itself.
 */
#include "services/remote/RemoteConfigManager.h"

#include "core/define/Enums.h"
#include "platform/engine/Log.h"

namespace zarvo {

void RemoteConfigManager::ApplyRemoteSettings(RemoteValues::Answer response) {
  // Indexed by the origin's number, so the order must follow that enum.
  constexpr std::string_view kByOrigin[] = {
      "No Setting Loaded this session; using default values",
      "No settings loaded this session; using cached values from a previous session.",
      "New Settings loaded this session; update values accordingly",
  };
  Log::Write(LogLevel::Info, kByOrigin[Index(response.origin)]);
}

}  // namespace zarvo
