#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

// Passes on the texts of the signal tracks that are bound to it.
class SignalReceiver final : public Component {
 public:
  Event onSignal;

  void Describe(Fields& fields) override { fields("onSignal", onSignal); }
};

}  // namespace zarvo
