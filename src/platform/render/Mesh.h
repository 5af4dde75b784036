#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render/Bounds.h"
#include "platform/render/Material.h"
#include "platform/render/Motion.h"

namespace zarvo {

struct Vertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  std::array<std::uint8_t, 4> color{255, 255, 255, 255};
  // Light that was baked, of which 128 shows the colour as it is, and how far the vertex ignores
  // the scene's lights.
  std::array<std::uint8_t, 3> bakedLight{};
  std::uint8_t glow = 0;
  // Two joints of the mesh, and the second one's share out of 255.
  std::array<std::uint8_t, 2> joints{};
  std::uint8_t secondWeight = 0;
  // The entry of the material's palette, counted from 1; 0 for none.
  std::uint8_t slot = 0;
};

// A bone that bends a mesh, found in the skeleton by its name.
struct Joint {
  BoneId bone = 0;
  Mat4 inverseBind;
  Bounds bounds;  // of the vertices that follow it, in the bone's space
};

// Triangles of one material, always owned by a shared_ptr. Their fronts run clockwise.
struct Mesh : std::enable_shared_from_this<Mesh> {
  static constexpr std::size_t kMostJoints = 56;

  // "Quad" (facing -z), "Plane" (facing up) or "Cube", each of size 1; else a model's first mesh,
  // "Models/X", or that of one of its nodes, "Models/X#Node". Throws ContentError.
  static Asset<Mesh> Find(std::string_view reference);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
  std::vector<Joint> joints;  // empty unless it is skinned
  Bounds bounds;
  bool repeatsTexture = false;  // its texture coordinates leave the picture
  // Used by a renderer that has none of its own.
  Asset<Material> material = std::make_shared<Material>();

  // Sets the bounds, the joints' too, and `repeatsTexture` from the vertices.
  void Measure();
};

// See Mesh::Find.
void Read(const DataNode& node, Asset<Mesh>& mesh);

}  // namespace zarvo
