#pragma once

#include <vector>

#include "platform/engine/Global.h"

namespace zarvo {

// The program as the system sees it.
class Application {
 public:
  // Ends the program after this frame.
  static void Quit() { Global<Application>().quitting_ = true; }
  static bool IsQuitting() { return Global<Application>().quitting_; }
  static bool IsInBackground() { return Global<Application>().inBackground_; }

  // For backends: the focus was lost or came back. Losing it lets go of all fingers and keys, and
  // components get OnApplicationPause at the start of the next frame.
  static void SetInBackground(bool inBackground);

  // For the engine's loop.
  void BeginFrame();

 private:
  std::vector<bool> changes_;
  bool inBackground_ = false;
  bool quitting_ = false;
};

}  // namespace zarvo
