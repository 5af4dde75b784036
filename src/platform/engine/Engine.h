#pragma once

#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"

namespace zarvo {

// One run of a game. It owns all state, the game's too, and only one exists at a time.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();

  // Runs one frame, `seconds` after the last.
  void Step(double seconds);

 private:
  Globals globals_;
};

}  // namespace zarvo
