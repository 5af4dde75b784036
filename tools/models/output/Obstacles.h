#pragma once

#include "models/Design.h"
#include "platform/render/Bounds.h"

namespace zarvo::models {

// The triangles of a design that cast shadows, in a tree of boxes for casting rays.
class Obstacles {
 public:
  explicit Obstacles(const Design& design);

  // How far the ray gets, up to `limit`.
  float Reach(const Ray& ray, float limit) const;

 private:
  using Triangle = std::array<Vec3, 3>;

  // Its two halves follow it in the list; `next` is the box after all that it holds.
  struct Box {
    Bounds bounds;
    std::size_t first = 0, count = 0;  // the triangles of a leaf
    std::size_t next = 0;
  };

  void Split(std::size_t first, std::size_t count);

  std::vector<Triangle> triangles_;
  std::vector<Box> boxes_;
};

}  // namespace zarvo::models
