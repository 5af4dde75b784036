/*
 * Applies glow and depth of field to a drawn scene by a chain of full-screen passes, each a Run of
 * one filter into one surface. Draw works mostly on pictures of a quarter and a twelfth of the
 * scene's size: it picks out the bright parts, blurs them near and wide and mixes both into
 * layer_. The last pass adds that to the scene, together with the blurred background if there is
 * one. The small targets double as scratch space for each other, so the order of the passes
 * matters.
 */
#include "platform/gl/PostPass.h"

#include "platform/render/Camera.h"

namespace zarvo {
namespace {

// One large triangle covers the view without any vertex data. Vertices 0, 1 and 2 get the uv (0,
// 0), (2, 0) and (0, 2), which puts them at (-1, -1), (3, -1) and (-1, 3), so the visible part has
// a uv from 0 to 1.
constexpr std::string_view kCover = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(uv * 2.0 - 1.0, 0, 1);
})";

constexpr std::string_view kInputs = R"(
in vec2 uv;
uniform highp sampler2D first, second, third, depth;
uniform vec4 a, b;
out vec4 result;

// How far out of focus this pixel is. b holds the circle of confusion as a linear function of the depth.
// What is nearer than the focus stays sharp, as a singer does when the focus is on the drummer behind him.
float Blurred() { return smoothstep(0.2, 0.36, texture(depth, uv).r * b.x + b.y); }

// The mean of the four by four pixels around; `pixel` is the size of one.
vec3 Shrunk(vec2 pixel) {
  return 0.25 * (texture(first, uv + pixel) + texture(first, uv - pixel) +
                 texture(first, uv + vec2(pixel.x, -pixel.y)) + texture(first, uv + vec2(-pixel.x, pixel.y))).rgb;
}
)";

constexpr std::string_view kCopy = "void main() { result = texture(first, uv); }";

// a: a pixel's size, the threshold.
constexpr std::string_view kShrinkBright = R"(
void main() {
  vec3 color = Shrunk(a.xy);
  result = vec4(color * smoothstep(a.z - 0.15, a.z + 0.15, max(color.r, max(color.g, color.b))), 0);
})";

// a: a pixel's size. What is sharp is left out, so that it does not bleed into the blur behind it.
constexpr std::string_view kShrinkBlurry = "void main() { result = vec4(Shrunk(a.xy), 1) * Blurred(); }";

// a: the step between pixels. Five samples between pixels weigh nine.
constexpr std::string_view kBlur = R"(
void main() {
  result = texture(first, uv) * 0.227 + (texture(first, uv + a.xy * 1.385) + texture(first, uv - a.xy * 1.385)) * 0.316 +
           (texture(first, uv + a.xy * 3.231) + texture(first, uv - a.xy * 3.231)) * 0.0705;
})";

// a and b: the strengths of the near and the wide glow.
constexpr std::string_view kCombine =
    "void main() { result = texture(first, uv) * a + texture(second, uv) * b; }";

constexpr std::string_view kAddGlow = "void main() { result = texture(first, uv) + texture(second, uv); }";

// a: the strength of the glow.
constexpr std::string_view kDefocus = R"(
void main() {
  vec4 sharp = texture(first, uv), blurry = texture(third, uv);
  float share = Blurred() * min(blurry.a * 8.0, 1.0);
  result = vec4(mix(sharp.rgb, blurry.rgb / max(blurry.a, 0.01), share), sharp.a) + texture(second, uv) * a;
})";

// Run fills at most units 0 to 2 here, so the depth texture stays bound from one pass to the next.
constexpr GLuint kDepthUnit = 3;

// Clamping keeps a blur at the border from drawing in colors of the opposite edge.
void Configure(GLuint sampler, GLint filter) {
  for (const GLenum use : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
    glSamplerParameteri(sampler, use, filter);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
    glSamplerParameteri(sampler, axis, GL_CLAMP_TO_EDGE);
}

// The factor and offset that turn a perspective depth into farBlur * (1 - focusDistance / distance).
Vec4 ConfusionByDepth(const PostEffects& effects, const Camera& camera) {
  // Depth is linear in the inverse of the distance, so a factor and an offset are enough. With the
  // focus at 10 and clip planes at 1 and 100 they are 9.9 and -9 before FarBlur: depth 0 gives -9,
  // which is 1 - 10 / 1, and depth 1 gives 0.9, which is 1 - 10 / 100.
  const float nearInverse = effects.focusDistance / camera.nearClip;
  const float farInverse = effects.focusDistance / camera.farClip;
  return Vec4(nearInverse - farInverse, 1 - nearInverse, 0, 0) * effects.FarBlur();
}

}  // namespace

PostPass::Filter::Filter(std::string_view fragment)
    : GlProgram(kCover, std::string(kInputs).append(fragment)) {
  // glUniform1i acts on the program in use. "first" keeps unit 0, the default, and a name that a
  // filter does not use gives -1, which OpenGL ignores.
  Use();
  glUniform1i(Uniform("second"), 1);
  glUniform1i(Uniform("third"), 2);
  glUniform1i(Uniform("depth"), kDepthUnit);
}

PostPass::PostPass(GlDevice& device)
    : device_(device),
      copy_(kCopy),
      shrinkBright_(kShrinkBright),
      shrinkBlurry_(kShrinkBlurry),
      blur_(kBlur),
      combine_(kCombine),
      addGlow_(kAddGlow),
      defocus_(kDefocus) {
  Configure(smooth_, GL_LINEAR);
  Configure(exact_, GL_NEAREST);
}

void PostPass::Draw(const GlTarget& scene, const PostEffects& effects, const Camera& camera,
                    GlSurface destination) {
  if (!effects.HasBloom() && !effects.HasDepthOfField()) return Copy(scene, destination);

  const glm::ivec2 size = scene.Resolved().size;
  // A scene of 1920 by 1080 gives 480 by 270 and 160 by 90.
  const GlTarget::Format quarter{glm::max(size / 4, 1)}, twelfth{glm::max(size / 12, 1)};
  // This is a pixel of the scene, not of the smaller target. Shrunk steps by one of them, so that
  // each of its four filtered samples averages two by two pixels.
  const Vec2 pixel = 1.0f / Vec2(size);
  for (GlTarget* target : {&glow_, &blurry_, &layer_}) target->Prepare(quarter);
  for (GlTarget* target : {&wideGlow_, &wideSpare_}) target->Prepare(twelfth);

  if (effects.HasBloom()) {
    Run(shrinkBright_, glow_.Resolved(), {scene.Color()}, {pixel, effects.bloomThreshold, 0});
    // layer_ is only scratch space here; the mix below overwrites it.
    Blur(glow_, layer_, 1);
    // Blurring at a twelfth of the size spreads the glow much further for the same number of
    // samples.
    Run(copy_, wideGlow_.Resolved(), {glow_.Color()});
    Blur(wideGlow_, wideSpare_, 1.3f);
    // An alpha of 0 keeps the glow from changing the alpha of the scene.
    const Vec4 glow = effects.bloomTint.WithAlpha(0).ToVec4() * effects.bloomIntensity;
    const float scatter = Clamp01(effects.bloomScatter);
    // Scatter divides the intensity: at 0.75 the near glow gets a quarter and the wide one three
    // quarters.
    Run(combine_, layer_.Resolved(), {glow_.Color(), wideGlow_.Color()}, glow * (1 - scatter),
        glow * scatter);
  }
  if (!effects.HasDepthOfField()) return Run(addGlow_, destination, {scene.Color(), layer_.Color()});

  glActiveTexture(GL_TEXTURE0 + kDepthUnit);
  glBindTexture(GL_TEXTURE_2D, scene.Depth());
  glBindSampler(kDepthUnit, exact_);  // a depth texture cannot be filtered
  const Vec4 confusion = ConfusionByDepth(effects, camera);
  // Color and alpha are weighted alike, so the last pass can divide by alpha to get the full
  // brightness back.
  Run(shrinkBlurry_, blurry_.Resolved(), {scene.Color()}, {pixel, 0, 0}, confusion);
  // glow_ is free to serve as the spare, since its picture has already gone into layer_.
  Blur(blurry_, glow_, 0.75f);
  // Without bloom nothing was drawn into layer_ in this call, so a strength of 0 leaves its
  // contents out.
  Run(defocus_, destination, {scene.Color(), layer_.Color(), blurry_.Color()},
      Vec4(effects.HasBloom() ? 1 : 0), confusion);
}

void PostPass::Copy(const GlTarget& source, GlSurface destination) {
  Run(copy_, destination, {source.Color()});
}

void PostPass::Run(const Filter& filter, GlSurface destination, std::initializer_list<GLuint> textures,
                   Vec4 a, Vec4 b) {
  destination.Bind();
  filter.Use();
  glUniform4fv(filter.a, 1, &a.x);
  glUniform4fv(filter.b, 1, &b.x);
  // Counting down leaves unit 0 active at the end.
  for (auto unit = static_cast<GLuint>(textures.size()); unit-- > 0;) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, textures.begin()[unit]);
    glBindSampler(unit, smooth_);
  }
  // The vertex shader works from gl_VertexID alone, so an array without attributes will do.
  glBindVertexArray(noVertices_);
  device_.DrawArrays(0, 3);
}

// Blurs along the rows into `spare`, then along the columns back into `picture`, and so destroys
// what `spare` held. Two passes of five samples do the work of a square of nine by nine pixels.
void PostPass::Blur(GlTarget& picture, GlTarget& spare, float spread) {
  const Vec2 step = spread / Vec2(picture.Resolved().size);
  Run(blur_, spare.Resolved(), {picture.Color()}, {step.x, 0, 0, 0});
  Run(blur_, picture.Resolved(), {spare.Color()}, {0, step.y, 0, 0});
}

}  // namespace zarvo
