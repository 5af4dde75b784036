#pragma once

#include "platform/device/Screen.h"
#include "platform/scene/Component.h"

namespace zarvo {

// Lets a debug button choose the frame rate.
class DebugGraphic final : public Component {
 public:
  void SetFPS(int fps) { Screen::SetTargetFrameRate(fps); }

  void Expose(Actions& actions) override { actions("SetFPS", &DebugGraphic::SetFPS); }
};

}  // namespace zarvo
