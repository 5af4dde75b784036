/*
 * Looks up a model's meshes and clips by name, and writes its nodes out as a scene template. The
 * mesh references in that template have the form that Mesh::Find takes apart again.
 */
#include "platform/render/Model.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace zarvo {
namespace {

Json ListOf(Vec3 vector) { return Json::array({vector.x, vector.y, vector.z}); }

Json ChildrenOf(const Model& model, int parent, std::string_view path) {
  Json children = Json::array();
  // A parent stands before its children, so the search can start just after it. A parent of -1
  // starts at 0 and collects the top nodes.
  for (int i = parent + 1; i < std::ssize(model.nodes); ++i) {
    const Model::Node& node = model.nodes[i];
    if (node.parent != parent) continue;
    Json object = {{"name", node.name},
                   {"position", ListOf(node.position)},
                   {"rotation", ListOf(ToEuler(node.rotation))},
                   {"scale", ListOf(node.scale)},
                   {"children", ChildrenOf(model, i, path)}};
    if (node.mesh) object["MeshRenderer"]["mesh"] = fmt::format("{}#{}", path, node.name);
    children.push_back(std::move(object));
  }
  return children;
}

}  // namespace

const Mesh* Model::FindMesh(std::string_view node) const {
  for (const Node& candidate : nodes) {
    // A node without a mesh is passed over even if its name fits. Of equal names the first with a
    // mesh wins.
    if (candidate.mesh && (node.empty() || candidate.name == node)) return candidate.mesh.get();
  }
  return nullptr;
}

Asset<Motion> Model::FindMotion(std::string_view name) const {
  const auto found = std::ranges::find(motions, name, &Motion::name);
  return found != motions.end() ? *found : nullptr;
}

Json Model::AsTemplate(std::string_view path) const {
  // Without a slash, npos + 1 is 0 and the whole path becomes the name.
  Json root = {{"name", path.substr(path.find_last_of("/\\") + 1)},
               {"children", ChildrenOf(*this, -1, path)}};
  if (hasBones || !motions.empty()) root["Skeleton"] = Json::object();
  return root;
}

}  // namespace zarvo
