#pragma once

#include <glm/vec2.hpp>

namespace zarvo {

// A rectangle of the desktop, in the window system's units, from its top-left corner.
struct DesktopRect {
  glm::ivec2 position{0};
  glm::ivec2 size{0};

  bool operator==(const DesktopRect&) const = default;
};

// Where the window opens: the largest 16:9 rectangle no larger than `largest` that fits in `usable`, the
// part of the display that panels and docks leave free, and centred in it. A display too small for a
// window of a pixel gets one of a pixel at its corner.
DesktopRect FitWindow(const DesktopRect& usable, glm::ivec2 largest);

}  // namespace zarvo
