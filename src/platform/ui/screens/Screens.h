#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace zarvo {

class ScreenGraph;

// The way to change screens: named events, which the scene's ScreenGraph follows.
class Screens {
 public:
  // Queues the event. It is applied late in the frame, after every component's step, so a screen
  // never sees the key press that brought it up.
  static void Send(std::string_view event);
  // An event is waiting, so the screen in front may be in its last frame.
  static bool IsChanging();
  // Whether the graph has shown its boot screen.
  static bool IsReady();
  // The screen in front; null before that.
  static SceneObject* Current();

  // Raised with each event's name just before it is applied, whether or not an edge takes it.
  Event sent;

  // For the engine's loop.
  void ApplyQueued();

 private:
  friend class ScreenGraph;

  std::vector<std::string> queue_;
  Handle<ScreenGraph> graph_;
};

}  // namespace zarvo
