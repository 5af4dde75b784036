#pragma once

#include <string_view>

#include "core/runtime/Singleton.h"

namespace zarvo {

// Hears the signal with which a special move's timeline says that it is over.
class SpecialMoveReceiver final : public SceneSingleton<SpecialMoveReceiver> {
 public:
  void ReceiveSignal(std::string_view signal);

  void Expose(Actions& actions) override { actions("ReceiveSignal", &SpecialMoveReceiver::ReceiveSignal); }
};

}  // namespace zarvo
