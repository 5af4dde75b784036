#pragma once

#include "platform/data/DataNode.h"
#include "platform/render/Mesh.h"
#include "platform/render/Motion.h"

namespace zarvo {

// A glTF file: a tree of nodes with meshes, and skeletal clips. Either may be missing.
struct Model {
  static constexpr std::string_view kExtension = ".glb";
  static std::shared_ptr<Model> Load(AssetFile file);

  struct Node {
    std::string name;
    int parent = -1;  // an earlier node, or -1 at the top
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Asset<Mesh> mesh;
  };

  std::vector<Node> nodes;
  std::vector<Asset<Motion>> motions;
  bool hasBones = false;

  // Null for none. The empty name means the first mesh.
  const Mesh* FindMesh(std::string_view node) const;
  Asset<Motion> FindMotion(std::string_view name) const;

  // The nodes as a template file would have them, for a scene that includes the model at `path`.
  Json AsTemplate(std::string_view path) const;
};

}  // namespace zarvo
