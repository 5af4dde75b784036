#pragma once

#include <functional>

#include "platform/engine/Random.h"

namespace zarvo {

// For Driver::nextFrameSeconds: frames from half to one and a half times the length of that rate.
inline std::function<double()> UnevenFrames(double framesPerSecond) {
  return
      [framesPerSecond, random = Random()]() mutable { return random.Range(0.5f, 1.5f) / framesPerSecond; };
}

}  // namespace zarvo
