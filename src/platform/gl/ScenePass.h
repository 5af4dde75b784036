#pragma once

#include <map>

#include "platform/gl/GlDevice.h"
#include "platform/gl/GlProgram.h"
#include "platform/render/DrawList.h"
#include "platform/render/Lighting.h"

namespace zarvo {

// Draws the meshes, sprites and particles that a camera sees.
class ScenePass {
 public:
  explicit ScenePass(GlDevice& device);

  void BeginFrame() { meshes_.DropUnused(); }
  // Into the bound framebuffer, which it does not clear.
  void Draw(const Camera& camera);

 private:
  struct UploadedMesh {
    explicit UploadedMesh(const Mesh& mesh);

    GlVertexArray layout;
    GlBuffer vertices, indices;
  };

  // One build of the mesh shaders.
  struct MeshProgram : GlProgram {
    explicit MeshProgram(std::string_view prelude);

    GLint viewProjection, eye, sky, ground, rimColor, rimFrom, emissive, fog, fogRamp, surface, uvTransform,
        palette, joints, lights;
  };

  const MeshProgram& ProgramFor(const Batch& batch, std::size_t lightCount);
  void SetAtmosphere(const MeshProgram& program, const Material& material, const Camera& camera) const;
  static void SetMaterial(const MeshProgram& program, const Material& material);
  void DrawMeshes(const Batch& batch, const Camera& camera);
  void DrawQuads(const Batch& batch);

  GlDevice& device_;
  DrawList list_;
  Lighting lighting_;
  Mat4 viewProjection_;

  GlCache<Mesh, UploadedMesh> meshes_;
  std::map<unsigned, MeshProgram> meshPrograms_;  // by their features
  GlBuffer instances_;

  GlProgram quadProgram_;
  GLint quadViewProjection_ = quadProgram_.Uniform("viewProjection");
  GlVertexArray quadLayout_;
  GlBuffer quads_;
};

}  // namespace zarvo
