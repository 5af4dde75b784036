/*
 * Draws what a camera sees from a list of batches. Draw builds the list, gathers the lights and
 * fills the shared instance and quad buffers, in which the batches then name ranges. A mesh batch
 * picks a shader build by its features, sets its uniforms and is drawn instanced, while quads
 * share one program. The other drawing methods read the matrix, lights and buffers that Draw
 * prepares, so they work only after its first steps.
 */
#include "platform/gl/ScenePass.h"

#include <fmt/core.h>

#include "platform/gl/SceneShaders.h"
#include "platform/render/Camera.h"

namespace zarvo {
namespace {

// Locations 0 to 5 belong to the vertex. In the shader the instance's mat3x4 takes one location
// for each of its three columns, 6 to 8, and the tint takes 9.
constexpr GLuint kFirstInstanceAttribute = 6;
constexpr GLuint kInstanceAttributes = sizeof(MeshInstance) / sizeof(Vec4);

template <class T>
void Fill(GLenum target, GLuint buffer, const std::vector<T>& data, GLenum usage) {
  // Bound even when there is no data, and left bound for the attributes that callers set next. An
  // empty upload keeps the buffer's old contents.
  glBindBuffer(target, buffer);
  if (!data.empty())
    glBufferData(target, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), usage);
}

void SetColor(GLint uniform, Color color, float factor = 1) {
  glUniform3f(uniform, color.r * factor, color.g * factor, color.b * factor);
}

}  // namespace

ScenePass::UploadedMesh::UploadedMesh(const Mesh& mesh) {
  // The layout is bound first because it records the index buffer's binding.
  glBindVertexArray(layout);
  Fill(GL_ARRAY_BUFFER, vertices, mesh.vertices, GL_STATIC_DRAW);
  Fill(GL_ELEMENT_ARRAY_BUFFER, indices, mesh.indices, GL_STATIC_DRAW);
  GlAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  GlAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
  GlAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  GlAttribute(3, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  GlAttribute(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, bakedLight));
  // The shader needs whole numbers from 0 to 255 here, as it indexes joints and palette with them.
  GlAttribute(5, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, joints), /*normalized=*/false);
  // These advance once per instance. DrawMeshes sets where they point, which differs from batch to
  // batch.
  for (GLuint i = 0; i < kInstanceAttributes; ++i) glVertexAttribDivisor(kFirstInstanceAttribute + i, 1);
}

ScenePass::MeshProgram::MeshProgram(std::string_view prelude)
    : GlProgram(kMeshVertexShader, kMeshFragmentShader, prelude),
      viewProjection(Uniform("viewProjection")),
      eye(Uniform("eye")),
      sky(Uniform("sky")),
      ground(Uniform("ground")),
      rimColor(Uniform("rimColor")),
      rimFrom(Uniform("rimFrom")),
      emissive(Uniform("emissive")),
      fog(Uniform("fog")),
      fogRamp(Uniform("fogRamp")),
      surface(Uniform("surface")),
      uvTransform(Uniform("uvTransform")),
      palette(Uniform("palette")),
      joints(Uniform("joints")),
      lights(Uniform("lights")) {}

ScenePass::ScenePass(GlDevice& device)
    : device_(device), quadProgram_(kQuadVertexShader, kQuadFragmentShader) {
  // The layout remembers quads_, so Draw can refill that buffer without setting the attributes
  // again.
  glBindVertexArray(quadLayout_);
  glBindBuffer(GL_ARRAY_BUFFER, quads_);
  GlAttribute(0, 3, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, position));
  GlAttribute(1, 2, GL_FLOAT, sizeof(QuadVertex), offsetof(QuadVertex, uv));
  GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(QuadVertex), offsetof(QuadVertex, color));
  glBindVertexArray(0);
}

void ScenePass::Draw(const Camera& camera) {
  list_.Build(camera);
  lighting_.Gather(camera);
  viewProjection_ = camera.Projection() * camera.View();
  Fill(GL_ARRAY_BUFFER, instances_, list_.instances, GL_STREAM_DRAW);
  Fill(GL_ARRAY_BUFFER, quads_, list_.quads, GL_STREAM_DRAW);

  glDepthFunc(GL_LEQUAL);
  // Colours arrive premultiplied, so one function serves every blend: an output with alpha 1
  // replaces what is behind it, and one with alpha 0 only adds to it.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Batch& batch : list_.batches) {
    // Quads have no mesh and count as translucent; their material is not looked at.
    const bool opaque = batch.mesh && batch.material->blend == Blend::Opaque;
    GlSwitch(GL_BLEND, !opaque);
    GlSwitch(GL_DEPTH_TEST, batch.depthTest);
    GlSwitch(GL_CULL_FACE, batch.mesh && !batch.material->doubleSided);
    glDepthMask(opaque);
    batch.mesh ? DrawMeshes(batch, camera) : DrawQuads(batch);
  }

  for (const GLenum capability : {GL_BLEND, GL_DEPTH_TEST, GL_CULL_FACE}) glDisable(capability);
  // Clearing depth obeys this mask, so a translucent last batch would otherwise keep a later clear
  // from working.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

const ScenePass::MeshProgram& ScenePass::ProgramFor(const Batch& batch, std::size_t lightCount) {
  const Material& material = *batch.material;
  const bool perPixel = material.shader == Shader::LitPerPixel;
  // Each build stalls a frame once, so only the costly per-pixel shader has one for few lights.
  const bool fewLights = perPixel && lightCount <= Lighting::kLightsPerMesh / 2;
  const std::array<std::pair<bool, std::string_view>, 5> features = {{
      {material.shader != Shader::Unlit, "LIT"},
      {perPixel, "PER_PIXEL"},
      {batch.texture != nullptr, "TEXTURED"},
      {!batch.mesh->joints.empty(), "SKINNED"},
      {!material.palette.empty(), "PALETTE"},
  }};
  // Each feature adds one bit below the light choice. Lit and textured gives 20 (binary 010100);
  // adding per-pixel light with few lights gives 60 (111100).
  unsigned key = fewLights;
  for (const auto& [on, name] : features) key = key * 2 + on;
  if (const auto found = meshPrograms_.find(key); found != meshPrograms_.end()) return found->second;

  // LIGHTS has to be defined ahead of the lighting code, whose loop uses it.
  std::string prelude = fmt::format("#define LIGHTS {}\n", Lighting::kLightsPerMesh / (fewLights ? 2 : 1));
  for (const auto& [on, name] : features) {
    if (on) prelude += fmt::format("#define {}\n", name);
  }
  // Map entries do not move, so the returned reference outlasts later builds.
  return meshPrograms_.try_emplace(key, prelude.append(kLightingShader)).first->second;
}

void ScenePass::SetAtmosphere(const MeshProgram& program, const Material& material,
                              const Camera& camera) const {
  const Atmosphere::Look& look = lighting_.Look();
  const Vec3 eye = camera.Object().Position();
  // The direction is given along the camera's own x and y axes, so the rim light turns with the
  // camera.
  const Vec3 rimFrom = camera.Object().Rotation() * Vec3(look.rimFrom, 0);
  // The floor avoids a division by zero when the fog starts and ends at one distance. From 10 to
  // 30 the rate is 0.05 and the offset -0.5, so at distance 20 the fog is at half.
  const float fogRate = 1 / std::max(look.fogEnd - look.fogStart, 1e-3f);
  glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection_[0].x);
  glUniform3fv(program.eye, 1, &eye.x);
  SetColor(program.sky, look.sky);
  SetColor(program.ground, look.ground);
  SetColor(program.rimColor, look.rim, material.rim);
  glUniform3fv(program.rimFrom, 1, &rimFrom.x);
  glUniform4f(program.fog, look.fog.r, look.fog.g, look.fog.b, material.fog ? look.fog.a : 0);
  glUniform2f(program.fogRamp, fogRate, -look.fogStart * fogRate);
}

void ScenePass::SetMaterial(const MeshProgram& program, const Material& material) {
  // The whole part is dropped in double precision, so scrolling stays smooth however large the
  // time grows. A scroll of 0.25 at time 10 gives 2.5, hence 0.5.
  const Vec2 offset = glm::fract(glm::dvec2(material.scroll) * Time::Now());
  SetColor(program.emissive, material.emissive);
  glUniform4f(program.surface, material.blend == Blend::Opaque, material.blend != Blend::Additive,
              material.doubleSided, material.edgeFade);
  glUniform4f(program.uvTransform, material.tiling.x, material.tiling.y, offset.x, offset.y);
  if (material.palette.empty()) return;
  // The material's colours start at slot 1, and those beyond kPaletteSize are left out.
  std::array<Color, Material::kPaletteSize + 1> palette;
  std::copy_n(material.palette.begin(), std::min(material.palette.size(), Material::kPaletteSize),
              &palette[1]);
  glUniform4fv(program.palette, palette.size(), &palette[0].r);
}

void ScenePass::DrawMeshes(const Batch& batch, const Camera& camera) {
  const Mesh& mesh = *batch.mesh;
  const Material& material = *batch.material;
  Lighting::Chosen lights;
  const bool lit = material.shader != Shader::Unlit;
  // The lights are chosen first because their number helps decide the build. Unlit materials skip
  // the search.
  const MeshProgram& program = ProgramFor(batch, lit ? lighting_.Choose(batch.bounds, lights) : 0);
  program.Use();
  SetAtmosphere(program, material, camera);
  SetMaterial(program, material);
  if (lit) glUniform4fv(program.lights, sizeof lights / sizeof(Vec4), &lights[0].position.x);
  // A joint is three vectors that lead straight to world space, so skinned builds ignore the
  // instance's matrix.
  if (!mesh.joints.empty())
    glUniform4fv(program.joints, static_cast<GLsizei>(mesh.joints.size() * 3),
                 &list_.joints[batch.firstJoint][0].x);

  UploadedMesh& uploaded = meshes_.Get(mesh);
  if (batch.texture) {
    // Tiling or scrolling takes the coordinates outside 0 to 1, where a clamped texture would
    // smear its edge.
    const bool repeat = mesh.repeatsTexture || material.tiling != Vec2(1) || material.scroll != Vec2(0);
    device_.Bind(batch.texture, {.repeat = repeat, .mipmaps = true});
  }
  glBindVertexArray(uploaded.layout);
  glBindBuffer(GL_ARRAY_BUFFER, instances_);
  // Pointing the attributes at the batch's first instance makes instance 0 of the draw the right
  // one. With four vectors (64 bytes) an instance, batch.first = 3 and i = 1 give byte 208.
  for (GLuint i = 0; i < kInstanceAttributes; ++i) {
    GlAttribute(kFirstInstanceAttribute + i, 4, GL_FLOAT, sizeof(MeshInstance),
                batch.first * sizeof(MeshInstance) + i * sizeof(Vec4));
  }
  // Mirroring reverses the winding, and culling would then remove the faces that should show.
  glFrontFace(batch.mirrored ? GL_CCW : GL_CW);
  device_.DrawIndexed(0, mesh.indices.size(), batch.count);
}

void ScenePass::DrawQuads(const Batch& batch) {
  quadProgram_.Use();
  glUniformMatrix4fv(quadViewProjection_, 1, GL_FALSE, &viewProjection_[0].x);
  device_.Bind(batch.texture, {.mipmaps = true});
  glBindVertexArray(quadLayout_);
  device_.DrawArrays(batch.first, batch.count);
}

}  // namespace zarvo
