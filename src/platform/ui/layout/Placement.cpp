/*
 * Converts between an object's units and screen pixels; where the axes have no inverse, FromScreen
 * gives zero.
 */
#include "platform/ui/layout/Placement.h"

#include <glm/matrix.hpp>

namespace zarvo {

Vec2 Placement::FromScreen(Vec2 pixel) const {
  return glm::determinant(axes) != 0 ? glm::inverse(axes) * (pixel - origin) : Vec2(0);
}

float Placement::Scale() const { return std::sqrt(std::abs(glm::determinant(axes))); }

Rect Placement::Bounds(const Rect& local) const {
  const Vec2 center = ToScreen(local.Center());
  const Vec2 half = glm::abs(local.Size()) * 0.5f;
  return Grown({center, center}, glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y);
}

void Placement::Swell(float factor) {
  // The origin moves first, using the old axes, so that the rectangle's middle stays where it was.
  origin = ToScreen(rect.Center() * (1 - factor));
  axes *= factor;
}

}  // namespace zarvo
