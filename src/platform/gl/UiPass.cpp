/*
 * Paints the canvases and draws the resulting batches in order, blended and clipped. Draw has the
 * painter fill its vertices, sends the changed atlas rows, then uploads all vertices at once and
 * lets each batch set its scissor, shader and texture. Painting comes before the atlas upload, so
 * that the batches sample its latest rows.
 */
#include "platform/gl/UiPass.h"

#include "platform/device/Screen.h"

namespace zarvo {
namespace {

// Maps 0 to screen onto -1 to 1, with y upwards: on a screen 400 wide, x = 100 lands at -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in highp vec2 position;
layout(location = 1) in highp vec4 uvAndRamp;
layout(location = 2) in vec4 color;
uniform highp vec2 screen;
out highp vec4 vUvAndRamp;
out vec4 vColor;
void main() {
  vUvAndRamp = uvAndRamp;
  vColor = color;
  gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// The ramp scales and shifts each texel before tinting. Scale 1 and offset 0 leave it alone; 4 and
// -1.5 harden an edge, taking 0.25 to 0, 0.5 to 0.5 and 0.75 to 1.
constexpr std::string_view kFragmentShader = R"(
in highp vec4 vUvAndRamp;
in vec4 vColor;
uniform highp sampler2D picture;
out vec4 pixel;
void main() {
#ifdef TEXTURED
  pixel = vColor * clamp(texture(picture, vUvAndRamp.xy) * vUvAndRamp.z + vUvAndRamp.w, 0.0, 1.0);
#else
  pixel = vColor;
#endif
})";

}  // namespace

UiPass::Shader::Shader(bool textured)
    : program(kVertexShader, kFragmentShader, textured ? "#define TEXTURED\n" : ""),
      screen(program.Uniform("screen")) {}

UiPass::UiPass(GlDevice& device) : device_(device) {
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, Atlas::kSide, Atlas::kSide);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);

  using Vertex = Painter::Vertex;
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  GlAttribute(0, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
  // Reads four floats from uv on, so the ramp's two must follow it directly in Vertex.
  GlAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uv));
  GlAttribute(2, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, color));
  glBindVertexArray(0);
}

void UiPass::Draw(int width, int height) {
  painter_.PaintFrame();
  // Changed atlas rows are not taken here, so they wait for the next frame that draws something.
  if (painter_.Vertices().empty()) return;
  UploadAtlas();

  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(painter_.Vertices().size_bytes()),
               painter_.Vertices().data(), GL_STREAM_DRAW);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

  const Vec2 stretch = Vec2(width, height) / Screen::Size();
  for (const Painter::Batch& batch : painter_.Batches()) {
    // Both edges are rounded, rather than a corner and a size, so clips that share an edge meet
    // without gap or overlap.
    const glm::ivec2 low = glm::round(batch.clip.min * stretch);
    const glm::ivec2 high = glm::round(batch.clip.max * stretch);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    Use(batch.source);
    device_.DrawArrays(batch.first, batch.count);
  }
  // Left on, the last clip would also limit later clears and draws.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void UiPass::UploadAtlas() {
  const auto [first, end] = painter_.GetAtlas().TakeChangedRows();
  // The range excludes its end, so equal bounds mean that nothing changed.
  if (first >= end) return;
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, Atlas::kSide, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                  painter_.GetAtlas().Row(first));
}

void UiPass::Use(const Painter::Source& source) {
  using Kind = Painter::Source::Kind;
  const Shader& shader = source.kind == Kind::None ? flat_ : textured_;
  shader.program.Use();
  glUniform2f(shader.screen, Screen::Size().x, Screen::Size().y);
  if (source.kind == Kind::Texture) device_.Bind(source.texture, {source.repeat, source.mipmaps});
  if (source.kind == Kind::Atlas) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    // A sampler left on the unit would override the atlas texture's own filter.
    glBindSampler(0, 0);
  }
}

}  // namespace zarvo
