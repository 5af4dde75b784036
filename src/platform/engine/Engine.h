#pragma once

#include "platform/engine/EngineOptions.h"
#include "platform/engine/Global.h"
#include "platform/outside/DataFolder.h"

namespace zarvo {

// One run of a game. It owns all state, the game's too, and only one exists at a time. It holds its
// data folder from before the first global is made until after the last is gone.
class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();

  // Runs one frame, `seconds` after the last.
  void Step(double seconds);

 private:
  DataFolderLock dataFolderLock_;
  Globals globals_;
};

}  // namespace zarvo
