#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace zarvo {

// Shows test alerts through the publishing SDK, from the main thread.
class SDKTestAppAlerts final : public Component {
 public:
  // Any thread may call this, once a component of this kind has started.
  static void Show(std::string message);

  void Start() override;
  void Update() override;
};

}  // namespace zarvo
