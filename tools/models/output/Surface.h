#pragma once

#include <cstdint>

#include "models/Design.h"

namespace zarvo::models {

struct Vertex {
  Vec3 position, normal;  // in the model's space
  Vec2 uv;
  Vec4 color;
  Vec3 light;  // baked
  float glow = 0;
  int slot = 0;
  std::array<int, 2> bones{};  // nodes; its own when it is not skinned
  float secondWeight = 0;
};

// All the faces of one node and one material, which is one draw call.
struct Surface {
  int node = 0;
  int material = 0;
  bool skinned = false;
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

// Works out normals and weights, and merges the corners that are alike.
std::vector<Surface> MakeSurfaces(const Design& design);

}  // namespace zarvo::models
