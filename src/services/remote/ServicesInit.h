#pragma once

#include "platform/scene/Component.h"

namespace zarvo {

// Says when the services suite, which has the second remote configuration and the crash reporter, is
// ready for use.
class ServicesInit final : public Component {
 public:
  // Raised once a run, on the main thread. Those who subscribe later miss it.
  static Event& OnServicesInitCompleted();

  void Start() override;
};

}  // namespace zarvo
