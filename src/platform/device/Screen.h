#pragma once

#include "platform/base/Math.h"
#include "platform/engine/Global.h"

namespace zarvo {

// The surface that the game draws on.
class Screen {
 public:
  // In pixels.
  static Vec2 Size() { return Global<Screen>().size_; }

 private:
  Vec2 size_{1280, 720};
};

}  // namespace zarvo
