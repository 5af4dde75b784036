#pragma once

#include <string_view>

#include "platform/scene/Handle.h"

namespace zarvo {

class SceneObject;

// The system's short notice. A desktop has none, so it is drawn in the window, above all else, from
// the template "Outside/Toast". It is no popup: it takes no touch and holds up no key.
class Toast {
 public:
  static constexpr float kSeconds = 2;

  // Takes the place of one that is still showing.
  static void Show(std::string_view text);

 private:
  Handle<SceneObject> shown_;
};

}  // namespace zarvo
