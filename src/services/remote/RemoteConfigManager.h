#pragma once

#include "platform/outside/RemoteValues.h"

namespace zarvo {

// Logs where the remote settings of this run come from.
class RemoteConfigManager final : public Component {
 public:
  static void ApplyRemoteSettings(RemoteValues::Answer response);

  void Awake() override { RemoteValues::Settings().Fetch(*this, ApplyRemoteSettings); }
};

}  // namespace zarvo
