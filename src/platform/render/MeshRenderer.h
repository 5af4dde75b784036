#pragma once

#include "platform/render/Listed.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sway.h"

namespace zarvo {

// Draws a mesh at its object, or bent by the bones around it when the mesh is skinned. Renderers
// that share a mesh and a material are drawn in one call.
class MeshRenderer final : public Listed<MeshRenderer> {
 public:
  // One of many, such as a far spectator, placed in the object's space.
  struct Copy {
    Vec3 position;
    float heading = 0;
    float scale = 1;
    Color color;
    Sway sway;

    void Describe(Fields& fields);
  };

  Asset<Mesh> mesh;
  // Null for the mesh's own.
  Asset<Material> material;
  // Multiplies the material's colour, for this renderer alone.
  Color color;
  // What is not opaque is drawn from the lowest order up, and within one order from far to near.
  int sortOrder = 0;
  Sway sway;
  // When there are any, they are drawn in place of the one.
  std::vector<Copy> copies;

  // Needs a mesh or a material.
  const Material& ShownMaterial() const { return material ? *material : *mesh->material; }

  void Describe(Fields& fields) override;
};

}  // namespace zarvo
