#pragma once

#include <limits>

#include "platform/base/Math.h"

namespace zarvo {

// An axis-aligned box, empty until a point is added.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Extent() const { return (max - min) * 0.5f; }

  void Add(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Add(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }

  // The box around this one after it has been moved.
  Bounds Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    Vec3 extent;
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(matrix[axis])) * Extent()[axis];
    return {center - extent, center + extent};
  }
};

}  // namespace zarvo
