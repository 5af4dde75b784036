#pragma once

#include "platform/gl/GlDevice.h"
#include "platform/gl/GlProgram.h"
#include "platform/ui/graphics/Painter.h"

namespace zarvo {

// Draws the canvases over whatever the bound framebuffer holds.
class UiPass {
 public:
  explicit UiPass(GlDevice& device);

  // The size is the framebuffer's, which the screen's pixels are stretched to.
  void Draw(int width, int height);

 private:
  struct Shader {
    explicit Shader(bool textured);

    GlProgram program;
    GLint screen;
  };

  void UploadAtlas();
  void Use(const Painter::Source& source);

  GlDevice& device_;
  Painter painter_;
  Shader flat_{/*textured=*/false};
  Shader textured_{/*textured=*/true};
  GlTexture atlas_;
  GlBuffer vertices_;
  GlVertexArray layout_;
};

}  // namespace zarvo
