#pragma once

#include <string_view>

#include "core/runtime/Singleton.h"

namespace zarvo {

// The one way in which the game changes screens. It also passes the graph's two events that resume a
// paused performance on to that performance.
class GameEventMgr final : public Singleton<GameEventMgr> {
 public:
  static void SendEvent(std::string_view eventName);

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace zarvo
