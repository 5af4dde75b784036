#pragma once

#include <array>
#include <vector>

#include "platform/render/Frustum.h"
#include "platform/render/Mesh.h"
#include "platform/render/Quads.h"

namespace zarvo {

class Camera;
class MeshRenderer;

// The top three rows of a matrix that moves points into the world.
using MatrixRows = std::array<Vec4, 3>;

struct MeshInstance {
  MatrixRows toWorld;
  Color color;
};

// One draw call: instances of a mesh or, without one, a run of quads.
struct Batch {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  const Texture* texture = nullptr;
  bool depthTest = true;
  bool mirrored = false;
  std::size_t firstJoint = 0;  // of a skinned mesh
  std::size_t first = 0;       // instance or quad vertex
  std::size_t count = 0;
  Bounds bounds;  // of a mesh's instances
};

// What one camera sees in one frame: culled, sorted and merged. It keeps its memory between frames.
class DrawList {
 public:
  DrawList();
  void Build(const Camera& camera);

  // In drawing order: the opaque from near to far, then the rest.
  std::vector<Batch> batches;
  std::vector<MeshInstance> instances;
  std::vector<MatrixRows> joints;
  std::vector<QuadVertex> quads;

 private:
  struct Item {
    Batch batch;  // its range is in the unsorted lists
    int sortOrder;
    float distance;
    std::uint32_t serial;
  };

  void AddMesh(const MeshRenderer& renderer, const Frustum& frustum);
  Bounds AddJoints(const MeshRenderer& renderer);
  template <class Source>
  void AddQuadsOf(Source& source, const Texture& texture, const Frustum& frustum);
  void Append(const Batch& item);

  Vec3 eye_;
  Quat eyeRotation_;
  std::vector<Item> opaque_, blended_;
  std::vector<MeshInstance> unsortedInstances_;
  std::vector<QuadVertex> unsortedQuads_;
};

}  // namespace zarvo
