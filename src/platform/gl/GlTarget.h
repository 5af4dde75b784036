#pragma once

#include <glm/vec2.hpp>

#include "platform/gl/GlObject.h"

namespace zarvo {

// Where drawing goes; framebuffer 0 is the window.
struct GlSurface {
  GLuint framebuffer = 0;
  glm::ivec2 size;

  void Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
  }
};

// An off-screen picture that can be drawn into and then sampled.
class GlTarget {
 public:
  struct Format {
    glm::ivec2 size;
    bool depth = false;
    int samples = 1;

    friend bool operator==(const Format&, const Format&) = default;
  };

  // Makes the storage anew when the format has changed.
  GlSurface Prepare(const Format& format);
  // Brings the textures up to date with what was drawn with several samples.
  void Resolve(bool depthToo = false) const;

  GlSurface Resolved() const { return {resolved_, format_.size}; }
  GLuint Color() const { return color_; }
  GLuint Depth() const { return depth_; }

 private:
  Format format_;
  GlFramebuffer resolved_, sampled_;
  GlTexture color_, depth_;
  GlRenderbuffer sampledColor_, sampledDepth_;
};

}  // namespace zarvo
