#pragma once

#include <utility>

#include <GLES3/gl3.h>

namespace zarvo {

// Owns one OpenGL name. It is made and destroyed while the context is current.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
 public:
  GlObject() { Generate(1, &name_); }
  ~GlObject() { Delete(1, &name_); }
  GlObject(GlObject&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
  GlObject& operator=(GlObject&& other) noexcept {
    std::swap(name_, other.name_);
    return *this;
  }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

// Feeds a vertex shader's input from the bound array buffer. Bytes read as 0 to 1 when `normalized`.
inline void GlAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset,
                        bool normalized = true) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalized && type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

inline void GlSwitch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

}  // namespace zarvo
