/*
 * Finds meshes by name, first among the built-in shapes and then in models, and measures them.
 * Mesh::Measure has to run after the vertices and joints are in place, since it works the bounds
 * out from them.
 */
#include "platform/render/Mesh.h"

#include "platform/assets/Resources.h"
#include "platform/base/Error.h"
#include "platform/render/Model.h"

namespace zarvo {
namespace {

// Adds a square of size 1 that lies `distance` along the normal. Its indices count on from the
// vertices already there, so the second side of the cube uses 4 to 7.
void AddSquare(Mesh& mesh, Vec3 normal, float distance) {
  const Quat facing = LookRotation(-normal);
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)})
    mesh.vertices.push_back({.position = facing * Vec3(uv - 0.5f, -distance), .normal = normal, .uv = uv});
  for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
}

Asset<Mesh> BuiltIn(std::string_view name) {
  auto mesh = std::make_shared<Mesh>();
  if (name == "Quad") AddSquare(*mesh, {0, 0, -1}, 0);
  if (name == "Plane") AddSquare(*mesh, {0, 1, 0}, 0);
  for (int side = 0; name == "Cube" && side < 6; ++side) {
    Vec3 normal;
    // Side 3, for example, gives axis 1 and sign +1, which is the top.
    normal[side / 2] = side % 2 ? 1 : -1;
    AddSquare(*mesh, normal, 0.5f);
  }
  mesh->Measure();
  return mesh->vertices.empty() ? nullptr : mesh;
}

}  // namespace

Asset<Mesh> Mesh::Find(std::string_view reference) {
  if (Asset<Mesh> mesh = BuiltIn(reference)) return mesh;
  const std::size_t mark = reference.find('#');
  // "Models/X#Node" splits into a path and a node. Without a mark the whole text is the path, and
  // the empty name picks the first mesh.
  const Asset<Model> model = Resources::Load<Model>(reference.substr(0, mark));
  const Mesh* mesh = model->FindMesh(mark == reference.npos ? "" : reference.substr(mark + 1));
  if (!mesh) throw ContentError(reference, "there is no such mesh");
  // It holds the whole model, so that the other meshes are not loaded again.
  return {model, mesh};
}

void Mesh::Measure() {
  bounds = {};
  for (const Vertex& vertex : vertices) {
    bounds.Add(vertex.position);
    // The margin lets a coordinate such as 1.005 still count as inside the picture.
    repeatsTexture |= glm::distance(vertex.uv, glm::clamp(vertex.uv, 0.0f, 1.0f)) > 0.01f;
    // The second joint's box grows only if that joint has a share in the vertex.
    for (int i = 0; !joints.empty() && i < (vertex.secondWeight > 0 ? 2 : 1); ++i) {
      Joint& joint = joints[vertex.joints[i]];
      joint.bounds.Add(Vec3(joint.inverseBind * Vec4(vertex.position, 1)));
    }
  }
}

void Read(const DataNode& node, Asset<Mesh>& mesh) {
  if (node.IsNull()) return mesh.reset();
  const std::string_view reference = node.Text();
  try {
    mesh = Mesh::Find(reference);
  } catch (const ContentError& error) {
    node.Fail(error.what());
  }
}

}  // namespace zarvo
