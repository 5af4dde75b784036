#include "platform/sdl/WindowFit.h"

#include <algorithm>

#include <glm/common.hpp>

namespace zarvo {
namespace {

constexpr glm::ivec2 kShape(16, 9);

}  // namespace

DesktopRect FitWindow(const DesktopRect& usable, glm::ivec2 largest) {
  // The width that the height allows is rounded down, and the height then follows the width down, so that
  // neither side passes its bound.
  const int width = std::min({largest.x, usable.size.x, usable.size.y * kShape.x / kShape.y});
  const glm::ivec2 size = glm::max(glm::ivec2(width, width * kShape.y / kShape.x), glm::ivec2(1));
  return {usable.position + glm::max(usable.size - size, glm::ivec2(0)) / 2, size};
}

}  // namespace zarvo
