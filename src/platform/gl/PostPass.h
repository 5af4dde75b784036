#pragma once

#include "platform/gl/GlDevice.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlTarget.h"
#include "platform/render/Volume.h"

namespace zarvo {

// Puts an off-screen picture on a surface, stretched to fit and with bloom and depth of field. Both
// are worked out at a quarter of the resolution, so the full size is filled only once.
class PostPass {
 public:
  explicit PostPass(GlDevice& device);

  // `scene` is resolved, with its depth when there is depth of field.
  void Draw(const GlTarget& scene, const PostEffects& effects, const Camera& camera, GlSurface destination);
  void Copy(const GlTarget& source, GlSurface destination);

 private:
  // A shader that fills the surface from the textures `first`, `second` and `third`.
  struct Filter : GlProgram {
    explicit Filter(std::string_view fragment);

    GLint a = Uniform("a");
    GLint b = Uniform("b");
  };

  void Run(const Filter& filter, GlSurface destination, std::initializer_list<GLuint> textures, Vec4 a = {},
           Vec4 b = {});
  // Blurs `picture` in place.
  void Blur(GlTarget& picture, GlTarget& spare, float spread);

  GlDevice& device_;
  GlVertexArray noVertices_;
  GlSampler smooth_, exact_;
  Filter copy_, shrinkBright_, shrinkBlurry_, blur_, combine_, addGlow_, defocus_;
  GlTarget glow_, wideGlow_, wideSpare_, blurry_, layer_;
};

}  // namespace zarvo
