#pragma once

#include <string_view>

#include "core/runtime/Singleton.h"

namespace zarvo {

// The one way in which the game changes screens.
class GameEventMgr final : public Singleton<GameEventMgr> {
 public:
  static void SendEvent(std::string_view eventName);
};

}  // namespace zarvo
