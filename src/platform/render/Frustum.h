#pragma once

#include <array>

#include <glm/matrix.hpp>

#include "platform/render/Bounds.h"

namespace zarvo {

// The space that a camera sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int i = 0; i < 6; ++i) planes_[i] = rows[3] + rows[i / 2] * (i % 2 ? 1.0f : -1.0f);
  }

  // May say yes of a box that is just outside, near an edge.
  bool Touches(const Bounds& box) const {
    const Vec4 center(box.Center(), 1);
    const Vec3 extent = box.Extent();
    return !box.IsEmpty() && std::ranges::all_of(planes_, [&](const Vec4& plane) {
      return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extent) >= 0;
    });
  }

 private:
  std::array<Vec4, 6> planes_;
};

}  // namespace zarvo
